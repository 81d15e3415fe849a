#include "ArgumentList.h"

namespace frw::startup {

std::vector<std::string> ArgumentList::platformArguments()
{
    // Here the platform stays selectable (QT_QPA_PLATFORM); the environment prepared by run()
    // keeps the framework from scaling instead.
    return {};
}

} // namespace frw::startup
