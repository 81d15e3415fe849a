<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>SpeedLimitsResultCard</name>
    <message numerus="yes">
        <source>The VCTS arrived first, %n second(s) before the MCTS.</source>
        <translation>
            <numerusform>The VCTS arrived first, %n second before the MCTS.</numerusform>
            <numerusform>The VCTS arrived first, %n seconds before the MCTS.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The MCTS arrived first, %n second(s) before the VCTS.</source>
        <translation>
            <numerusform>The MCTS arrived first, %n second before the VCTS.</numerusform>
            <numerusform>The MCTS arrived first, %n seconds before the VCTS.</numerusform>
        </translation>
    </message>
</context>
</TS>
