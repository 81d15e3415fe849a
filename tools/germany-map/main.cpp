// Draws Germany in light grey with thin white lines where two states meet, in the normalised
// spherical Mercator projection of the overview map, its bounds exactly on the picture's edges.
// Also writes a state index (grey value = state number), so that tests can check positions
// against the states without the geodata.
#include "common/CommandLine.h"
#include "common/Painting.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// Picture size and bounds belong together: x and y are scaled separately, so changing one of these
// values alone stretches the map and shifts every position on it.
constexpr int imageWidth = 4313;
constexpr int imageHeight = 5865;
constexpr double northBound = 55.0583148;
constexpr double southBound = 47.2700983;
constexpr double westBound = 5.8663696;
constexpr double eastBound = 15.0415436;

// Land of a state, as opposed to its lakes, tidal flats and coastal waters.
constexpr int landOnly = 4;

const QColor landColour(0xC9, 0xCE, 0xD3);
// In picture pixels, centred on the outline, so 2.5 pixels fall on each side of it.
constexpr qreal borderWidth = 5.0;

// Maps -180 to 180 degrees onto 0 to 1, so the zero meridian lies at 0.5.
double projectedLongitude(double longitude) { return (longitude + 180.0) / 360.0; }

// The equator gives 0.5 and values shrink towards the north, which matches picture rows counted
// from the top. The formula diverges at the poles, so it suits only latitudes between them.
double projectedLatitude(double latitude)
{
    const double phi = qDegreesToRadians(latitude);
    return (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / M_PI) / 2.0;
}

// Scales linearly between the projected bounds: westBound gives x = 0, eastBound gives 4313, and
// the longitude halfway between them gives 2156.5. Latitude is linear only after projection, so
// the bounds are projected too.
QPointF toPixel(double longitude, double latitude)
{
    const double west = projectedLongitude(westBound);
    const double east = projectedLongitude(eastBound);
    const double north = projectedLatitude(northBound);
    const double south = projectedLatitude(southBound);
    return { (projectedLongitude(longitude) - west) / (east - west) * imageWidth,
        (projectedLatitude(latitude) - north) / (south - north) * imageHeight };
}

QJsonDocument readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());
    QJsonParseError error {};
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Only text that fails to parse ends here. Valid JSON whose top level is not an array passes,
    // gives readStates an empty list and fails at its count of states.
    if (document.isNull())
        throw std::runtime_error(
            "cannot parse " + path.toStdString() + ": " + error.errorString().toStdString());
    return document;
}

// Adds each ring as a closed subpath, holes included. A hole needs no special handling, because
// the path's odd-even fill leaves out points that lie inside both the outer ring and the hole.
// GeoJSON stores longitude before latitude.
void addPolygon(QPainterPath& path, const QJsonArray& rings)
{
    for (const QJsonValue& ring : rings) {
        QPolygonF polygon;
        for (const QJsonValue& point : ring.toArray()) {
            const QJsonArray lonLat = point.toArray();
            polygon << toPixel(lonLat.at(0).toDouble(), lonLat.at(1).toDouble());
        }
        path.addPolygon(polygon);
        path.closeSubpath();
    }
}

/** The land parts of every state, merged by state number, in pixels. */
std::map<int, QPainterPath> readStates(const QString& path)
{
    std::vector<QJsonObject> features;
    // The file is a list of features and feature collections.
    for (const QJsonValue& entry : readJson(path).array()) {
        const QJsonObject object = entry.toObject();
        if (object.value(QLatin1String("type")).toString() == QLatin1String("FeatureCollection"))
            for (const QJsonValue& feature : object.value(QLatin1String("features")).toArray())
                features.push_back(feature.toObject());
        else
            features.push_back(object);
    }
    std::map<int, QPainterPath> states;
    for (const QJsonObject& feature : features) {
        const QJsonObject properties = feature.value(QLatin1String("properties")).toObject();
        if (properties.value(QLatin1String("GF")).toInt() != landOnly)
            continue;
        // The key is text, so a leading zero drops out: "09" becomes 9. The number is later used
        // as a grey value in the index, where 0 is reserved for outside.
        const int number = properties.value(QLatin1String("AGS")).toString().toInt();
        // The first feature of a state creates an empty path here, and later features with the
        // same number add to it.
        QPainterPath& state = states[number];
        state.setFillRule(Qt::OddEvenFill);
        const QJsonObject geometry = feature.value(QLatin1String("geometry")).toObject();
        const QJsonArray coordinates = geometry.value(QLatin1String("coordinates")).toArray();
        // A MultiPolygon has one more level of nesting: a list of polygons, each a list of rings.
        // Otherwise the coordinates are the rings themselves.
        if (geometry.value(QLatin1String("type")).toString() == QLatin1String("MultiPolygon"))
            for (const QJsonValue& polygon : coordinates)
                addPolygon(state, polygon.toArray());
        else
            addPolygon(state, coordinates);
    }
    // Stops before anything is drawn if the input lacks a state or yields an extra number.
    if (states.size() != 16)
        throw std::runtime_error("expected 16 states, found " + std::to_string(states.size()));
    return states;
}

