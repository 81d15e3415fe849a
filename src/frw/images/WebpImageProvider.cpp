#include "WebpImageProvider.h"

#include "WebpImageResponse.h"

#include <QCoreApplication>
#include <QThread>

#include <spdlog/spdlog.h>

#include <algorithm>

namespace frw::images {

WebpImageProvider::WebpImageProvider(QString root)
    : m_root(std::move(root))
{
    // Half the cores, from two to four: pages ask for up to nine pictures at once, but more
    // decoders than that only compete with the renderer for the cores.
    m_decoders.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 2, 4));
    if (const auto* application = QCoreApplication::instance())
        QObject::connect(application, &QObject::destroyed, &m_applicationWatch,
            [this] { m_decoders.waitForDone(); });
}

WebpImageProvider::~WebpImageProvider() { m_decoders.waitForDone(); }

QQuickImageResponse* WebpImageProvider::requestImageResponse(
    const QString& id, const QSize& requestedSize)
{
    // Not owned: the engine deletes the response once it has emitted finished().
    auto* response = new WebpImageResponse;
    // Lives in this thread, which alone may delete it: the decoding thread that sends on it hands
    // it back with deleteLater().
    auto* courier = new PictureCourier;
    QObject::connect(courier, &PictureCourier::arrived, response, &WebpImageResponse::deliver,
        Qt::QueuedConnection);
    const auto send = [courier](const DecodedPicture& picture) {
        emit courier->arrived(picture.image, picture.error);
        courier->deleteLater();
    };
    const PictureRequest request = PictureRequest::fromId(id, requestedSize);
    if (m_cache.subscribe(request.key(), send)) {
        m_decoders.start([this, request] {
            const DecodedPicture picture = loadPicture(m_root, request);
            if (!picture.error.isEmpty())
                spdlog::critical("{}", picture.error.toStdString());
            m_cache.publish(request.key(), picture);
        });
    }
    return response;
}

} // namespace frw::images
