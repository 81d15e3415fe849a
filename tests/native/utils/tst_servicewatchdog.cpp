/*
 * Checks what ServiceWatchdog sends to the service manager and what it logs about it. Each test
 * gets a fresh datagram socket, bound in a temporary folder, whose path goes into NOTIFY_SOCKET;
 * the watchdog writes there and the test reads the messages back. The environment has to be set
 * before a ServiceWatchdog is constructed, since the constructor already logs the ping interval it
 * found. Pings and the ready report depend on the event loop, so the tests wait with qWait and
 * qWaitFor, which keep it running, and block the thread only where silence is expected.
 */
#include "LogCapture.h"

#include "frw/utils/ServiceWatchdog.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using frw::utils::ServiceWatchdog;

/** A notification socket of the test's own, standing in for the service manager's. */
class NotificationSocket {
public:
    // Non-blocking, so that reading an empty queue returns at once instead of hanging the test.
    // Binding may fail without an exception; isBound tells, and callers check it before relying on
    // the socket.
    explicit NotificationSocket(const QString& path)
        : m_fd(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
        m_bound = m_fd >= 0
            && bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }

    // Closing the descriptor leaves the socket's file in the folder, which is why init removes it
    // before the next bind.
    ~NotificationSocket()
    {
        if (m_fd >= 0)
            close(m_fd);
    }

    bool isBound() const { return m_bound; }

    /** Every message received since the last call. */
    QStringList messages()
    {
        QStringList received;
        char buffer[256];
        // One recv takes one datagram, so messages never run together. The loop ends when the
        // queue is empty and recv returns -1; an empty datagram, size 0, would end it too.
        for (ssize_t size; (size = recv(m_fd, buffer, sizeof(buffer), 0)) > 0;)
            received += QString::fromUtf8(buffer, int(size));
        // What is read here is gone from the socket, so it is also kept for count, which looks at
        // the whole history.
        m_all += received;
        return received;
    }

    /** How many messages so far, this call's included, were exactly the given one. */
    int count(const QString& message)
    {
        // Drains the socket into m_all first; without this, messages still queued would not be
        // counted.
        messages();
        return int(m_all.count(message));
    }

private:
    int m_fd;
    bool m_bound = false;
    QStringList m_all;
};

class ServiceWatchdogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reportsReadyOnceAfterTheFirstFrame();
    void pingsWhileTheThreadRunsOnly();
    void saysWhatItDid_data();
    void saysWhatItDid();
    void failedPingsAreOneLineUntilTheyGetThrough();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<NotificationSocket> m_socket;
};

void ServiceWatchdogTest::init()
{
    QVERIFY(m_folder.isValid());
    const QString path = m_folder.filePath(QStringLiteral("notify"));
    // The tests share one folder and path, and bind fails when the file already exists.
    QFile::remove(path);
    m_socket = std::make_unique<NotificationSocket>(path);
    QVERIFY(m_socket->isBound());
    qputenv("NOTIFY_SOCKET", QFile::encodeName(path));
    // 200 ms: pings every 100 ms.
    qputenv("WATCHDOG_USEC", "200000");
    // Names this process, so that the watchdog settings are taken as meant for it.
    qputenv("WATCHDOG_PID", QByteArray::number(qint64(getpid())));
}

// Runs after every test and row, even a failed one, so settings a row changed do not reach the
// next. The variables go before the socket they point to.
void ServiceWatchdogTest::cleanup()
{
    qunsetenv("NOTIFY_SOCKET");
    qunsetenv("WATCHDOG_USEC");
    qunsetenv("WATCHDOG_PID");
    m_socket.reset();
}

