#pragma once

#include "WebpDecoder.h"

#include <QQuickImageResponse>

namespace frw::images {

/** The answer to one picture request, filled in on a decoding thread. */
class WebpImageResponse : public QQuickImageResponse {
    Q_OBJECT

public:
    /** Takes the result and emits finished(); called once, from any thread. The engine deletes the
     * response after that, so the caller must not touch it again. */
    void deliver(DecodedPicture picture);

    /** Hands the picture over: the engine asks once, and the response keeps no copy of its own
     * while it waits to be deleted. */
    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;

private:
    mutable QImage m_image;
    QString m_error;
};

} // namespace frw::images
