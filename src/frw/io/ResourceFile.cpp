#include "ResourceFile.h"

#include <QFile>
#include <QTextStream>

#include <spdlog/spdlog.h>

namespace frw::io {

QString readResourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        spdlog::critical("Can't open resource file: {}", path.toStdString());
        return {};
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

nlohmann::json loadJsonResource(const QString& path)
{
    return nlohmann::json::parse(readResourceText(path).toStdString());
}

} // namespace frw::io
