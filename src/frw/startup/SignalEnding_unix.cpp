/*
 * Carries a signal out of its handler into the event loop through a pipe. The handler writes the
 * signal's number as one byte, the notifier wakes the loop, and end() reads the byte, logs the
 * name and quits. Logging and quitting are not allowed inside a handler, hence the detour.
 */
#include "SignalEnding.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <spdlog/spdlog.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace frw::startup {

namespace {

    constexpr int endingSignals[] = { SIGTERM, SIGINT, SIGHUP };

    // Written by the signal handler, which may do nothing but that.
    volatile std::sig_atomic_t writeEnd = -1;

    void onSignal(int number)
    {
        const unsigned char byte = static_cast<unsigned char>(number);
        [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    }

    void handleSignals(void (*handler)(int))
    {
        struct sigaction action { };
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int number : endingSignals)
            sigaction(number, &action, nullptr);
    }

    const char* signalName(int number)
    {
        switch (number) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
        }
    }

} // namespace

SignalEnding::SignalEnding(QObject* parent)
    : QObject(parent)
{
    // Non-blocking, so that neither the handler's write nor the read in end() can ever stall.
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        spdlog::warn("Can't watch for signals: ending on one leaves no log line.");
        return;
    }
    writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalEnding::end);
    handleSignals(onSignal);
}

SignalEnding::~SignalEnding()
{
    // The handlers go first: a signal arriving after the close would otherwise write to a
    // descriptor that is closed or already reused.
    handleSignals(SIG_DFL);
    writeEnd = -1;
    for (int end : m_pipe) {
        if (end >= 0)
            close(end);
    }
}

void SignalEnding::end()
{
    unsigned char number = 0;
    if (read(m_pipe[0], &number, 1) != 1)
        return;
    m_notifier->setEnabled(false);
    // From here a second signal meets the default handling and kills the process, even if the
    // shutdown hangs.
    handleSignals(SIG_DFL);
    spdlog::info("Received {}: ending the program.", signalName(number));
    QCoreApplication::quit();
}

} // namespace frw::startup
