/*
 * Appends the platform's own arguments to the received ones; m_appended keeps the text that those
 * pointers in m_values refer to.
 */
#include "ArgumentList.h"

namespace frw::startup {

ArgumentList::ArgumentList(int argc, char* argv[])
    : m_appended(platformArguments())
{
    m_values.assign(argv, argv + argc);
    for (std::string& argument : m_appended)
        m_values.push_back(argument.data());
    // Counted before the closing null is added, since argc leaves it out.
    m_count = static_cast<int>(m_values.size());
    m_values.push_back(nullptr);
}

} // namespace frw::startup
