#include "TrainLog.h"

#include <algorithm>
#include <stdexcept>

namespace frw::overview {

TrainLog::TrainLog(std::string trainId, std::vector<LogSample> samples)
    : m_trainId(std::move(trainId))
{
    if (samples.empty())
        throw std::invalid_argument("a train log needs at least one sample: " + m_trainId);
    m_lastTimeMs = samples.back().timeMs;

    // Keep only the samples that change something. The first sample is compared with itself, so a
    // train that starts later than time 0 shows its first movement as its earliest state.
    const LogSample* reference = &samples.front();
    std::vector<bool> unchanged(samples.size(), false);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const LogSample& sample = samples[i];
        if (sample.timeMs == 0)
            continue;
        if (sample.edge == reference->edge && sample.position == reference->position)
            unchanged[i] = true;
        else
            reference = &sample;
    }
    m_samples.reserve(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (!unchanged[i])
            m_samples.push_back(std::move(samples[i]));
    }
    // A train that never moves after a late start would lose every sample; its first one stays.
    if (m_samples.empty())
        m_samples.push_back(std::move(samples.front()));
}

std::size_t TrainLog::indexBefore(std::int64_t t) const
{
    if (m_lastTimeMs < t)
        return m_samples.size() - 1;
    const auto atOrAfter = std::lower_bound(m_samples.begin(), m_samples.end(), t,
        [](const LogSample& sample, std::int64_t time) { return sample.timeMs < time; });
    if (atOrAfter == m_samples.begin())
        return 0;
    return static_cast<std::size_t>(atOrAfter - m_samples.begin()) - 1;
}

const LogSample& TrainLog::sampleBefore(std::int64_t t) const { return m_samples[indexBefore(t)]; }

std::optional<LogSample> TrainLog::lastSampleOnPreviousEdge(std::int64_t t) const
{
    const std::size_t start = indexBefore(t);
    const std::string& edge = m_samples[start].edge;
    std::size_t i = start;
    while (i > 0 && m_samples[i].edge == edge)
        --i;
    if (m_samples[i].edge == edge)
        return std::nullopt;
    return m_samples[i];
}

} // namespace frw::overview
