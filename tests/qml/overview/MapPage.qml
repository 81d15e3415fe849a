import QtQuick 2.15
import "qrc:/gui/overview"

// The map over a handful of hand-placed symbols: two junctions on one line, a station labelled on
// each side, an unlabelled one, and two wagons.
Item {
    readonly property alias map: overviewMap

    QtObject {
        id: fixtureModel

        property ListModel nodes
        property ListModel tracks
        property ListModel stations
        property ListModel trains

        nodes: ListModel {
            ListElement {
                latitude: 50.1065
                longitude: 8.6639
                uid: "Frankfurt"
            }

            ListElement {
                latitude: 51.3132
                longitude: 9.4462
                uid: "Kassel"
            }

        }

        tracks: ListModel {
            ListElement {
                startLat: 50.1065
                startLon: 8.6639
                endLat: 51.3132
                endLon: 9.4462
                length: 1.2
            }

        }

        stations: ListModel {
            ListElement {
                latitude: 50.1065
                longitude: 8.6639
                name: "Frankfurt"
                displayName: true
                showLeft: true
            }

            ListElement {
                latitude: 51.3132
                longitude: 9.4462
                name: "Kassel"
                displayName: true
                showLeft: false
            }

            ListElement {
                latitude: 50.5547
                longitude: 9.6841
                name: "Fulda"
                displayName: false
                showLeft: false
            }

        }

        trains: ListModel {
            ListElement {
                trainId: "ICE 1"
                lat: 50.7
                lon: 9.05
            }

            ListElement {
                trainId: "ICE 1"
                lat: 0
                lon: 0
            }

        }

    }

    OverviewMap {
        id: overviewMap

        anchors.fill: parent
        overviewModel: fixtureModel
    }

}
