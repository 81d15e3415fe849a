#include "WebpImageProvider.h"

#include "ReducedCopy.h"
#include "WebpImageResponse.h"

#include <QCoreApplication>
#include <QFile>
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
    const auto subscription = m_cache.subscribe(request.key(), request.keep, send);
    // Sent at once, a kept copy still reaches the response only after the engine has connected to
    // it: the courier's signal is queued, and this thread delivers it once the request is done.
    if (subscription.kept)
        send(*subscription.kept);
    else if (subscription.mustDecode)
        m_decoders.start([this, request] { m_cache.publish(request.key(), load(request)); });
    return response;
}

DecodedPicture WebpImageProvider::load(const PictureRequest& request) const
{
    const QString path = m_root + request.path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        spdlog::critical("Can't open resource file: {}", path.toStdString());
        return { {}, QStringLiteral("Can't open resource file: %1").arg(path) };
    }
    // The first bytes of a WebP file hold its size.
    constexpr int headerBytes = 64;
    const auto copy
        = ReducedCopy::serving(request, ReducedCopy::pictureSize(file.peek(headerBytes)),
            [this](const QString& copyPath) { return QFile::exists(m_root + copyPath); });
    QFile copyFile(copy ? m_root + copy->path : QString());
    DecodedPicture picture = copy && copyFile.open(QIODevice::ReadOnly)
        ? decodeWebpAt(copyFile.readAll(), copy->clip, copy->decodedSize)
        : decodeWebp(file.readAll(), request.clip, request.requestedSize);
    if (!picture.error.isEmpty()) {
        spdlog::critical(
            "Can't decode picture: {} ({})", path.toStdString(), picture.error.toStdString());
        picture.error = QStringLiteral("Can't decode picture: %1 (%2)").arg(path, picture.error);
    }
    return picture;
}

} // namespace frw::images
