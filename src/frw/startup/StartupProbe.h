#pragma once

namespace frw::startup {

/**
 * A test's view into the start-up, idle unless FRW_TEST_HOLD_APPLICATION_MS is set: the start-up
 * is then held that many milliseconds just before the application object is made, as on a busy
 * machine, and reports what the replay read.
 */
class StartupProbe {
public:
    StartupProbe();

    void holdBeforeApplication() const;
    /** One info line per scenario log: its sample count and a digest of its samples. */
    void reportScenarioLogs() const;

private:
    int m_holdMs = -1;
};

} // namespace frw::startup
