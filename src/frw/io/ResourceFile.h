#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace frw::io {

/** A bundle file decoded as UTF-8 and untranslated; logs a critical line and yields "" when it
 * cannot be opened. */
QString readResourceText(const QString& path);

/** A bundle file parsed strictly as one JSON document, its numbers read alike in every locale; the
 *  JSON library's exceptions propagate. */
nlohmann::json loadJsonResource(const QString& path);

/** A number, integer or floating-point; unlike the library's conversion, never a boolean. */
double jsonNumber(const nlohmann::json& value);

/** The members of an object, in byte-wise key order; the library's type error otherwise. */
const nlohmann::json::object_t& jsonObject(const nlohmann::json& value);

/** The elements of an array; the library's type error otherwise. */
const nlohmann::json::array_t& jsonArray(const nlohmann::json& value);

} // namespace frw::io
