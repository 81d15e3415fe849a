// The scenes' picture providers: decoded sizes, scaled and clipped decodes against Qt's own decode
// of the same picture, errors, one decode shared by simultaneous requests, responses that go
// before their pictures arrive, the kept pictures that synchronous scenes ask for, and the pictures
// drawn from a texture of their own.
#include "LogCapture.h"
#include "PictureDifference.h"

#include "frw/images/KeptPictureProvider.h"
#include "frw/images/OwnTextureProvider.h"
#include "frw/images/WebpImageProvider.h"
#include "frw/startup/MessageHandler.h"

#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QtTest>

#include <memory>
#include <vector>

using frw::images::KeptPictureProvider;
using frw::images::OwnTextureProvider;
using frw::images::WebpImageProvider;
using frw::test::meanDifference;

namespace {

// What one response came to, copied out so that it can be examined after the response itself is
// deleted. A null image stands for a response that gave no texture factory.
struct Answer {
    QImage image;
    QString error;
};

/** Requests a picture and waits for the answer, which arrives from a decoding thread. */
std::vector<Answer> request(
    WebpImageProvider& provider, const QString& id, const QSize& size, int times = 1)
{
    // The vector owns the responses, so they are deleted on every way out, the timeout included.
    // Locals are destroyed in reverse order: context goes first and takes the connections and
    // queued calls with it, so no late signal can count into a finished that no longer exists.
    std::vector<std::unique_ptr<QQuickImageResponse>> responses;
    int finished = 0;
    QObject context;
    for (int i = 0; i < times; ++i) {
        // All requests go out before the event loop runs again. With times = 8 the provider
        // therefore gets eight requests in a row before any answer is counted.
        responses.emplace_back(provider.requestImageResponse(id, size));
        // The signal may come from a decoding thread. Queued to context, which lives in the test's
        // thread, the count goes up only while qWaitFor processes events, so a plain int needs no
        // lock.
        QObject::connect(
            responses.back().get(), &QQuickImageResponse::finished, &context,
            [&finished] { ++finished; }, Qt::QueuedConnection);
    }
    // After 20 seconds without all the answers the result is empty. Callers therefore compare the
    // number of answers before they call front().
    if (!QTest::qWaitFor([&finished, times] { return finished == times; }, 20000))
        return {};
    std::vector<Answer> answers;
    for (const auto& response : responses) {
        // textureFactory() hands its caller a new factory to delete, hence the unique_ptr. The
        // QImage shares its pixels when copied, so its cacheKey() still tells later whether two
        // answers came from one decode.
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        answers.push_back({ factory ? factory->image() : QImage(), response->errorString() });
    }
    return answers;
}

} // namespace

class WebpImageProviderTest : public QObject {
    Q_OBJECT

private slots:
    void decodesAtTheDrawnSize_data();
    void decodesAtTheDrawnSize();
    void looksLikeQtsOwnDecode_data();
    void looksLikeQtsOwnDecode();
    void reducedCopyLooksLikeItsPicture_data();
    void reducedCopyLooksLikeItsPicture();
    void unreadablePictureGivesAnErrorAndOneCriticalLine_data();
    void unreadablePictureGivesAnErrorAndOneCriticalLine();
    void simultaneousRequestsShareOneDecode();
    void responsesDeletedBeforeTheirPicturesArrive_data();
    void responsesDeletedBeforeTheirPicturesArrive();
    void keptPictureIsDecodedOncePerSize();
    void unreadableKeptPictureIsReportedByEachRequest();
    void ownTexturePictureIsDecodedAtTheDrawnSize_data();
    void ownTexturePictureIsDecodedAtTheDrawnSize();
    void unreadableOwnTexturePictureGivesNoTextureAndOneCriticalLine_data();
    void unreadableOwnTexturePictureGivesNoTextureAndOneCriticalLine();
};

