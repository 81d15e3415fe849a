#pragma once

#include <QElapsedTimer>

#include <string>
#include <vector>

namespace frw::bench {

/** Summary of a set of timings, in the unit they were taken in. */
struct Figures {
    std::size_t count = 0;
    double mean = 0;
    double p50 = 0;
    double p95 = 0;
    double p99 = 0;
    double max = 0;

    static Figures of(std::vector<double> values);
};

/** Prints one line: what, the count, mean, median, 95th and 99th percentile and maximum in ms. */
void printFigures(const char* what, const std::vector<double>& values);

/** Prints one "figure <name> <value>" line, the form the performance report reads. */
void printFigure(const std::string& name, double value);

/** Time since the timer started, in ms. */
double milliseconds(const QElapsedTimer& timer);

} // namespace frw::bench
