/*
 * Checks that an argument list built from a C-style argc and argv holds the received arguments
 * first and in order, then the platform's own, then a closing null pointer.
 */
#include "frw/startup/ArgumentList.h"

#include <QtTest>

#include <string>
#include <vector>

using frw::startup::ArgumentList;

class ArgumentListTest : public QObject {
    Q_OBJECT

private slots:
    void keepsReceivedArgumentsAheadOfThePlatformOnes_data();
    void keepsReceivedArgumentsAheadOfThePlatformOnes();
};

void ArgumentListTest::keepsReceivedArgumentsAheadOfThePlatformOnes_data()
{
    QTest::addColumn<QStringList>("received");
    QTest::newRow("program name only") << QStringList { QStringLiteral("ferrowline") };
    QTest::newRow("extra arguments")
        << QStringList { QStringLiteral("ferrowline"), QStringLiteral("-qmljsdebugger=port:1234"),
               QStringLiteral("--extra"), QStringLiteral("x y") };
}

void ArgumentListTest::keepsReceivedArgumentsAheadOfThePlatformOnes()
{
    QFETCH(QStringList, received);
    // The strings own the characters that argv points into. All of them are stored before the
    // first pointer is taken, as a growing vector moves its strings and would leave earlier
    // pointers dangling.
    std::vector<std::string> storage;
    for (const QString& argument : received)
        storage.push_back(argument.toStdString());
    std::vector<char*> argv;
    for (std::string& argument : storage)
        argv.push_back(argument.data());
    // The closing null follows the convention of main() and is not part of the count passed on.
    argv.push_back(nullptr);

    ArgumentList arguments(int(storage.size()), argv.data());

    const std::vector<std::string> platform = ArgumentList::platformArguments();
    QCOMPARE(arguments.count(), int(storage.size() + platform.size()));
    std::vector<std::string> expected = storage;
    expected.insert(expected.end(), platform.begin(), platform.end());
    for (int i = 0; i < arguments.count(); ++i)
        QCOMPARE(std::string(arguments.values()[i]), expected[std::size_t(i)]);
    // The terminator has to come after the appended arguments, at index count(), not after the
    // received ones.
    QCOMPARE(arguments.values()[arguments.count()], nullptr);
#ifdef Q_OS_WIN
    QCOMPARE(platform, (std::vector<std::string> { "-platform", "windows:dpiawareness=0" }));
#endif
}

QTEST_GUILESS_MAIN(ArgumentListTest)
#include "tst_argumentlist.moc"
