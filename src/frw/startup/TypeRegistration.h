#pragma once

#include "frw/utils/ExhibitOptions.h"

class QQmlEngine;

namespace frw {

/** Offers every scene-facing native type to the scene engine; the program and the scene tests call
 * it alike. */
void registerTypes(const utils::ExhibitOptions& options = {});

/** Gives an engine the image providers the scenes load their pictures through, before it loads
 * anything; the engine owns them. */
void addImageProviders(QQmlEngine& engine);

} // namespace frw
