/*
 * Tests the kiosk's hold on its window: it returns to full screen, refuses to close, and signals
 * the exit after Esc has been held long enough. The lock is given a hold time but no window, yet
 * it reacts to what happens to the test's window. init() shows that window full screen before a
 * lock exists, and the lock, a local of the test, is gone before cleanup() destroys the window.
 * State changes arrive through the event loop, so the tests wait for them.
 */
#include "LogCapture.h"

#include "frw/utils/FullScreenLock.h"

#include <QWindow>
#include <QtTest>

using frw::utils::FullScreenLock;

// QTest::addColumn() and QFETCH store values in the meta-type system, which has to know the enum
// before it can be a column.
Q_DECLARE_METATYPE(Qt::WindowState)

class FullScreenLockTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void returnsToFullScreen_data();
    void returnsToFullScreen();
    void windowNotYetFullScreenIsLeftAlone();
    void refusesToClose();
    void endsOnlyOnEscHeldLongEnough_data();
    void endsOnlyOnEscHeldLongEnough();

private:
    std::unique_ptr<QWindow> m_window;
};

// Short enough for a quick test, yet long enough for the rows below to release the key well before
// it runs out.
static constexpr int holdMs = 400;

void FullScreenLockTest::init()
{
    m_window = std::make_unique<QWindow>();
    m_window->resize(640, 360);
    m_window->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->windowStates() & Qt::WindowFullScreen);
}

void FullScreenLockTest::cleanup() { m_window.reset(); }

void FullScreenLockTest::returnsToFullScreen_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("normal window") << Qt::WindowNoState;
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("minimised") << Qt::WindowMinimized;
}

void FullScreenLockTest::returnsToFullScreen()
{
    QFETCH(Qt::WindowState, state);
    LogCapture log;
    FullScreenLock lock(holdMs);
    // The test's platform has no stacking of windows to raise the window in.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    m_window->setWindowState(state);
    QTRY_COMPARE(m_window->windowStates(), Qt::WindowStates(Qt::WindowFullScreen));
    QCOMPARE(log.lines(),
        std::vector<std::string> {
            "[I] Kiosk: the window left full screen; bringing it back full screen." });
}

void FullScreenLockTest::windowNotYetFullScreenIsLeftAlone()
{
    // The window leaves full screen before the lock is created, so the lock has not seen it full
    // screen.
    m_window->showNormal();
    QTRY_COMPARE(m_window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
    // The platform reports the change after the window's own state changed.
    QTest::qWait(50);
    LogCapture log;
    FullScreenLock lock(holdMs);
    m_window->showMaximized();
    QTRY_COMPARE(m_window->windowStates(), Qt::WindowStates(Qt::WindowMaximized));
    // QTRY_COMPARE succeeds as soon as the state matches. The extra wait gives the lock time to
    // react wrongly before the state is checked again.
    QTest::qWait(50);
    QCOMPARE(m_window->windowStates(), Qt::WindowStates(Qt::WindowMaximized));
    QVERIFY(log.lines().empty());
}

void FullScreenLockTest::refusesToClose()
{
    LogCapture log;
    FullScreenLock lock(holdMs);
    // close() returns false when the close event is refused.
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QCOMPARE(log.lines(),
        std::vector<std::string> {
            "[I] Kiosk: not closing the window; an operator holds Esc to end the program." });
}

void FullScreenLockTest::endsOnlyOnEscHeldLongEnough_data()
{
    // Each step: a key event (P press, R release, p and r the keyboard's repeats, F focus lost,
    // A another key pressed) and how long to wait after it.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("waits");
    QTest::addColumn<bool>("ends");

    // past is 400 + 200 = 600 ms, beyond the hold time; pause is longer than the grace in which a
    // release may still be followed by a press.
    const int past = holdMs + 200;
    const int pause = FullScreenLock::releaseGraceMs + 100;
    QTest::newRow("held") << "P" << QList<int> { past } << true;
    QTest::newRow("held with the keyboard repeating")
        << "Prprprpr" << QList<int> { 80, 0, 80, 0, 80, 0, 80, past } << true;
    // No single press lasts 400 ms, but the four together do: 4 * 100 ms. With 0 ms between a
    // release and the next press, the hold must count on from the first press.
    QTest::newRow("held, its repeats taken for releases and presses")
        << "PRPRPRPR" << QList<int> { 100, 0, 100, 0, 100, 0, 100, past } << true;
    QTest::newRow("released too early") << "PR" << QList<int> { holdMs / 4, past } << false;
    // Both presses last 200 ms and would add up to 400. The pause exceeds the grace, so the second
    // press starts from zero and the exit must not come.
    QTest::newRow("released and held again too late")
        << "PRP" << QList<int> { holdMs / 2, pause, holdMs / 2 } << false;
    QTest::newRow("focus lost while held") << "PF" << QList<int> { holdMs / 2, past } << false;
    QTest::newRow("another key held") << "A" << QList<int> { past } << false;
}

void FullScreenLockTest::endsOnlyOnEscHeldLongEnough()
{
    QFETCH(QString, steps);
    QFETCH(QList<int>, waits);
    QFETCH(bool, ends);

    LogCapture log;
    FullScreenLock lock(holdMs);
    QSignalSpy held(&lock, &FullScreenLock::exitHeld);
    QVERIFY(held.isValid());
    // steps and waits run in parallel, so a row needs exactly one wait for each letter.
    for (int i = 0; i < steps.size(); ++i) {
        const QChar step = steps.at(i);
        if (step == QLatin1Char('F')) {
            QFocusEvent focusOut(QEvent::FocusOut);
            QCoreApplication::sendEvent(m_window.get(), &focusOut);
        } else {
            const bool press
                = step == QLatin1Char('P') || step == QLatin1Char('p') || step == QLatin1Char('A');
            // Lower-case letters mark the event as an auto-repeat, which is how Qt tells a
            // keyboard's repeats from real presses and releases.
            const bool repeat = step.isLower();
            QKeyEvent key(press ? QEvent::KeyPress : QEvent::KeyRelease,
                step == QLatin1Char('A') ? Qt::Key_Q : Qt::Key_Escape, Qt::NoModifier, QString(),
                repeat);
            QCoreApplication::sendEvent(m_window.get(), &key);
        }
        QTest::qWait(waits.at(i));
    }
    // Exactly one signal is expected, even though the wait goes on for some time after the hold
    // time has passed.
    QCOMPARE(held.count(), ends ? 1 : 0);
    QCOMPARE(log.lines().size(), ends ? std::size_t(1) : std::size_t(0));
}

QTEST_MAIN(FullScreenLockTest)
#include "tst_fullscreenlock.moc"
