#pragma once

#include "frw/images/KeptPictureProvider.h"
#include "frw/utils/ExhibitOptions.h"

#include <memory>

class QQmlEngine;

namespace frw {

/** Offers every scene-facing native type to the scene engine; the program and the scene tests call
 * it alike. */
void registerTypes(const utils::ExhibitOptions& options = {});

/** The kept pictures with the map's picture already being decoded at the size the map first shows
 * it, the window's. Made before the main scene loads, it has the picture by the time the map asks
 * for it, so the map's first frame shows it; made after the renderer's probe, whose loading of the
 * driver a decode beside it would slow. */
std::unique_ptr<images::KeptPictureProvider> keptPicturesForTheMap(
    const utils::ExhibitOptions& options);

/** Gives an engine the image providers the scenes load their pictures through, before it loads
 * anything; the engine owns them. keptPictures may come with pictures asked for ahead. */
void addImageProviders(QQmlEngine& engine,
    std::unique_ptr<images::KeptPictureProvider> keptPictures
    = std::make_unique<images::KeptPictureProvider>());

} // namespace frw
