#include "SignalEnding.h"

namespace frw::startup {

// Windows asks a windowed program to end by closing its window, which ends the loop already; it
// sends no signals to watch for.
SignalEnding::SignalEnding(QObject* parent)
    : QObject(parent)
{
}

SignalEnding::~SignalEnding() = default;

} // namespace frw::startup
