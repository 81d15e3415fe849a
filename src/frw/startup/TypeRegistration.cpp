#include "TypeRegistration.h"

#include "frw/io/FileReader.h"
#include "frw/utils/AppInfo.h"

#include <QtQml>

namespace frw {

void registerTypes()
{
    qmlRegisterType<io::FileReader>("IO", 1, 0, "FileReader");
    qmlRegisterType<utils::AppInfo>("App", 1, 0, "AppInfo");
}

} // namespace frw
