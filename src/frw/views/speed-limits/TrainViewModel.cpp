/*
 * Reads the shared train afresh at each call, rounding the speed (99.5 gives 100) but cutting off
 * the length (199.9 gives 199).
 */
#include "TrainViewModel.h"

#include <cmath>

namespace frw::speedlimits {

TrainViewModel::TrainViewModel(const TrainState* train, QObject* parent)
    : QObject(parent)
    , m_train(train)
{
}

double TrainViewModel::position() const { return m_train->position; }

int TrainViewModel::speed() const { return static_cast<int>(std::lround(m_train->speed)); }

int TrainViewModel::length() const { return static_cast<int>(m_train->length); }

} // namespace frw::speedlimits
