/*
 * Checks the readiness report and the regular pings sent to a service manager, using a local
 * datagram socket as the receiver. init() binds the socket and sets the environment that
 * ServiceWatchdog depends on, so a test that needs another setup changes the variables before it
 * creates the watchdog. The tests then run the event loop, or block it on purpose, and count what
 * arrived.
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
    // The socket is non-blocking so that messages() returns when nothing is waiting instead of
    // stopping the test.
    explicit NotificationSocket(const QString& path)
        : m_fd(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // Copies at most the size of sun_path and keeps the closing null, so a path that is too
        // long is cut and does not overrun the structure.
        qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
        m_bound = m_fd >= 0
            && bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }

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
        // One recv() takes one datagram, so messages don't run together. The loop ends when the
        // queue is empty, as recv() then returns -1.
        for (ssize_t size; (size = recv(m_fd, buffer, sizeof(buffer), 0)) > 0;)
            received += QString::fromUtf8(buffer, int(size));
        // The history lets count() include messages that an earlier call has already taken from
        // the socket.
        m_all += received;
        return received;
    }

    /** How many messages so far, this call's included, were exactly the given one. */
    int count(const QString& message)
    {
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
    void withoutServiceManagerSendsNothing();
    void reportsReadyOnceAfterTheFirstFrame();
    void pingsWhileTheThreadRunsOnly();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<NotificationSocket> m_socket;
};

void ServiceWatchdogTest::init()
{
    QVERIFY(m_folder.isValid());
    const QString path = m_folder.filePath(QStringLiteral("notify"));
    // Closing a Unix socket leaves its file behind, and bind() fails on an existing path. The
    // folder is shared by all tests, so the old file has to go first.
    QFile::remove(path);
    m_socket = std::make_unique<NotificationSocket>(path);
    QVERIFY(m_socket->isBound());
    qputenv("NOTIFY_SOCKET", QFile::encodeName(path));
    // 200 ms: pings every 100 ms.
    qputenv("WATCHDOG_USEC", "200000");
    // The watchdog settings are addressed to one process; giving our own id marks them as meant
    // for this one.
    qputenv("WATCHDOG_PID", QByteArray::number(qint64(getpid())));
}

void ServiceWatchdogTest::cleanup()
{
    qunsetenv("NOTIFY_SOCKET");
    qunsetenv("WATCHDOG_USEC");
    qunsetenv("WATCHDOG_PID");
    m_socket.reset();
}

void ServiceWatchdogTest::withoutServiceManagerSendsNothing()
{
    qunsetenv("NOTIFY_SOCKET");
    LogCapture log;
    ServiceWatchdog watchdog;
    QQuickWindow window;
    watchdog.reportReadyOnFirstFrame(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 400 ms would be time for about four pings at the interval set in init().
    QTest::qWait(400);
    QVERIFY(m_socket->messages().isEmpty());
    QVERIFY(log.lines().empty());
}

void ServiceWatchdogTest::reportsReadyOnceAfterTheFirstFrame()
{
    // Without an interval there are no pings, which the last check of this test relies on.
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
    // Each round waits for a new frame before asking for the next, so three separate frames get
    // the chance to trigger a second report.
    for (int frame = 0; frame < 3; ++frame) {
        const int swapped = frames.count();
        window.update();
        QVERIFY(QTest::qWaitFor([&] { return frames.count() > swapped; }));
    }
    QVERIFY(QTest::qWaitFor([&] { return m_socket->count(QStringLiteral("READY=1")) > 0; }));
    // Leaves a wrongly repeated report time to arrive before the count.
    QTest::qWait(100);
    QCOMPARE(m_socket->count(QStringLiteral("READY=1")), 1);
    QCOMPARE(m_socket->count(QStringLiteral("WATCHDOG=1")), 0);
}

void ServiceWatchdogTest::pingsWhileTheThreadRunsOnly()
{
    LogCapture log;
    ServiceWatchdog watchdog;
    QCOMPARE(log.lines(),
        std::vector<std::string> { "[I] Watchdog: pinging the service manager every 100 ms." });
    QVERIFY(
        QTest::qWaitFor([&] { return m_socket->count(QStringLiteral("WATCHDOG=1")) >= 3; }, 5000));

    // Takes out the pings sent so far, so that whatever is found after the sleep was sent during
    // it.
    m_socket->messages();
    // A hung user-interface thread: the interval passes several times without a ping.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Sleeping blocks the event loop of this thread. Silence shows that the pings depend on that
    // loop and don't come from a helper thread, which would hide a hang.
    QVERIFY(m_socket->messages().isEmpty());

    // Counted over the whole history, so two more pings prove that they resume once the loop runs
    // again.
    const int before = m_socket->count(QStringLiteral("WATCHDOG=1"));
    QVERIFY(QTest::qWaitFor(
        [&] { return m_socket->count(QStringLiteral("WATCHDOG=1")) >= before + 2; }, 5000));
    // No window was handed over for the first-frame report, so pinging alone must not announce
    // readiness.
    QCOMPARE(m_socket->count(QStringLiteral("READY=1")), 0);
}

QTEST_MAIN(ServiceWatchdogTest)
#include "tst_servicewatchdog.moc"
