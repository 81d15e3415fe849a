#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <spdlog/spdlog.h>

/** What a child run of the test program ended with. */
struct ChildRun {
    int exitCode = -2;
    QString output;

    /** Runs this test program again with variable set to value; the child, seeing it, does one
     *  thing that ends the process, with its log in the program's line format on standard output.
     */
    static ChildRun of(const char* variable, const QString& value)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(variable), value);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        ChildRun run;
        if (child.waitForFinished(30000) && child.exitStatus() == QProcess::NormalExit)
            run.exitCode = child.exitCode();
        run.output = QString::fromUtf8(child.readAllStandardOutput());
        return run;
    }

    /** In the child: the log as the program writes it. */
    static void logAsTheProgram() { spdlog::set_pattern("[%L] %v"); }
};