// The rows fix the size rule: a side that is zero or negative follows from the other by the aspect
// ratio, a full size is a box to fit into, and the result is never larger than the picture or its
// clip.
void WebpImageProviderTest::decodesAtTheDrawnSize_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("decoded");
    QTest::addColumn<bool>("alpha");

    const QString car = QStringLiteral("images/top-down/E4-Mittelwagen.webp");
    const QString tile = QStringLiteral("images/top-down/E1-Hintergrund-TV-1.webp");
    const QString map = QStringLiteral("images/germany-grey.webp");
    QTest::newRow("no size asked: the picture's own") << car << QSize() << QSize(848, 178) << true;
    QTest::newRow("tile at 0.15 of 1920 x 1080")
        << tile << QSize(288, 162) << QSize(288, 162) << false;
    // The tile is 3840 x 2160, as the row for the oversized request shows, so a width of 1920
    // halves it and the height becomes 1080.
    QTest::newRow("width only, height follows")
        << tile << QSize(1920, -1) << QSize(1920, 1080) << false;
    QTest::newRow("height only, width follows")
        << map << QSize(0, 1080) << QSize(794, 1080) << true;
    // The height is the limiting side of this box, so the result equals that of the row above,
    // which gives the height alone.
    QTest::newRow("fitted, aspect ratio kept")
        << map << QSize(1920, 1080) << QSize(794, 1080) << true;
    QTest::newRow("never larger than the picture")
        << tile << QSize(7680, 4320) << QSize(3840, 2160) << false;
    QTest::newRow("clip at its own size")
        << map + QStringLiteral("?clip=1078,1466,539,733") << QSize() << QSize(539, 733) << true;
    // Half of 539 x 733 is 269.5 x 366.5; the request rounds both sides up, and the answer must
    // have exactly that size.
    QTest::newRow("clip scaled down") << map + QStringLiteral("?clip=1078,1466,539,733")
                                      << QSize(270, 367) << QSize(270, 367) << true;
    // The limit is the clip, not the whole map: 795 x 1080 would fit into the map but exceeds the
    // 539 x 733 cut out of it.
    QTest::newRow("clip never scaled up")
        << map + QStringLiteral("?clip=0,0,539,733") << QSize(795, 1080) << QSize(539, 733) << true;
    // The id is percent-encoded like a URL path, so %20 has to be turned back into a space before
    // the file is looked up. The track tile in the next table has a plain space in its id, and
    // both forms must work.
    QTest::newRow("file name with a space")
        << QStringLiteral("images/top-down/E2-Doppelschiene%20TV.webp") << QSize(192, 108)
        << QSize(192, 108) << true;
}

void WebpImageProviderTest::decodesAtTheDrawnSize()
{
    QFETCH(QString, id);
    QFETCH(QSize, requested);
    QFETCH(QSize, decoded);
    QFETCH(bool, alpha);
    WebpImageProvider provider;
    const auto answers = request(provider, id, requested);
    QCOMPARE(answers.size(), std::size_t(1));
    // Compared before the size, so that a failed decode is reported with its reason and not just
    // as a wrong size.
    QCOMPARE(answers.front().error, QString());
    QCOMPARE(answers.front().image.size(), decoded);
    QCOMPARE(answers.front().image.hasAlphaChannel(), alpha);
}

void WebpImageProviderTest::looksLikeQtsOwnDecode_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("tolerance");

    const QString map = QStringLiteral("images/germany-grey.webp");
    QTest::newRow("opaque tile, whole, halved")
        << QStringLiteral("images/parallax/Background-3.webp") << QRect() << QSize(1920, 1080)
        << 2.0;
    QTest::newRow("transparent track tile at 0.15")
        << QStringLiteral("images/top-down/E2-Weiche 2zu1-TopView.webp") << QRect()
        << QSize(576, 324) << 2.0;
    QTest::newRow("car at a quarter") << QStringLiteral("images/top-down/E3-Triebwagen rechts.webp")
                                      << QRect() << QSize(212, 45) << 2.0;
    QTest::newRow("map, whole, fitted") << map << QRect() << QSize(794, 1080) << 2.0;
    QTest::newRow("map, clip at its own size")
        << map << QRect(2156, 2932, 539, 733) << QSize() << 2.0;
    QTest::newRow("map, clip halved")
        << map << QRect(1078, 1466, 1078, 1466) << QSize(539, 733) << 2.0;
    // Served from the reduced copies made at build time: the same part at the same size.
    const QString grass = QStringLiteral("images/top-down/E1-Hintergrund-TV-1.webp");
    const QString switchTrack = QStringLiteral("images/top-down/E2-Weiche 1zu2-TopView.webp");
    QTest::newRow("grass at the strip's size, from the quarter")
        << grass << QRect() << QSize(807, 454) << 2.0;
    QTest::newRow("grass at Coupling's size, from the eighth")
        << grass << QRect() << QSize(288, 162) << 2.0;
    QTest::newRow("track band at the close-up's size, from the quarter")
        << switchTrack << QRect(0, 944, 3840, 400) << QSize(679, 71) << 3.0;
    QTest::newRow("track band off the quarter's rows, from the half")
        << switchTrack << QRect(0, 940, 3840, 404) << QSize(807, 85) << 2.0;
    QTest::newRow("foreground band at 1600 x 900, from the half")
        << QStringLiteral("images/parallax/Foreground-1.webp") << QRect(0, 848, 3840, 1312)
        << QSize(1600, 547) << 2.0;
}

