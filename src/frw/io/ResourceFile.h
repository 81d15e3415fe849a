#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace frw::io {

/** A bundle file decoded as UTF-8 and untranslated; logs a critical line and yields "" when it cannot be opened. */
QString readResourceText(const QString& path);

/** A bundle file parsed strictly as one JSON document; the JSON library's exceptions propagate. */
nlohmann::json loadJsonResource(const QString& path);

} // namespace frw::io