void ServiceWatchdogTest::reportsReadyOnceAfterTheFirstFrame()
{
    // Turns pings off, so any message that arrives before the first frame can only be a premature
    // ready report. The count of WATCHDOG=1 at the end relies on this as well.
    qunsetenv("WATCHDOG_USEC");
    ServiceWatchdog watchdog;
    QQuickWindow window;
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    QVERIFY(frames.isValid());
    watchdog.reportReadyOnFirstFrame(&window);
    QTest::qWait(100);
    QVERIFY2(m_socket->messages().isEmpty(), "no report before a frame");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int frame = 0; frame < 3; ++frame) {
        // The count is taken before the update is requested, so the wait ends only with a further
        // swapped frame. Three frames give a repeated report the chance to show.
        const int swapped = frames.count();
        window.update();
        QVERIFY(QTest::qWaitFor([&] { return frames.count() > swapped; }));
    }
    QVERIFY(QTest::qWaitFor([&] { return m_socket->count(QStringLiteral("READY=1")) > 0; }));
    // Waiting on after the first report leaves time for a second one, which would make the count
    // 2.
    QTest::qWait(100);
    QCOMPARE(m_socket->count(QStringLiteral("READY=1")), 1);
    QCOMPARE(m_socket->count(QStringLiteral("WATCHDOG=1")), 0);
}

void ServiceWatchdogTest::pingsWhileTheThreadRunsOnly()
{
    // Installed before the watchdog, because the line about the interval is written during
    // construction.
    LogCapture log;
    ServiceWatchdog watchdog;
    QCOMPARE(log.lines(),
        std::vector<std::string> { "[I] Watchdog: pinging the service manager every 100 ms." });
    QVERIFY(
        QTest::qWaitFor([&] { return m_socket->count(QStringLiteral("WATCHDOG=1")) >= 3; }, 5000));

    // Empties the queue, so that anything found after the sleep was sent during it.
    m_socket->messages();
    // A hung user-interface thread: the interval passes several times without a ping.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The sleep spans five intervals of 100 ms without running the event loop. A watchdog pinging
    // from a thread of its own would have sent messages here, and the service manager would not
    // notice the hang.
    QVERIFY(m_socket->messages().isEmpty());

    // The history already holds earlier pings, so resumption is measured as two more than this
    // count.
    const int before = m_socket->count(QStringLiteral("WATCHDOG=1"));
    QVERIFY(QTest::qWaitFor(
        [&] { return m_socket->count(QStringLiteral("WATCHDOG=1")) >= before + 2; }, 5000));
    // No window was handed to this watchdog, so it has no first frame to report.
    QCOMPARE(m_socket->count(QStringLiteral("READY=1")), 0);
}