/** Every pixel's state number, 0 outside; pixel centres decide, so neighbours leave no gap. */
QImage drawIndex(const std::map<int, QPainterPath>& states)
{
    QImage index(imageWidth, imageHeight, QImage::Format_RGB32);
    index.fill(Qt::black);
    // Antialiasing stays off, since blended edges would produce false numbers: state 8 half
    // covering the black ground would read as 4.
    QPainter painter(&index);
    // The default pen would trace each outline in black, which stands for outside.
    painter.setPen(Qt::NoPen);
    for (const auto& [number, path] : states) {
        painter.setBrush(QColor(number, number, number));
        painter.drawPath(path);
    }
    painter.end();
    // All three channels are equal, so the grey value is the state number itself.
    return index.convertToFormat(QImage::Format_Grayscale8);
}

/** Coverage of the white lines: each state's outline, kept only over a neighbouring state. */
std::vector<uchar> drawBorders(const std::map<int, QPainterPath>& states, const QImage& index)
{
    std::vector<uchar> coverage(size_t(imageWidth) * imageHeight, 0);
    for (const auto& [number, path] : states) {
        // The scratch image covers just this state and its line. Clipping to the index keeps the
        // row pointers below inside both buffers.
        const QRect box = path.boundingRect()
                              .adjusted(-borderWidth, -borderWidth, borderWidth, borderWidth)
                              .toAlignedRect()
                              .intersected(index.rect());
        QImage stroke = tools::transparentCanvas(box.width(), box.height());
        QPainter painter(&stroke);
        tools::prepare(painter);
        // The path is in whole-picture pixels, so it is shifted to the corner of the scratch
        // image.
        painter.translate(-box.topLeft());
        painter.strokePath(
            path, QPen(Qt::white, borderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.end();
        for (int y = 0; y < box.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(stroke.constScanLine(y));
            // Inside this loop, states is a row of the index and hides the map parameter of the
            // same name.
            const uchar* states = index.constScanLine(box.top() + y) + box.left();
            uchar* out = coverage.data() + size_t(box.top() + y) * imageWidth + box.left();
            // Between states 8 and 9, the pass for 8 marks its half of the line on 9's land and
            // the pass for 9 the other half, giving the full width. Along a coast each pixel is
            // either 0 or the state's own number, so no line appears. Where outlines overlap, the
            // stronger coverage wins.
            for (int x = 0; x < box.width(); ++x) {
                // Half of the line on each side: this state's outline over its neighbours.
                if (states[x] != 0 && states[x] != number)
                    out[x] = std::max<uchar>(out[x], uchar(qAlpha(line[x])));
            }
        }
    }
    return coverage;
}

QImage drawMap(const std::map<int, QPainterPath>& states, const std::vector<uchar>& borders)
{
    QImage map = tools::transparentCanvas(imageWidth, imageHeight);
    QPainter painter(&map);
    tools::prepare(painter);
    // One fill of all states together, so that shared edges leave no antialiasing seam.
    QPainterPath land;
    // Odd-even also applies across states here, so an area covered by two of them would come out
    // transparent.
    land.setFillRule(Qt::OddEvenFill);
    for (const auto& entry : states)
        land.addPath(entry.second);
    painter.fillPath(land, landColour);
    painter.end();

    for (int y = 0; y < imageHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
        const uchar* white = borders.data() + size_t(y) * imageWidth;
        for (int x = 0; x < imageWidth; ++x) {
            if (white[x] == 0)
                continue;
            const int alpha = qAlpha(line[x]);
            // Colours are premultiplied, so white at this pixel's alpha equals alpha in every
            // channel, and each channel moves towards that instead of 255. With alpha 255, red 201
            // and coverage 128 the result is 201 + 54 * 128 / 255 = 228. Alpha is kept, so the
            // land's soft outer edge does not change.
            const auto mix
                = [&](int channel) { return channel + (alpha - channel) * white[x] / 255; };
            line[x] = qRgba(mix(qRed(line[x])), mix(qGreen(line[x])), mix(qBlue(line[x])), alpha);
        }
    }
    return map;
}

}

/** Usage: frw_germany_map <laender.geo.json> <map.webp> <state-index.png> */
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program name counts too, so this means exactly three paths.
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: frw_germany_map <laender.geo.json> <map.webp> <index.png>\n");
        return 2;
    }
    return tools::reportingErrors([&] {
        QElapsedTimer timer;
        timer.start();
        const auto states = readStates(arguments.at(1));
        // Needed before the borders, which look up in it whose land each pixel is.
        const QImage index = drawIndex(states);
        tools::save(drawMap(states, drawBorders(states, index)), arguments.at(2), 85);
        // Give this a lossless format such as PNG: the exact grey values are the state numbers,
        // whereas the map above tolerates lossy WebP.
        tools::save(index, arguments.at(3));
        std::printf("germany map: %.1f s\n", timer.elapsed() / 1000.0);
        return 0;
    });
}
