import QtQuick 2.15

// One picture of the top-down map at the drawn tile size. All tiles of a picture ask for the same
// decoded size, so the image cache decodes each picture once and every tile shares it.
Image {
    property real decodeScale: 1

    asynchronous: true
    mipmap: true
    smooth: true
    sourceSize.width: Math.ceil(width * decodeScale)
    sourceSize.height: Math.ceil(height * decodeScale)
}
