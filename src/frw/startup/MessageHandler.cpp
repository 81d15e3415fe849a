/*
 * Turns framework messages into log lines. The handler shortens the text for every message, but
 * adds file, line and function only for debug and fatal ones.
 */
#include "MessageHandler.h"

#include <spdlog/spdlog.h>

#include <cstring>

namespace frw::startup {

std::string logText(const QString& message)
{
    std::string text = message.toStdString();
    static constexpr std::string_view qrcScheme = "qrc:";
    static constexpr std::string_view bundleFolder = "resources";
    // "qrc:/gui/main.qml" becomes "resources/gui/main.qml". The search resumes behind the inserted
    // word, so replaced text is not scanned again.
    for (auto at = text.find(qrcScheme); at != std::string::npos;
         at = text.find(qrcScheme, at + bundleFolder.size()))
        text.replace(at, qrcScheme.size(), bundleFolder);
    return text;
}

std::string logFile(const QMessageLogContext& context)
{
    if (!context.file)
        return {};
    const bool fromScene = context.category && std::strcmp(context.category, "qml") == 0;
    const std::string file = context.file;
    // The first match counts: "/build/src/frw/io/A.cpp" becomes "src/frw/io/A.cpp", and a path
    // without the marker stays whole.
    const auto marker = file.find(fromScene ? "resources/" : "src/");
    return marker == std::string::npos ? file : file.substr(marker);
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const std::string text = logText(message);
    // The context may carry no function name, and a null pointer must not reach the formatter.
    const char* function = context.function ? context.function : "";
    switch (type) {
    case QtDebugMsg:
        spdlog::debug("{} ({}:{}, {})", text, logFile(context), context.line, function);
        break;
    case QtWarningMsg:
        spdlog::warn("{}", text);
        break;
    case QtCriticalMsg:
        spdlog::error("{}", text);
        break;
    // Qt ends the program after the handler returns from a fatal message.
    case QtFatalMsg:
        spdlog::critical("{} ({}:{}, {})", text, logFile(context), context.line, function);
        break;
    case QtInfoMsg:
    default:
        spdlog::info("{}", text);
        break;
    }
}

} // namespace frw::startup
