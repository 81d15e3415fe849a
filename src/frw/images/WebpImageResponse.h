#pragma once

#include "WebpDecoder.h"

#include <QQuickImageResponse>

namespace frw::images {

/** Carries one finished picture to its response. A queued signal, unlike a
 * direct call, is dropped safely when the engine has deleted the response meanwhile. */
class PictureCourier : public QObject {
    Q_OBJECT

signals:
    void arrived(const QImage& image, const QString& error);
};

/** The answer to one picture request, filled in on a decoding thread. */
class WebpImageResponse : public QQuickImageResponse {
    Q_OBJECT

public:
    /** Takes the result and emits finished(), in the response's own thread; the engine deletes the
     * response after that. */
    void deliver(const QImage& image, const QString& error);

    /** Hands the picture over: the engine asks once, and the response keeps no copy of its own
     * while it waits to be deleted. */
    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;

private:
    mutable QImage m_image;
    QString m_error;
};

} // namespace frw::images
