#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

namespace frw::startup {

/** Routes a framework or scene message into the console log, at the level its type maps to. */
void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

/** The message text as logged: UTF-8, with every "qrc:" read as "resources". */
std::string logText(const QString& message);

/** The source file as logged: cut at "resources/" for scene messages and at "src/" for all others.
 */
std::string logFile(const QMessageLogContext& context);

} // namespace frw::startup
