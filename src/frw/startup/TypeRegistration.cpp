#include "TypeRegistration.h"

#include "frw/io/FileReader.h"
#include "frw/utils/AppInfo.h"
#include "frw/views/speed-limits/SpeedLimits.h"

#include <QtQml>

namespace frw {

void registerTypes()
{
    qmlRegisterType<speedlimits::SpeedLimits>("SpeedLimits", 1, 0, "SpeedLimitsModel");
    qRegisterMetaType<speedlimits::TrackSegmentListViewModel*>("TrackSegmentListViewModel*");
    qRegisterMetaType<speedlimits::TrainViewModel*>("TrainViewModel*");
    qRegisterMetaType<speedlimits::TrainListViewModel*>("TrainListViewModel*");
    qmlRegisterType<io::FileReader>("IO", 1, 0, "FileReader");
    qmlRegisterType<utils::AppInfo>("App", 1, 0, "AppInfo");
}

} // namespace frw
