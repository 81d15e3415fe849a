#pragma once

#include <QObject>

namespace frw::rendering {

/** Tells scenes how their window draws, so that an item with fine diagonal edges smooths them
 * itself where the window does not. */
class SceneRendering : public QObject {
    Q_OBJECT
    /** Samples for an item's own multisampled layer; 0: no layer needed. */
    Q_PROPERTY(int itemSamples READ itemSamples CONSTANT)

public:
    using QObject::QObject;

    int itemSamples() const;
};

} // namespace frw::rendering
