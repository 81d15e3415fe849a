// Times the overview page in a real window: decoding the map picture, one replay step with all
// its wagon bindings, and the frame intervals while the replay runs at speeds 5 and 100. Prints
// figures and judges nothing; run it on a display of its own, e.g.
// DISPLAY=:NN bench_overview_frames [width height [samples [hidden...]]]
// where samples overrides the samples the program chooses and each hidden part (picture, tracks,
// nodes, stations, wagons, panels) is left out, to see what a frame's time goes to.
#include "../support/Figures.h"
#include "../support/FrameRecorder.h"
#include "../support/ProgramWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <cstdio>
#include <vector>

using namespace frw::bench;

namespace {

/** Counts the model's update() signals: one per timer tick of the page. */
class Ticks : public QObject {
    Q_OBJECT

public:
    int count = 0;

public slots:
    void add() { ++count; }
};

QQuickItem* findItem(QQuickItem* item, bool (*test)(QQuickItem*))
{
    if (test(item))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, test))
            return found;
    }
    return nullptr;
}

/** Leaves out parts of the page: the map picture, one of the map's four layers, or the panels. */
void hide(QQuickItem* page, QQuickItem* picture, const QStringList& parts)
{
    const QStringList layers = { QStringLiteral("nodes"), QStringLiteral("tracks"),
        QStringLiteral("stations"), QStringLiteral("wagons") };
    const QList<QQuickItem*> views = picture->parentItem()->childItems().value(1)->childItems();
    for (const QString& part : parts) {
        if (part == QLatin1String("picture"))
            picture->setOpacity(0);
        else if (layers.contains(part))
            views.value(layers.indexOf(part))->setVisible(false);
        else if (part == QLatin1String("panels")) {
            for (QQuickItem* child : page->childItems()) {
                if (!child->property("touchMap").isValid())
                    child->setVisible(false);
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    ProgramWindow::prepareProcess();
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList arguments = QCoreApplication::arguments();
    const QSize size = ProgramWindow::requestedSize(arguments);
    const int samples = arguments.size() > 3 ? arguments.at(3).toInt() : -1;
    const QStringList hidden = arguments.mid(4);

    ProgramWindow program(samples);
    if (!program.isValid())
        return 1;
    QElapsedTimer sinceLoad;
    sinceLoad.start();
    QQuickWindow* window = program.window();
    const double built = program.loadMilliseconds();
    auto* page = qvariant_cast<QQuickItem*>(program.pageLoader()->property("item"));
    QObject* model = page ? qvariant_cast<QObject*>(page->property("overviewModel")) : nullptr;
    if (!model)
        return 1;
    QQuickItem* picture = findItem(page, [](QQuickItem* item) {
        return item->inherits("QQuickImage")
            && item->property("source").toUrl().path().endsWith(QLatin1String("germany-grey.webp"));
    });
    QQuickItem* busy
        = findItem(page, [](QQuickItem* item) { return item->inherits("QQuickBusyIndicator"); });
    const bool busyWhileLoading
        = busy && busy->property("running").toBool() && picture->property("status").toInt() != 1;
    if (!program.show(size.width(), size.height()))
        return 1;
    if (!QTest::qWaitFor([picture] { return picture->property("status").toInt() == 1; }, 30000))
        std::printf("map picture still loading after 30 s\n");
    const double decoded = built + milliseconds(sinceLoad);
    std::printf("Overview at %dx%d, render loop %s, graphics %s\n", window->width(),
        window->height(),
        qgetenv("QSG_RENDER_LOOP").isEmpty() ? "default" : qgetenv("QSG_RENDER_LOOP").constData(),
        window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software"
                                                                                     : "OpenGL");
    std::printf("main window and page built in %.1f ms, map picture ready after %.1f ms, busy "
                "indicator running meanwhile: %s\n",
        built, decoded, busyWhileLoading ? "yes" : "no");

    QMetaObject::invokeMethod(
        page->findChild<QObject*>(QStringLiteral("scenarioDescription")), "close");
    hide(page, picture, hidden);
    std::printf("multisamples %d, left out: %s\n", window->format().samples(),
        hidden.isEmpty() ? "nothing" : qPrintable(hidden.join(QLatin1String(", "))));
    QObject* speedSlider = page->findChild<QObject*>(QStringLiteral("speedSlider"));
    QTest::qWait(1000);

    // One replay step as the timer makes it, with every wagon delegate re-reading its position.
    std::vector<double> steps;
    speedSlider->setProperty("current", 100);
    for (int i = 0; i < 500; ++i) {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(model, "simulate", Q_ARG(int, 8));
        steps.push_back(milliseconds(timer));
    }
    printFigures("one replay step at speed 100", steps);

    FrameRecorder frames(window);
    Ticks ticks;
    QObject::connect(model, SIGNAL(update()), &ticks, SLOT(add()));
    for (int speed : { 5, 100 }) {
        speedSlider->setProperty("current", speed);
        QTest::qWait(500);
        const int seconds = 10;
        const int firstTime = model->property("simulationTime").toInt();
        ticks.count = 0;
        const qint64 start = frames.now();
        QTest::qWait(seconds * 1000);
        std::printf("speed %d for %d s: %d timer ticks (%.1f per second), replay advanced %d s\n",
            speed, seconds, ticks.count, ticks.count / double(seconds),
            model->property("simulationTime").toInt() - firstTime);
        frames.print(start, frames.now());
    }
    return 0;
}

#include "bench_overview_frames.moc"
