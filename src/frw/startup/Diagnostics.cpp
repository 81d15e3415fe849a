#include "Diagnostics.h"

#include <QLoggingCategory>

#include <spdlog/spdlog.h>

namespace frw::startup {

void applyDiagnosticsOption(const utils::ExhibitOptions& options)
{
    // Whoever sets these wants to read what they turn on.
    const bool asked = options.diagnostics || qEnvironmentVariableIsSet("QT_LOGGING_RULES")
        || qEnvironmentVariableIsSet("QSG_INFO") || qEnvironmentVariableIsSet("QSG_RENDER_TIMING");
    if (!asked)
        return;
    spdlog::set_level(spdlog::level::debug);
    // Rules of QT_LOGGING_RULES come later and so win over these.
    if (options.diagnostics)
        QLoggingCategory::setFilterRules(
            QStringLiteral("qt.scenegraph.general=true\nqt.scenegraph.time.renderloop=true"));
}

} // namespace frw::startup