// libwebp's scaler averages areas as Qt's smooth scaling does, but rounds differently: a mean
// difference per channel of 2 (out of 255) or less is resampling, more is a wrong picture or part.
// Sleepers at the limit of a track band's resolution, resampled twice from a copy, fall in another
// phase: up to 3 there.
void WebpImageProviderTest::looksLikeQtsOwnDecode()
{
    QFETCH(QString, path);
    QFETCH(QRect, clip);
    QFETCH(QSize, size);
    QFETCH(double, tolerance);
    QString id = path;
    if (!clip.isNull())
        id += QStringLiteral("?clip=%1,%2,%3,%4")
                  .arg(clip.x())
                  .arg(clip.y())
                  .arg(clip.width())
                  .arg(clip.height());
    WebpImageProvider provider;
    const auto answers = request(provider, id, size);
    QCOMPARE(answers.size(), std::size_t(1));
    const QImage decoded = answers.front().image;

    QImage reference(QStringLiteral(":/") + path);
    QVERIFY(!reference.isNull());
    if (!clip.isNull())
        reference = reference.copy(clip);
    if (size.isValid())
        reference = reference.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(decoded.size(), reference.size());
    const double difference = meanDifference(decoded, reference);
    QVERIFY2(difference <= tolerance, qPrintable(QString::number(difference)));
}

// The widths follow from the copy's 1078 x 1466: 1440 * 1078 / 1466 = 1058.9 gives 1059, and 900 *
// 1078 / 1466 = 661.8 gives 662. No row exceeds the copy, since the provider never enlarges and
// the two pictures would then differ in size.
void WebpImageProviderTest::reducedCopyLooksLikeItsPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("copy at its own size") << QSize(1078, 1466);
    QTest::newRow("map at zoom 1 of 1920 x 1080") << QSize(794, 1080);
    QTest::newRow("map at zoom 1 of 2560 x 1440") << QSize(1059, 1440);
    QTest::newRow("map at zoom 1 of 1600 x 900") << QSize(662, 900);
}

// The map's zoom 1 is drawn from the copy made at build time: it must decode to the size the full
// picture would and look like it, within the resampling tolerance above.
void WebpImageProviderTest::reducedCopyLooksLikeItsPicture()
{
    QFETCH(QSize, size);
    WebpImageProvider provider;
    const auto copy = request(provider, QStringLiteral("images/germany-grey-quarter.webp"), size);
    const auto full = request(provider, QStringLiteral("images/germany-grey.webp"), size);
    QCOMPARE(copy.size(), std::size_t(1));
    QCOMPARE(full.size(), std::size_t(1));
    QCOMPARE(copy.front().image.size(), full.front().image.size());

    // The reference comes from the full map, so the difference measured covers both reductions,
    // the one made at build time and the one made while decoding.
    const QImage reference
        = QImage(QStringLiteral(":/images/germany-grey.webp"))
              .scaled(copy.front().image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(copy.front().image, reference);
    QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
}

// The root is put directly before the id, so it ends in a slash. Each line is the complete log
// text expected, with the level mark in front.
void WebpImageProviderTest::unreadablePictureGivesAnErrorAndOneCriticalLine_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("line");

    const QString data = QStringLiteral(FRW_TEST_DATA "/");
    QTest::newRow("not in the bundle")
        << QStringLiteral(":/") << QStringLiteral("images/missing.webp")
        << QStringLiteral("[C] Can't open resource file: :/images/missing.webp");
    QTest::newRow("cut short") << data << QStringLiteral("truncated.webp")
                               << QStringLiteral("[C] Can't decode picture: %1truncated.webp "
                                                 "(broken WebP picture)")
                                      .arg(data);
    QTest::newRow("not a WebP picture")
        << data << QStringLiteral("not-a-picture.webp")
        << QStringLiteral("[C] Can't decode picture: %1not-a-picture.webp (not a WebP picture)")
               .arg(data);
    // The left edge at 4000 lies beyond the map's width. The message names the file without the
    // clip part of the id.
    QTest::newRow("clip outside the picture")
        << QStringLiteral(":/") << QStringLiteral("images/germany-grey.webp?clip=4000,0,539,733")
        << QStringLiteral("[C] Can't decode picture: :/images/germany-grey.webp (clip outside "
                          "the picture)");
}

