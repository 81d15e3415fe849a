import QtQuick 2.15
import QtQuick.Controls 2.15
import "components"
import "map-bounds.js" as MapBounds

// Germany with the network and the replayed wagons drawn at their geographic positions. The
// picture is drawn in normalised spherical Mercator with its edges on the four bounds below.
Item {
    id: overviewMapRoot

    // The replay whose nodes, tracks, stations and trains are drawn.
    property QtObject overviewModel
    readonly property alias touchMap: touchMap
    // The full picture's own size in pixels; its quarter-size copy has the same shape.
    readonly property size pictureSize: Qt.size(4313, 5865)
    readonly property real mapHorizontalMargin: (mapImage.width - mapImage.paintedWidth) / 2
    readonly property real mapVerticalMargin: (mapImage.height - mapImage.paintedHeight) / 2
    readonly property real northernBound: projectedLatitude(MapBounds.NORTH)
    readonly property real southernBound: projectedLatitude(MapBounds.SOUTH)
    readonly property real westernBound: projectedLongitude(MapBounds.WEST)
    readonly property real easternBound: projectedLongitude(MapBounds.EAST)
    readonly property real longitudeSize: easternBound - westernBound
    // Negative: the projected value falls towards the north.
    readonly property real latitudeSize: northernBound - southernBound

    // The wagons catch up with the replay ten times a second, each once it has gone half a pixel:
    // at the replay's own speed a wagon creeps about a pixel a second, and the map need not be
    // drawn for less.
    signal wagonRefresh()

    function projectedLongitude(longitude) {
        return (longitude + 180) / 360;
    }

    function projectedLatitude(latitude) {
        const phi = latitude * Math.PI / 180;
        return (1 - Math.log(Math.tan(phi) + 1 / Math.cos(phi)) / Math.PI) / 2;
    }

    // Both relative to the painted picture's top-left corner.
    function xFromLong(longitude) {
        return (projectedLongitude(longitude) - westernBound) / longitudeSize * mapImage.paintedWidth;
    }

    function yFromLat(latitude) {
        const fromSouth = (projectedLatitude(latitude) - southernBound) / latitudeSize;
        return mapImage.paintedHeight - fromSouth * mapImage.paintedHeight;
    }

    Timer {
        interval: 100
        running: true
        repeat: true
        onTriggered: overviewMapRoot.wagonRefresh()
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: mapImage.status !== Image.Ready
    }

    TouchMap {
        id: touchMap

        mapWidth: overviewMapRoot.width
        mapHeight: overviewMapRoot.height
        visible: mapImage.status === Image.Ready

        Image {
            id: mapImage

            anchors.fill: parent
            // Decoded once at its size at zoom 1 and kept for the process, and shown in the frame
            // the page first appears in: the program has it decoded at the window's size before the
            // map asks. A rebuilt overview draws it at once; the tiles below add the detail of
            // larger zooms. Taken from the quarter-size copy, since the full picture takes far
            // longer to decode. Asked for only once the page has its size, since a missing
            // dimension means full size.
            source: touchMap.mapWidth > 0 && touchMap.mapHeight > 0 ? "image://kept/images/germany-grey-quarter.webp" : ""
            sourceSize.width: Math.ceil(touchMap.mapWidth)
            sourceSize.height: Math.ceil(touchMap.mapHeight)
            fillMode: Image.PreserveAspectFit
            asynchronous: false
            cache: true
            // Never drawn smaller than decoded (the zoom starts at 1), so no mipmaps.
            smooth: true
        }

        Item {
            id: paintedMap

            anchors.fill: mapImage
            anchors.leftMargin: overviewMapRoot.mapHorizontalMargin
            anchors.rightMargin: overviewMapRoot.mapHorizontalMargin
            anchors.topMargin: overviewMapRoot.mapVerticalMargin
            anchors.bottomMargin: overviewMapRoot.mapVerticalMargin

            MapTiles {
                readonly property real widthFit: touchMap.mapWidth / pictureSize.width
                readonly property real heightFit: touchMap.mapHeight / pictureSize.height
                readonly property real fit: Math.min(widthFit, heightFit)
                // The window's part of the map, in the painted map's coordinates.
                readonly property real viewX: touchMap.contentX - paintedMap.x
                readonly property real viewY: touchMap.contentY - paintedMap.y

                anchors.fill: parent
                picture: "images/germany-grey.webp"
                pictureSize: overviewMapRoot.pictureSize
                baseSize: Qt.size(fit * pictureSize.width, fit * pictureSize.height)
                view: Qt.rect(viewX, viewY, touchMap.width, touchMap.height)
            }

            ListView {
                anchors.fill: parent
                interactive: false
                model: overviewModel.nodes

                delegate: Node {
                    map: overviewMapRoot
                    latitude: model.latitude
                    longitude: model.longitude
                    uid: model.uid
                }

            }

            ListView {
                anchors.fill: parent
                interactive: false
                model: overviewModel.tracks

                delegate: Track {
                    xStart: overviewMapRoot.xFromLong(model.startLon)
                    yStart: overviewMapRoot.yFromLat(model.startLat)
                    xEnd: overviewMapRoot.xFromLong(model.endLon)
                    yEnd: overviewMapRoot.yFromLat(model.endLat)
                    length: model.length
                }

            }

            ListView {
                anchors.fill: parent
                interactive: false
                model: overviewModel.stations

                delegate: Station {
                    map: overviewMapRoot
                    latitude: model.latitude
                    longitude: model.longitude
                    name: model.name
                    displayName: model.displayName
                    showLeft: model.showLeft
                }

            }

            ListView {
                anchors.fill: parent
                interactive: false
                model: overviewModel.trains

                delegate: Train {
                    map: overviewMapRoot
                    latitude: model.lat
                    longitude: model.lon
                    trainId: model.trainId
                }

            }

        }

    }

}
