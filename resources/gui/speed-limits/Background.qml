import QtQuick 2.15

// A strip of five backdrops, one window wide each, drifting slowly with the route.
Item {
    id: backgroundRoot

    // The scene whose window size and mapping the strip follows.
    property Item scene

    width: 5 * scene.imageWidth
    height: scene.imageHeight
    x: scene.pixelPosition(36) / 20 - width / 2

    Row {
        anchors.bottom: parent.bottom

        Repeater {
            model: 5

            Image {
                anchors.bottom: parent.bottom
                width: backgroundRoot.scene.imageWidth
                height: backgroundRoot.height
                // Drawn once: a binding would draw again whenever the engine refreshes bindings.
                Component.onCompleted: source = "image://webp/images/parallax/Background-" + Math.floor(Math.random() * 4 + 1) + ".webp"
                fillMode: Image.PreserveAspectFit
                verticalAlignment: Image.AlignBottom
                sourceSize.width: Math.ceil(width)
                sourceSize.height: Math.ceil(height)
                // Drawn at its decoded size: smaller levels would never be sampled.
                asynchronous: true
            }

        }

    }

}
