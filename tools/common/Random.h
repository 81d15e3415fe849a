#pragma once

#include <cstdint>
#include <random>

namespace tools {

/** Seeded numbers that are the same with every standard library: the engine's raw output is
    fixed by the standard, the library's distributions are not, so they are not used. */
class Random {
public:
    explicit Random(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    /** Uniform in [low, high). */
    double uniform(double low, double high)
    {
        return low + (high - low) * (double(m_engine()) / 4294967296.0);
    }

    /** Uniform whole number in [low, high]. */
    int between(int low, int high) { return low + int(m_engine() % std::uint32_t(high - low + 1)); }

    bool chance(double probability) { return uniform(0, 1) < probability; }

private:
    std::mt19937 m_engine;
};

}
