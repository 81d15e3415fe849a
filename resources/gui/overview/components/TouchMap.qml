import QtQuick 2.15

// A map that pans by dragging and zooms by pinching or the mouse wheel between one and eight
// times its size; a double click brings it back to the whole view.
Flickable {
    id: touchMapRoot

    property real mapWidth
    property real mapHeight
    readonly property real minZoom: 1
    readonly property real maxZoom: 8
    property real currentZoom: 1
    default property alias mapData: mapContent.data

    function clampedWidth(width) {
        return Math.min(Math.max(width, minZoom * mapWidth), maxZoom * mapWidth);
    }

    function clampedHeight(height) {
        return Math.min(Math.max(height, minZoom * mapHeight), maxZoom * mapHeight);
    }

    function updateZoom() {
        currentZoom = contentWidth / mapWidth;
    }

    function zoomBy(factor, centre) {
        resizeContent(clampedWidth(contentWidth * factor), clampedHeight(contentHeight * factor), centre);
        returnToBounds();
        updateZoom();
    }

    function resetZoom() {
        contentWidth = mapWidth;
        contentHeight = mapHeight;
        contentX = 0;
        contentY = 0;
        currentZoom = 1;
    }

    // The page can change its size (the window is maximised after the first page is built);
    // the map keeps its zoom and grows with it.
    function followMapSize() {
        contentWidth = currentZoom * mapWidth;
        contentHeight = currentZoom * mapHeight;
        returnToBounds();
    }

    anchors.fill: parent
    onMapWidthChanged: followMapSize()
    onMapHeightChanged: followMapSize()
    Component.onCompleted: followMapSize()

    PinchArea {
        id: pinchArea

        property real initialWidth
        property real initialHeight

        width: Math.max(touchMapRoot.contentWidth, touchMapRoot.width)
        height: Math.max(touchMapRoot.contentHeight, touchMapRoot.height)
        onPinchStarted: {
            initialWidth = touchMapRoot.contentWidth;
            initialHeight = touchMapRoot.contentHeight;
        }
        onPinchUpdated: {
            touchMapRoot.contentX += pinch.previousCenter.x - pinch.center.x;
            touchMapRoot.contentY += pinch.previousCenter.y - pinch.center.y;
            const zoomedWidth = touchMapRoot.clampedWidth(initialWidth * pinch.scale);
            const zoomedHeight = touchMapRoot.clampedHeight(initialHeight * pinch.scale);
            touchMapRoot.resizeContent(zoomedWidth, zoomedHeight, pinch.center);
            touchMapRoot.updateZoom();
        }
        onPinchFinished: touchMapRoot.returnToBounds()

        Item {
            id: mapContent

            width: touchMapRoot.contentWidth
            height: touchMapRoot.contentHeight
        }

        MouseArea {
            objectName: "zoomArea"
            anchors.fill: parent
            cursorShape: Qt.CrossCursor
            onDoubleClicked: touchMapRoot.resetZoom()
            onWheel: {
                const factor = wheel.angleDelta.y < 0 ? 0.5 : wheel.angleDelta.y > 0 ? 2 : 1;
                touchMapRoot.zoomBy(factor, Qt.point(wheel.x, wheel.y));
            }
        }

    }

}
