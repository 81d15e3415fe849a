/*
 * Reads bundle files as text or JSON and gives checked access to parsed values. loadJsonResource
 * builds on readResourceText, and the three accessors share wrongType, so a mismatch raises the
 * library's own kind of exception.
 */
#include "ResourceFile.h"

#include "frw/io/ClassicNumbers.h"

#include <QFile>
#include <QTextStream>

#include <spdlog/spdlog.h>

#include <string>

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

// A file that cannot be opened arrives here as empty text, which the parser rejects, so the caller
// gets a parse error after the critical log line.
nlohmann::json loadJsonResource(const QString& path)
{
    const std::string text = readResourceText(path).toStdString();
    // The parser takes a NUL character for the end of the input and would accept what follows it.
    if (const auto nul = text.find('\0'); nul != std::string::npos)
        throw nlohmann::json::parse_error::create(101, nul + 1,
            "syntax error while parsing value - invalid literal; last read: '<U+0000>'", nullptr);
    nlohmann::json document;
    withClassicNumbers([&] { document = nlohmann::json::parse(text); });
    return document;
}

namespace {

    [[noreturn]] void wrongType(const char* expected, const nlohmann::json& value)
    {
        throw nlohmann::json::type_error::create(
            302, std::string("type must be ") + expected + ", but is " + value.type_name(), &value);
    }

} // namespace

double jsonNumber(const nlohmann::json& value)
{
    if (!value.is_number())
        wrongType("number", value);
    // Integers beyond 2^53 may be rounded here.
    return value.get<double>();
}

const nlohmann::json::object_t& jsonObject(const nlohmann::json& value)
{
    if (!value.is_object())
        wrongType("object", value);
    // The reference points into value, which must outlive it.
    return value.get_ref<const nlohmann::json::object_t&>();
}

const nlohmann::json::array_t& jsonArray(const nlohmann::json& value)
{
    if (!value.is_array())
        wrongType("array", value);
    return value.get_ref<const nlohmann::json::array_t&>();
}

} // namespace frw::io
