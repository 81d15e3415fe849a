#pragma once

#include "frw/views/overview/Coordinate.h"
#include "frw/views/overview/ReplayWagon.h"

#include <QString>

#include <string>
#include <vector>

namespace frw::overview {

/** A train of the overview: its id, its head's position and its wagons; only positions ever change.
 */
struct ReplayTrain {
    std::string id;
    Coordinate position;
    std::vector<ReplayWagon> wagons;
};

/** Builds the train list, ordered byte-wise by the file's keys; fails with an io::DataError naming
 *  the file and the train at fault. */
std::vector<ReplayTrain> loadTrains(const QString& path);

/**
 * The process-wide train list, loaded from the bundle on the first call; lives until the process
 * ends. The replay writes its positions, so a new overview starts where the last one left off.
 */
std::vector<ReplayTrain>& sharedTrains();

} // namespace frw::overview
