#pragma once

#include <string>
#include <vector>

namespace frw::startup {

/** The command line handed to the application object: the received arguments plus the platform's
 * own. */
class ArgumentList {
public:
    ArgumentList(int argc, char* argv[]);

    /** Lives as long as this list; the application object keeps a reference to it. */
    int& count() { return m_count; }
    /** Null-terminated, as the application object expects; valid while this list lives. */
    char** values() { return m_values.data(); }

    /** What the platform needs appended so that the framework never scales the scenes for the
     * screen's DPI. */
    static std::vector<std::string> platformArguments();

private:
    std::vector<std::string> m_appended;
    std::vector<char*> m_values;
    int m_count = 0;
};

} // namespace frw::startup
