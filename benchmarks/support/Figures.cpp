/*
 * Reduces timings to summary figures and prints them as aligned or name-value lines. The
 * percentiles and the maximum are read by position from a sorted copy, so they are values that
 * were really measured.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace frw::bench {

// Takes the vector by value so that sorting leaves the caller's order alone.
Figures Figures::of(std::vector<double> values)
{
    Figures figures;
    if (values.empty())
        return figures;
    std::sort(values.begin(), values.end());
    // Truncates to an index: with 10 values, 0.5 gives index 5 and 0.95 gives index 9, the
    // largest.
    const auto at = [&values](double fraction) {
        return values[std::min(
            values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
    };
    figures.count = values.size();
    figures.mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    figures.p50 = at(0.5);
    figures.p95 = at(0.95);
    figures.p99 = at(0.99);
    figures.max = values.back();
    return figures;
}

void printFigures(const char* what, const std::vector<double>& values)
{
    if (values.empty()) {
        std::printf("%-44s no samples\n", what);
        return;
    }
    const Figures f = Figures::of(values);
    std::printf("%-44s n %5zu  mean %7.3f  p50 %7.3f  p95 %7.3f  p99 %7.3f  max %7.3f ms\n", what,
        f.count, f.mean, f.p50, f.p95, f.p99, f.max);
}

void printFigure(const std::string& name, double value)
{
    std::printf("figure %s %.3f\n", name.c_str(), value);
}

double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace frw::bench
