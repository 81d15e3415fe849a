#pragma once

#include "frw/views/overview/LogSample.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace frw::overview {

/** The samples of one train in one scenario, with runs of unchanged samples reduced to their first.
 */
class TrainLog {
public:
    /** samples: ascending by time, one per time. */
    TrainLog(std::string trainId, std::vector<LogSample> samples);

    const std::string& trainId() const { return m_trainId; }
    /** The largest sample time as recorded, before unchanged samples were dropped. */
    std::int64_t lastTimeMs() const { return m_lastTimeMs; }
    /** The remaining samples, ascending by time; never empty. */
    const std::vector<LogSample>& samples() const { return m_samples; }

    /** The latest sample strictly before t, or the earliest one when there is none. */
    const LogSample& sampleBefore(std::int64_t t) const;
    /** Walking back from sampleBefore(t), the first sample on another segment, if any. */
    std::optional<LogSample> lastSampleOnPreviousEdge(std::int64_t t) const;

private:
    std::size_t indexBefore(std::int64_t t) const;

    std::string m_trainId;
    std::int64_t m_lastTimeMs = 0;
    std::vector<LogSample> m_samples;
};

} // namespace frw::overview
