/*
 * Answers from the target platform, fixed when the program is compiled.
 */
#include "AppInfo.h"

namespace frw::utils {

bool AppInfo::isWeb() const
{
#ifdef Q_OS_WASM
    return true;
#else
    return false;
#endif
}

} // namespace frw::utils
