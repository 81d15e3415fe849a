#include "ArgumentList.h"

#include <QtGlobal>

namespace frw::startup {

ArgumentList::ArgumentList(int argc, char* argv[])
    : m_appended(platformArguments())
{
    m_values.assign(argv, argv + argc);
    for (std::string& argument : m_appended)
        m_values.push_back(argument.data());
    m_count = static_cast<int>(m_values.size());
    m_values.push_back(nullptr);
}

std::vector<std::string> ArgumentList::platformArguments()
{
#ifdef Q_OS_WIN
    return { "-platform", "windows:dpiawareness=0" };
#else
    // Elsewhere the platform stays selectable (QT_QPA_PLATFORM); the environment prepared by
    // run() keeps the framework from scaling instead.
    return {};
#endif
}

} // namespace frw::startup
