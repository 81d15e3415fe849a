import QtQuick 2.15
import QtQuick.Window 2.15
import App 1.0
import IO 1.0
import "theme"
import "components"

Window {
    id: app

    property int referenceWidth: 1600
    property int referenceHeight: 900
    property real widgetScale: Math.min(height / referenceHeight, width / referenceWidth)
    property real horizontalMargin: 25 * widgetScale
    property real verticalMargin: 25 * widgetScale
    property bool readOverviewText: false
    // An unattended exhibit starts, and returns after an idle reset, to the map with a call to
    // touch in place of the introduction.
    property bool attractScreenShown: Kiosk.idleResetSeconds > 0
    property bool isFullscreen: false
    // Where the language switch ends, for a page whose own corner item has to make room below it.
    readonly property real languageSwitchBottom: languageSwitch.y + languageSwitch.height * widgetScale

    title: qsTr("Ferrowline (FRW) - Slip Coaching and Virtual Coupling Demonstrator")
    color: TavikTheme.backgroundWhite
    width: 1280
    height: 720
    visible: true
    Component.onCompleted: {
        if (Kiosk.fullScreen) {
            isFullscreen = true;
            showFullScreen();
        } else {
            showMaximized();
        }
    }

    AppInfo {
        id: appInfo
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"

        anchors.fill: parent
        clip: true
        source: "overview.qml"
    }

    // Above every page, in the top-right corner that no page fills.
    LanguageSwitch {
        id: languageSwitch
        objectName: "languageSwitch"

        anchors.top: parent.top
        anchors.topMargin: 12 * widgetScale
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
    }

    Image {
        id: signet

        anchors.left: parent.left
        anchors.leftMargin: horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: verticalMargin
        source: "../images/TavikSignet.png"
        transformOrigin: Item.BottomLeft
        scale: 0.2 * widgetScale
        smooth: true
        mipmap: true
    }

    TavikLabel {
        id: noticeLabel

        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        transformOrigin: Item.BottomLeft
        scale: widgetScale
        text: qsTr("© 2026 Tavik · Ferrowline demonstrator, licensed under the GNU GPL 3.0 · Licenses")
        color: "blue"
        font.underline: true
        font.pointSize: 8

        MouseArea {
            anchors.fill: parent
            onClicked: legalTextRoot.open()
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.PointingHandCursor
            visible: !appInfo.isWeb()
        }
    }

    // Above the page and the language switch: the first touch anywhere only asks for the
    // introduction.
    AttractScreen {
        objectName: "attractScreen"
        anchors.fill: parent
        visible: app.attractScreenShown
        onStarted: {
            console.info("Touched the attract screen: showing the introduction.");
            app.attractScreenShown = false;
        }
    }

    TextOverlay {
        id: legalTextRoot
        objectName: "legalTextRoot"

        property alias legalText: legalTextRoot.textItem

        function open() {
            visible = true;
            enabled = true;
            if (legalText.text === "")
                legalText.text = legalReader.readFile(Language.localized(":data/legal.html"));
        }

        function close() {
            enabled = false;
            visible = false;
        }

        visible: false
        enabled: false
        title: qsTr("Licenses")
        buttonText: qsTr("Close")
        panelWidth: 0.75 * app.referenceWidth
        panelHeight: 0.9 * app.referenceHeight
        textPointSize: 11
        onDismissed: close()

        FileReader {
            id: legalReader
        }
    }

    Loader {
        anchors.fill: parent
        active: Kiosk.idleResetSeconds > 0

        sourceComponent: IdleCountdown {
            // The overview with its introduction open is where a reset would lead anyway.
            needed: readOverviewText || legalTextRoot.visible
                    || pageLoader.source.toString() !== Qt.resolvedUrl("overview.qml").toString()
            onExpired: {
                legalTextRoot.close();
                readOverviewText = false;
                attractScreenShown = true;
                Language.code = Language.startCode;
                pageLoader.source = "";
                pageLoader.source = "overview.qml";
            }
        }
    }

    Shortcut {
        sequence: "Esc"
        onActivated: app.close()
    }

    Shortcut {
        sequence: "f"
        onActivated: {
            app.isFullscreen = !app.isFullscreen;
            if (app.isFullscreen)
                app.showFullScreen();
            else
                app.showNormal();
        }
    }

    Item {
        id: frame
        objectName: "frame"

        anchors.fill: parent

        Rectangle {
            id: tooltip
        objectName: "tooltip"

            property string text

            z: 1
            visible: false
            width: tooltipLabel.width + 8
            height: tooltipLabel.height + 6
            scale: widgetScale
            color: "white"
            border.color: "black"
            radius: 3

            TavikLabel {
                id: tooltipLabel

                anchors.centerIn: parent
                width: 350
                text: tooltip.text
                textFormat: Text.MarkdownText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pointSize: 12
            }
        }
    }
}