void WebpImageProviderTest::unreadablePictureGivesAnErrorAndOneCriticalLine()
{
    QFETCH(QString, root);
    QFETCH(QString, id);
    QFETCH(QString, line);
    LogCapture log;
    WebpImageProvider provider(root);
    const auto answers = request(provider, id, QSize(100, 100));
    QCOMPARE(answers.size(), std::size_t(1));
    QVERIFY(answers.front().image.isNull());
    // The response carries the logged text without its level mark: mid(4) drops the four
    // characters of "[C] ".
    QCOMPARE(answers.front().error, line.mid(4));
    // The whole list is compared, so a second line about the same failure is as wrong as none.
    QCOMPARE(log.lines(), std::vector<std::string> { line.toStdString() });
}

void WebpImageProviderTest::simultaneousRequestsShareOneDecode()
{
    WebpImageProvider provider;
    const auto answers = request(
        provider, QStringLiteral("images/top-down/E1-Hintergrund-TV-2.webp"), QSize(960, 540), 8);
    QCOMPARE(answers.size(), std::size_t(8));
    for (const Answer& answer : answers) {
        QCOMPARE(answer.image.size(), QSize(960, 540));
        // QImages have equal cache keys only while they share the same pixel data. Two decodes of
        // one file would give equal pixels but different keys, so equal keys prove a single
        // decode.
        QCOMPARE(answer.image.cacheKey(), answers.front().image.cacheKey());
    }
}

void WebpImageProviderTest::responsesDeletedBeforeTheirPicturesArrive_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("times");

    const QStringList pictures = { QStringLiteral("images/germany-grey.webp"),
        QStringLiteral("images/top-down/E1-Hintergrund-TV-1.webp"),
        QStringLiteral("images/top-down/E1-Hintergrund-TV-2.webp"),
        QStringLiteral("images/parallax/Background-3.webp"),
        QStringLiteral("images/parallax/Foreground-3.webp"),
        QStringLiteral("images/top-down/E4-Mittelwagen.webp") };
    QTest::newRow("one request") << QStringList { pictures.at(0) } << 1;
    QTest::newRow("a burst for one picture") << QStringList { pictures.at(1) } << 20;
    QTest::newRow("bursts for several pictures") << pictures << 10;
}

