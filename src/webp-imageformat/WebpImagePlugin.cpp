#include "frw/images/WebpDecoder.h"

#include <QImageIOHandler>
#include <QImageIOPlugin>

namespace frw::images {

/** Reads WebP pictures through Qt's image readers, for the texts whose pictures the scene engine's
 * own loaders decode (an <img> in rich text). */
class WebpImageHandler : public QImageIOHandler {
public:
    static bool canRead(QIODevice* device)
    {
        const QByteArray header = device->peek(12);
        return header.size() == 12 && header.startsWith("RIFF") && header.mid(8) == "WEBP";
    }

    bool canRead() const override
    {
        if (!canRead(device()))
            return false;
        setFormat("webp");
        return true;
    }

    bool read(QImage* image) override
    {
        const DecodedPicture picture = decodeWebp(device()->readAll(), {}, {});
        if (picture.image.isNull())
            return false;
        *image = picture.image;
        return true;
    }
};

/** Offers the handler for the format "webp" and for any device whose content is WebP. */
class WebpImagePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "webp.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        if (format == "webp")
            return CanRead;
        if (!format.isEmpty() || !device || !device->isOpen())
            return {};
        return WebpImageHandler::canRead(device) ? CanRead : Capabilities {};
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        // Owned by the image reader that asked for it.
        auto* handler = new WebpImageHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

} // namespace frw::images

#include "WebpImagePlugin.moc"
