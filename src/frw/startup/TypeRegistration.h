#pragma once

#include "frw/utils/ExhibitOptions.h"

namespace frw {

/** Offers every scene-facing native type to the scene engine; the program and the scene tests call
 * it alike. */
void registerTypes(const utils::ExhibitOptions& options = {});

} // namespace frw