// The engine deletes the response of an Image that goes away, whether or not its picture has come:
// a picture that arrives afterwards must go nowhere, without a crash and without a warning.
void WebpImageProviderTest::responsesDeletedBeforeTheirPicturesArrive()
{
    QFETCH(QStringList, ids);
    QFETCH(int, times);
    LogCapture log;
    const QtMessageHandler previous = qInstallMessageHandler(frw::startup::handleMessage);
    {
        WebpImageProvider provider;
        // Full size, so that the decodes are still running when their responses go.
        const QSize size;
        std::vector<QQuickImageResponse*> responses;
        for (int i = 0; i < times; ++i) {
            for (const QString& id : ids)
                responses.push_back(provider.requestImageResponse(id, size));
        }
        // As the engine cancels a job: the response is told, then deleted later in its thread.
        for (QQuickImageResponse* response : responses) {
            response->cancel();
            response->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The provider has waited for its decodes; whatever they sent on is delivered now.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(previous);
    QCOMPARE(log.lines(), std::vector<std::string>());
}

// Asked for ahead or not, every request of a picture at one size gets the same copy, and another
// size is decoded at that size; only the size last asked for is kept, so that a window resized by
// hand does not keep a copy of every size it passed through.
void WebpImageProviderTest::keptPictureIsDecodedOncePerSize()
{
    KeptPictureProvider provider;
    const QString id = QStringLiteral("images/germany-grey-quarter.webp");
    provider.prefetch(id, QSize(1600, 900));
    QSize size;
    const QImage ahead = provider.requestImage(id, &size, QSize(1600, 900));
    QCOMPARE(ahead.size(), QSize(662, 900));
    QCOMPARE(size, ahead.size());
    QCOMPARE(provider.requestImage(id, &size, QSize(1600, 900)).cacheKey(), ahead.cacheKey());
    const QImage smaller = provider.requestImage(id, &size, QSize(800, 450));
    QCOMPARE(smaller.size(), QSize(331, 450));
    QCOMPARE(provider.requestImage(id, &size, QSize(800, 450)).cacheKey(), smaller.cacheKey());
    QVERIFY(provider.requestImage(id, &size, QSize(1600, 900)).cacheKey() != ahead.cacheKey());
}

// Asking ahead for a picture that cannot be read says nothing; every request gets a null image and
// one critical line, since a failure is not kept.
void WebpImageProviderTest::unreadableKeptPictureIsReportedByEachRequest()
{
    LogCapture log;
    KeptPictureProvider provider;
    const QString id = QStringLiteral("images/missing.webp");
    provider.prefetch(id, QSize(100, 100));
    QSize size;
    QVERIFY(provider.requestImage(id, &size, QSize(100, 100)).isNull());
    QVERIFY(provider.requestImage(id, &size, QSize(100, 100)).isNull());
    const std::string line = "[C] Can't open resource file: :/images/missing.webp";
    QCOMPARE(log.lines(), std::vector<std::string>(2, line));
}

void WebpImageProviderTest::ownTexturePictureIsDecodedAtTheDrawnSize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("decoded");

    QTest::newRow("no size asked: the picture's own") << QSize() << QSize(448, 370);
    QTest::newRow("the signet at 1920 x 1080") << QSize(108, 89) << QSize(108, 89);
    QTest::newRow("width only, height follows") << QSize(112, 0) << QSize(112, 93);
    QTest::newRow("never larger than the picture") << QSize(896, 740) << QSize(448, 370);
}

void WebpImageProviderTest::ownTexturePictureIsDecodedAtTheDrawnSize()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, decoded);
    OwnTextureProvider provider;
    QSize size;
    const std::unique_ptr<QQuickTextureFactory> factory(
        provider.requestTexture(QStringLiteral("images/TavikSignet.png"), &size, requested));
    QVERIFY(factory);
    QCOMPARE(size, decoded);
    QCOMPARE(factory->textureSize(), decoded);
    const QImage image = factory->image();
    QCOMPARE(image.size(), decoded);
    QVERIFY(image.hasAlphaChannel());
    // Scaled down from the picture, not cut out of it: the black signet still covers about as
    // much of the picture as it does at full size.
    const auto coverage = [](const QImage& picture) {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        double alpha = 0;
        for (int y = 0; y < argb.height(); ++y) {
            for (int x = 0; x < argb.width(); ++x)
                alpha += qAlpha(argb.pixel(x, y));
        }
        return alpha / (255.0 * argb.width() * argb.height());
    };
    const QImage full(QStringLiteral(":/images/TavikSignet.png"));
    QVERIFY(qAbs(coverage(image) - coverage(full)) < 0.01);
}

void WebpImageProviderTest::unreadableOwnTexturePictureGivesNoTextureAndOneCriticalLine_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("line");

    const QString data = QStringLiteral(FRW_TEST_DATA "/");
    QTest::newRow("not in the bundle")
        << QStringLiteral(":/") << QStringLiteral("images/missing.png")
        << QStringLiteral("[C] Can't open resource file: :/images/missing.png");
    // Qt's own reason follows, worded by whichever image plugin tried the file.
    QTest::newRow("not a picture")
        << data << QStringLiteral("not-a-picture.webp")
        << QStringLiteral("[C] Can't decode picture: %1not-a-picture.webp (").arg(data);
}

void WebpImageProviderTest::unreadableOwnTexturePictureGivesNoTextureAndOneCriticalLine()
{
    QFETCH(QString, root);
    QFETCH(QString, id);
    QFETCH(QString, line);
    LogCapture log;
    OwnTextureProvider provider(root);
    QSize size;
    QVERIFY(!std::unique_ptr<QQuickTextureFactory>(
        provider.requestTexture(id, &size, QSize(100, 100))));
    QCOMPARE(log.lines().size(), std::size_t(1));
    QVERIFY2(
        QString::fromStdString(log.lines().front()).startsWith(line), log.lines().front().c_str());
}

// The main function creates a QCoreApplication, which queued signals and deferred deletions need;
// no window system is involved.
QTEST_GUILESS_MAIN(WebpImageProviderTest)
#include "tst_webpimageprovider.moc"
