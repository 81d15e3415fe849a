/*
 * Has Qt's Windows platform plugin run the process as unaware of DPI.
 */
#include "ArgumentList.h"

namespace frw::startup {

std::vector<std::string> ArgumentList::platformArguments()
{
    return { "-platform", "windows:dpiawareness=0" };
}

} // namespace frw::startup