void ServiceWatchdogTest::saysWhatItDid_data()
{
    // The socket is the test's own ("bound"), none at all, a path nobody listens on ("missing") or
    // a relative one; a null interval or process id is an unset variable; "%socket" in a line is
    // NOTIFY_SOCKET's value as the line quotes it.
    QTest::addColumn<QString>("socket");
    QTest::addColumn<QByteArray>("intervalUs");
    QTest::addColumn<QByteArray>("pid");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("pings");

    // The data function runs in the same process as the test, so this is the id the watchdog
    // compares with.
    const QByteArray own = QByteArray::number(qint64(getpid()));
    const QString ready = QStringLiteral("[I] Reported ready to the service manager.");
    const auto off = [](const char* why) {
        return QStringLiteral("[W] Watchdog off: %1.").arg(QLatin1String(why));
    };
    // The text made by qPrintable lives until the end of the full expression, long enough for off
    // to copy it into its own string.
    const auto notUnderstood = [off](const char* value) {
        return off(qPrintable(
            QStringLiteral("WATCHDOG_USEC=\"%1\" is not a whole number of microseconds above 0")
                .arg(QLatin1String(value))));
    };

    // The interval and process id are valid here; the unset NOTIFY_SOCKET alone keeps the watchdog
    // silent.
    QTest::newRow("started by hand: nothing sent, nothing said")
        << "none" << QByteArray("200000") << own << QStringList {} << false;
    QTest::newRow("pings at half the interval")
        << "bound" << QByteArray("200000") << own
        << QStringList { QStringLiteral("[I] Watchdog: pinging the service manager every 100 ms."),
               ready }
        << true;
    QTest::newRow("no process id: pings all the same")
        << "bound" << QByteArray("200000") << QByteArray()
        << QStringList { QStringLiteral("[I] Watchdog: pinging the service manager every 100 ms."),
               ready }
        << true;
    QTest::newRow("no interval")
        << "bound" << QByteArray() << own
        << QStringList { QStringLiteral("[I] Watchdog off: the service manager asks for no pings."),
               ready }
        << false;
    QTest::newRow("zero") << "bound" << QByteArray("0") << own
                          << QStringList { notUnderstood("0"), ready } << false;
    // An empty but non-null array sets the variable to an empty string, which is an error, whereas
    // the null array of the row "no interval" leaves it unset, which is not.
    QTest::newRow("empty") << "bound" << QByteArray("") << own
                           << QStringList { notUnderstood(""), ready } << false;
    QTest::newRow("letters") << "bound" << QByteArray("abc") << own
                             << QStringList { notUnderstood("abc"), ready } << false;
    QTest::newRow("negative") << "bound" << QByteArray("-5") << own
                              << QStringList { notUnderstood("-5"), ready } << false;
    // Only the plus sign is wrong here, as 200000 without it is accepted.
    QTest::newRow("signed") << "bound" << QByteArray("+200000") << own
                            << QStringList { notUnderstood("+200000"), ready } << false;
    QTest::newRow("with a unit") << "bound" << QByteArray("10s") << own
                                 << QStringList { notUnderstood("10s"), ready } << false;
    // This is 2 to the power of 64, one more than an unsigned 64-bit number holds.
    QTest::newRow("beyond 64 bits")
        << "bound" << QByteArray("18446744073709551616") << own
        << QStringList { notUnderstood("18446744073709551616"), ready } << false;
    const QString longest
        = QStringLiteral("[I] Watchdog: pinging the service manager every 3600000 "
                         "ms, the longest this program waits between pings.");
    // Half of this is 2147483648 ms, one more than a signed 32-bit int holds, so the interval is
    // cut to an hour. No ping is expected, because the test ends long before the hour does.
    QTest::newRow("beyond a timer in milliseconds")
        << "bound" << QByteArray("4294967296000") << own << QStringList { longest, ready } << false;
    QTest::newRow("largest 64-bit value") << "bound" << QByteArray("18446744073709551615") << own
                                          << QStringList { longest, ready } << false;
    // Half of 7200000000 µs is exactly 3600000 ms. The limit itself is not a cut, so the line
    // lacks the remark about the longest wait.
    QTest::newRow("just the longest")
        << "bound" << QByteArray("7200000000") << own
        << QStringList { QStringLiteral(
                             "[I] Watchdog: pinging the service manager every 3600000 ms."),
               ready }
        << false;
    // A foreign process id turns off the pings only; ready is still reported.
    QTest::newRow("another process's watchdog")
        << "bound" << QByteArray("200000") << QByteArray("1")
        << QStringList { off("WATCHDOG_PID names process 1, not this one"), ready } << false;
    QTest::newRow("process id not understood")
        << "bound" << QByteArray("200000") << QByteArray("me")
        << QStringList { off("WATCHDOG_PID=\"me\" is not a process id"), ready } << false;
    QTest::newRow("socket missing")
        << "missing" << QByteArray() << own
        << QStringList { QStringLiteral("[I] Watchdog off: the service manager asks for no pings."),
               QStringLiteral("[W] Can't report ready to the service manager (%socket): No such "
                              "file or directory.") }
        << false;
    // Several pings fail during the wait, yet one warning is expected for them, beside the
    // separate one for the ready report.
    QTest::newRow("socket path relative")
        << "relative" << QByteArray("200000") << own
        << QStringList { QStringLiteral("[I] Watchdog: pinging the service manager every 100 ms."),
               QStringLiteral("[W] Can't ping the service manager (%socket): Invalid argument."),
               QStringLiteral(
                   "[W] Can't report ready to the service manager (%socket): Invalid argument.") }
        << false;
}

