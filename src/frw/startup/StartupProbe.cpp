/*
 * Reads one environment variable into m_holdMs, which then steers both the hold and the report.
 * Unset or not a number leaves -1: no hold, no report. With 0 there is a report but no hold; with
 * 1500 the start-up sleeps 1.5 seconds and reports later.
 */
#include "StartupProbe.h"

#include "frw/views/overview/ScenarioLog.h"

#include <QtGlobal>

#include <spdlog/spdlog.h>

#include <chrono>
#include <thread>

namespace frw::startup {

StartupProbe::StartupProbe()
{
    bool set = false;
    const int holdMs = qEnvironmentVariableIntValue("FRW_TEST_HOLD_APPLICATION_MS", &set);
    if (set)
        m_holdMs = holdMs;
}

void StartupProbe::holdBeforeApplication() const
{
    if (m_holdMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(m_holdMs));
}

void StartupProbe::reportScenarioLogs() const
{
    // Compared with below zero, not with zero, so that a hold of 0 still gets its report.
    if (m_holdMs < 0)
        return;
    for (std::size_t index = 0; index < 3; ++index) {
        const overview::ScenarioLog& log = overview::scenarioLog(index);
        spdlog::info("Scenario log {}: {} samples, digest {:016x}.", index,
            overview::sampleCount(log), overview::sampleDigest(log));
    }
}

} // namespace frw::startup
