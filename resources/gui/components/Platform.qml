pragma Singleton
import QtQuick 2.15
import App 1.0

// What the components ask of the platform they run on: in a browser they leave the cursor alone.
QtObject {
    readonly property bool isWeb: appInfo.isWeb()
    readonly property AppInfo
    appInfo: AppInfo {
    }

}