void ServiceWatchdogTest::saysWhatItDid()
{
    QFETCH(QString, socket);
    QFETCH(QByteArray, intervalUs);
    QFETCH(QByteArray, pid);
    QFETCH(QStringList, lines);
    QFETCH(bool, pings);

    // init has already set a working environment, so "bound" needs no branch and the others
    // replace only what differs.
    if (socket == QLatin1String("none"))
        qunsetenv("NOTIFY_SOCKET");
    else if (socket == QLatin1String("missing"))
        qputenv("NOTIFY_SOCKET", QFile::encodeName(m_folder.filePath(QStringLiteral("nobody"))));
    else if (socket == QLatin1String("relative"))
        qputenv("NOTIFY_SOCKET", "notify");
    if (intervalUs.isNull())
        qunsetenv("WATCHDOG_USEC");
    else
        qputenv("WATCHDOG_USEC", intervalUs);
    if (pid.isNull())
        qunsetenv("WATCHDOG_PID");
    else
        qputenv("WATCHDOG_PID", pid);

    LogCapture log;
    {
        // The inner scope destroys window and watchdog before the checks, so nothing more is sent
        // or logged while the results are compared.
        ServiceWatchdog watchdog;
        QQuickWindow window;
        watchdog.reportReadyOnFirstFrame(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Long enough for about three pings at 100 ms, and far too short for one at an hour.
        QTest::qWait(350);
    }
    QCOMPARE(m_socket->count(QStringLiteral("READY=1")), socket == QLatin1String("bound") ? 1 : 0);
    QCOMPARE(m_socket->count(QStringLiteral("WATCHDOG=1")) > 0, pings);

    // Pings and the first frame race each other: the order of their lines is not the point.
    std::vector<std::string> expected;
    // Read after the row's changes, so it quotes the path this row really used.
    const QString quoted
        = QStringLiteral("NOTIFY_SOCKET=\"%1\"").arg(qEnvironmentVariable("NOTIFY_SOCKET"));
    for (QString line : lines)
        expected.push_back(line.replace(QStringLiteral("%socket"), quoted).toStdString());
    // Sorting drops the order but keeps duplicates, so a line logged twice still fails the
    // comparison.
    std::vector<std::string> written = log.lines();
    std::sort(expected.begin(), expected.end());
    std::sort(written.begin(), written.end());
    QCOMPARE(written, expected);
}

void ServiceWatchdogTest::failedPingsAreOneLineUntilTheyGetThrough()
{
    // A path of its own, not yet bound, so the first pings fail with "No such file or directory".
    // The socket made by init plays no part here.
    const QString path = m_folder.filePath(QStringLiteral("later"));
    qputenv("NOTIFY_SOCKET", QFile::encodeName(path));
    LogCapture log;
    ServiceWatchdog watchdog;
    // Several pings fail before the service manager's socket appears.
    QTest::qWait(450);
    // Binding creates the file, and the watchdog has to find it by itself: neither it nor the
    // environment is touched again.
    NotificationSocket late(path);
    QVERIFY(late.isBound());
    QVERIFY(QTest::qWaitFor([&] { return late.count(QStringLiteral("WATCHDOG=1")) >= 2; }, 5000));
    const std::string quoted = "NOTIFY_SOCKET=\"" + path.toStdString() + "\"";
    // The exact list shows that about four failures in 450 ms gave one warning, and that two or
    // more later successes gave one line of recovery.
    QCOMPARE(log.lines(),
        (std::vector<std::string> { "[I] Watchdog: pinging the service manager every 100 ms.",
            "[W] Can't ping the service manager (" + quoted + "): No such file or directory.",
            "[I] Watchdog: pings reach the service manager again." }));
}

// QQuickWindow needs a GUI application, so the guiless main would not do here.
QTEST_MAIN(ServiceWatchdogTest)
#include "tst_servicewatchdog.moc"
