import QtQuick 2.15
import QtQuick.Window 2.15
import App 1.0
import IO 1.0
import "theme"
import "components"
import "navigation"

Window {
    id: app

    property bool isFullscreen: false

    // Full screen or maximised, as the command line asks; the idle reset returns to it too.
    function showAsStarted() {
        isFullscreen = Kiosk.fullScreen;
        if (isFullscreen)
            showFullScreen();
        else
            showMaximized();
    }

    title: qsTr("Ferrowline (FRW) \u2013 Slip Coaching and Virtual Coupling Demonstrator")
    color: WindowGround.clearColor
    // Laid out at the size it is shown at and first shown maximised or full screen, never as a
    // normal window first: no frame is drawn at another size and the map's picture is decoded once.
    // Sized once, not bound: a language switch evaluates every binding again, and sizing a
    // maximised window anew asks Windows for more than it gives.
    Component.onCompleted: {
        Kiosk.sizeForStart(app);
        showAsStarted();
    }

    Binding {
        target: Metrics
        property: "windowWidth"
        value: app.width
    }

    Binding {
        target: Metrics
        property: "windowHeight"
        value: app.height
    }

    Loader {
        id: pageLoader

        objectName: "pageLoader"
        anchors.fill: parent
        clip: true
        source: Navigator.pageSource

        // Followed, not bound, so that a page put in by hand does not cut the loader off.
        Connections {
            function onPageSourceChanged() {
                pageLoader.source = Navigator.pageSource;
            }

            target: Navigator
        }

    }

    // Above every page, in the top-right corner that no page fills, and above the licences too,
    // which follow the switch.
    LanguageSwitch {
        id: languageSwitch

        objectName: "languageSwitch"
        z: 1
        anchors.top: parent.top
        anchors.topMargin: Metrics.languageSwitchTop
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
    }

    // The window's first frame draws a copy decoded at the size drawn, outside the scene graph's
    // atlas; the frame after it the picture itself with mipmaps. Building those makes the software
    // renderer compile its mipmap path, which took half the first frame, and must not fall into
    // the first page a visitor opens with mipmaps.
    Image {
        id: signet

        readonly property size pictureSize: Qt.size(448, 370)
        property bool mipmapped: false

        anchors.left: parent.left
        anchors.leftMargin: Metrics.horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.verticalMargin
        width: pictureSize.width
        height: pictureSize.height
        source: mipmapped ? "../images/TavikSignet.png" : "image://own/images/TavikSignet.png"
        sourceSize: mipmapped ? pictureSize : Qt.size(Math.ceil(pictureSize.width * scale), Math.ceil(pictureSize.height * scale))
        transformOrigin: Item.BottomLeft
        scale: Metrics.signetScale * Metrics.widgetScale
        smooth: true
        mipmap: mipmapped

        Connections {
            function onFrameSwapped() {
                signet.mipmapped = true;
            }

            target: app
            enabled: !signet.mipmapped
        }

    }

    TavikLabel {
        id: noticeLabel

        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        transformOrigin: Item.BottomLeft
        scale: Metrics.widgetScale
        text: qsTr("© 2026 Tavik · Ferrowline demonstrator, licensed under the GNU GPL 3.0 · Licences")
        color: "blue"
        font.underline: true
        font.pointSize: 9

        // Pages end in meadow or map: the link keeps a light ground of its own.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -1
            z: -1
            radius: 2
            color: TavikTheme.backgroundWhite
            opacity: 0.85
        }

        MouseArea {
            anchors.fill: parent
            onClicked: legalTextRoot.open()
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.PointingHandCursor
            visible: !Platform.isWeb
        }

    }

    // Above the page and the language switch: the first touch anywhere only asks for the
    // introduction.
    AttractScreen {
        objectName: "attractScreen"
        anchors.fill: parent
        visible: Navigator.attractScreenShown
        onStarted: {
            console.info("Touched the attract screen: showing the introduction.");
            Navigator.attractScreenShown = false;
        }
    }

    TextOverlay {
        id: legalTextRoot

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

        objectName: "legalTextRoot"
        visible: false
        enabled: false
        title: qsTr("Licences")
        buttonText: qsTr("Close")
        panelWidth: 0.75 * Metrics.referenceWidth
        panelHeight: 0.9 * Metrics.referenceHeight
        textPointSize: 11
        onDismissed: close()

        FileReader {
            id: legalReader
        }

        // Kept once read, until the language changes; an open page is read again at once.
        Connections {
            function onCodeChanged() {
                legalTextRoot.legalText.text = "";
                if (legalTextRoot.visible)
                    legalTextRoot.open();

            }

            target: Language
        }

    }

    Loader {
        anchors.fill: parent
        active: Kiosk.idleResetSeconds > 0

        sourceComponent: IdleCountdown {
            // The overview with its introduction open is where a reset would lead anyway.
            needed: Navigator.overviewTextRead || legalTextRoot.visible || Navigator.pageId !== Navigator.list.start
            onExpired: {
                legalTextRoot.close();
                Language.code = Language.startCode;
                Navigator.reset();
                showAsStarted();
            }
        }

    }

    // Locked down, the window stays full screen and only an operator's long press of Esc ends it.
    Shortcut {
        sequence: "Esc"
        enabled: !Kiosk.lockedDown
        onActivated: app.close()
    }

    Shortcut {
        sequence: "f"
        enabled: !Kiosk.lockedDown
        onActivated: {
            app.isFullscreen = !app.isFullscreen;
            if (app.isFullscreen) {
                app.showFullScreen();
            } else {
                app.showNormal();
                app.width = 1280;
                app.height = 720;
            }
        }
    }

    Item {
        id: frame

        objectName: "frame"
        anchors.fill: parent

        Tooltip {
            objectName: "tooltip"
            z: 1
        }

    }

}
