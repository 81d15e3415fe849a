import QtQuick 2.15

// Foreground tiles laid along the route from 10 km before its start, so that they move and zoom
// exactly with the trains. Each tile keeps the image it drew when the scene was loaded.
Item {
    id: foregroundRoot

    // The scene whose mapping from kilometres to pixels the tiles follow.
    property Item scene

    readonly property real imageScale: 3
    readonly property real scaledImageWidth: imageScale * scene.imageWidth
    readonly property real imageWidthKM: imageScale * 0.240
    readonly property int maxImages: 100 / imageWidthKM
    readonly property real maxWidthKM: maxImages * imageWidthKM
    readonly property real tileWidth: scene.pixelLength(imageWidthKM)

    width: scaledImageWidth * maxImages
    height: tileWidth / (16 / 9)

    Repeater {
        model: foregroundRoot.maxImages

        Image {
            readonly property int imageNumber: Math.floor(Math.random() * 4 + 1)

            x: foregroundRoot.scene.pixelPosition(index * foregroundRoot.imageWidthKM)
               - foregroundRoot.scene.pixelLength(10)
            anchors.bottom: parent.bottom
            width: foregroundRoot.tileWidth
            height: foregroundRoot.height
            source: "../../images/parallax/Foreground-" + imageNumber + ".webp"
            fillMode: Image.PreserveAspectFit
            // No tile is drawn wider than the window: decoding at that width keeps every detail
            // and needs a fraction of the memory of the full picture.
            sourceSize.width: foregroundRoot.scene.imageWidth
            asynchronous: true
            mipmap: true
        }
    }
}
