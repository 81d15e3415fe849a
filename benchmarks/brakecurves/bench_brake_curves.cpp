// Times the Brake Curves page in a real window: one recomputation of the curves, and the frame
// intervals while a slider is dragged with real pointer events (xdotool). Prints figures and
// judges nothing; run it on a display of its own, e.g. DISPLAY=:NN bench_brake_curves [width
// height].
#include "../support/Figures.h"
#include "../support/FrameRecorder.h"
#include "../support/ProgramWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace frw::bench;

namespace {

// Searches descendants at any depth, so the slider may be nested inside the composite control. The
// class is matched by name, which needs no private Qt Quick header. The result is null when
// nothing matches; timeDrag relies on a match.
QQuickItem* sliderIn(QObject* valueSlider)
{
    for (auto* item : valueSlider->findChildren<QQuickItem*>()) {
        if (item->inherits("QQuickSlider"))
            return item;
    }
    return nullptr;
}

/** Sets the sliders, by name, to the given values. */
void setSliders(QObject* page, const std::vector<std::pair<const char*, double>>& values)
{
    // The names are QML object names and must exist on the page, since the lookup result is used
    // directly. The writes happen one after another, so bindings may run with a mix of old and new
    // values in between.
    for (const auto& [name, value] : values)
        page->findChild<QObject*>(QString::fromLatin1(name))->setProperty("current", value);
}

// Values are in the sliders' own units. timeCalculation bypasses the sliders and passes converted
// numbers: speed 200 becomes 200 / 3.6, about 55.6, and brake power 14 becomes 14e6.
const std::vector<std::pair<const char*, double>> initialSettings = { { "delaySlider", 0 },
    { "speedSlider", 200 }, { "speedInaccuracySlider", 0 }, { "positionInaccuracySlider", 0 },
    { "brakePowerSlider", 14 }, { "trainLengthSlider", 150 } };
const std::vector<std::pair<const char*, double>> farSettings = { { "delaySlider", 5 },
    { "speedSlider", 360 }, { "speedInaccuracySlider", 36 }, { "positionInaccuracySlider", 500 },
    { "brakePowerSlider", 10 }, { "trainLengthSlider", 300 } };

void timeCalculation(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    // The JavaScript library is reached through a small QML object, whose function C++ can invoke
    // by name. It returns just the number of positions, so converting whole curves to QVariant
    // stays out of the timing.
    component.setData("import QtQml 2.15\n"
                      "import \"qrc:/gui/brake-curves/calculations.js\" as Calc\n"
                      "QtObject { function run(power, speed, inaccuracy, offset) {\n"
                      "    return Calc.calculateBrakeCurve(power, Calc.TOTAL_MASS, speed,\n"
                      "                                    inaccuracy, offset).positions.length;\n"
                      "} }\n",
        QUrl(QStringLiteral("qrc:/bench/Calculation.qml")));
    // create() hands ownership to the caller. It yields null if the QML does not compile; the
    // error is then printed and main carries on with the page measurements.
    std::unique_ptr<QObject> probe(component.create());
    if (!probe) {
        std::printf("%s\n", qPrintable(component.errorString()));
        return;
    }
    struct Case {
        const char* what;
        double power, speed, inaccuracy, offset;
    };
    for (const Case& c : { Case { "curve at the initial settings", 14e6, 200 / 3.6, 0, 150 },
             Case { "curve at the far settings", 10e6, 100, 20, 800 } }) {
        std::vector<double> times;
        QVariant samples;
        for (int i = 0; i < 300; ++i) {
            QElapsedTimer timer;
            timer.start();
            QMetaObject::invokeMethod(probe.get(), "run", Q_RETURN_ARG(QVariant, samples),
                Q_ARG(QVariant, c.power), Q_ARG(QVariant, c.speed), Q_ARG(QVariant, c.inaccuracy),
                Q_ARG(QVariant, c.offset));
            // The figure includes the overhead of the by-name call and its QVariant arguments as
            // well as the calculation.
            times.push_back(milliseconds(timer));
        }
        const QByteArray label
            = QByteArray(c.what) + " (" + QByteArray::number(samples.toInt()) + " samples)";
        printFigures(label.constData(), times);
    }
}

/** A whole page update: both curves, the drawn lines, the axes' ends and the labels. */
void timePageUpdate(
    QObject* page, const char* what, const std::vector<std::pair<const char*, double>>& settings)
{
    setSliders(page, settings);
    auto* speed = page->findChild<QObject*>(QStringLiteral("speedSlider"));
    // Read back from the slider, so the steps below start from the value it actually holds.
    const double top = speed->property("current").toDouble();
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Alternating values make every write a real change; writing an equal value would not
        // trigger the bindings. From 200 the sequence is 199.5, 200, 199.5 and so on, and the last
        // pass, i = 199, restores 200.
        speed->setProperty("current", top - (i % 2 == 0 ? 0.5 : 0.0));
        times.push_back(milliseconds(timer));
        // Runs after the time is taken, so queued work such as redrawing is handled between
        // updates without being counted in them.
        QCoreApplication::processEvents();
    }
    printFigures(what, times);
}

/** Counts a signal of the page. */
class Counter : public QObject {
    Q_OBJECT

public:
    int count = 0;

public slots:
    // A slot is needed because the page's signal is declared in QML and can be connected just by
    // its signature string.
    void add() { ++count; }
};

/** Redraws the unchanged page for two seconds: what a frame costs on this display at all. */
void timeIdleFrames(QQuickWindow* window)
{
    FrameRecorder frames(window);
    QTimer redraw;
    // Requests come faster than frames are expected; update() calls made before the next frame
    // merge into one, so drawing sets the pace.
    redraw.setInterval(1);
    QObject::connect(&redraw, &QTimer::timeout, window, &QQuickWindow::update);
    const qint64 start = frames.now();
    redraw.start();
    QTest::qWait(2000);
    redraw.stop();
    std::printf("redrawing the unchanged page:\n");
    frames.print(start, frames.now());
}

/** Drags the speed handle to and fro for a few seconds with real pointer events that a mouse
 *  reporting every 8 ms would send; the program sees them as from any other mouse. */
void timeDrag(QQuickWindow* window, QObject* page, const char* what,
    const std::vector<std::pair<const char*, double>>& settings)
{
    setSliders(page, settings);
    // Lets the handle reach its new place before its coordinates are read.
    QTest::qWait(300);
    QQuickItem* slider = sliderIn(page->findChild<QObject*>(QStringLiteral("speedSlider")));
    auto* handle = qvariant_cast<QQuickItem*>(slider->property("handle"));
    // xdotool works in screen coordinates, hence the mapping from item to scene to screen.
    const QPoint centre = window->mapToGlobal(
        handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint());
    // The turning points lie at 10% and 90% of the slider's width, which keeps the drag off the
    // ends, where the value would stop changing. A 400 pixel slider gives 40 and 360.
    const int left
        = window->mapToGlobal(slider->mapToScene(QPointF(slider->width() * 0.1, 0)).toPoint()).x();
    const int right
        = window->mapToGlobal(slider->mapToScene(QPointF(slider->width() * 0.9, 0)).toPoint()).x();

    // One xdotool process runs the whole chain of commands, so no process start falls between two
    // moves.
    QStringList script = { QStringLiteral("mousemove"), QString::number(centre.x()),
        QString::number(centre.y()), QStringLiteral("mousedown"), QStringLiteral("1") };
    int x = centre.x();
    // Sets off towards the farther turning point. This also brings a handle that starts beyond a
    // turning point back into the range.
    int direction = x > (left + right) / 2 ? -1 : 1;
    const int moves = 500;
    for (int i = 0; i < moves; ++i) {
        // Five pixels per 8 ms is about 625 pixels per second, and 500 moves take at least 4 s.
        // The direction flips after a limit is passed: with right at 360, x goes 358, 363, 358.
        x += direction * 5;
        if (x > right)
            direction = -1;
        if (x < left)
            direction = 1;
        script << QStringLiteral("sleep") << QStringLiteral("0.008") << QStringLiteral("mousemove")
               << QString::number(x) << QString::number(centre.y());
    }
    // Releases the button, so the next drag can begin with a fresh press.
    script << QStringLiteral("mouseup") << QStringLiteral("1");

    FrameRecorder frames(window);
    Counter recomputations;
    QObject::connect(page, SIGNAL(curveTwoChanged()), &recomputations, SLOT(add()));

    QProcess pointer;
    const qint64 start = frames.now();
    pointer.start(QStringLiteral("xdotool"), script);
    if (!pointer.waitForStarted()) {
        std::printf("%s: xdotool is missing\n", what);
        return;
    }
    // Waiting must keep the event loop running: a blocking wait for the process would stop the
    // window from handling the pointer events being measured.
    while (pointer.state() != QProcess::NotRunning)
        QTest::qWait(20);
    const qint64 end = frames.now();
    QObject::disconnect(page, nullptr, &recomputations, nullptr);

    // The recorder's times are in nanoseconds. Recomputations can be fewer than moves, as Qt may
    // merge several moves into one event.
    std::printf("%s: %d pointer moves, %d recomputations in %.1f s\n", what, moves,
        recomputations.count, (end - start) / 1e9);
    frames.print(start, end);
}

} // namespace

int main(int argc, char* argv[])
{
    ProgramWindow::prepareProcess();
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QSize size = ProgramWindow::requestedSize(arguments);

    ProgramWindow program;
    if (!program.show(size.width(), size.height()))
        return 1;
    QQuickWindow* window = program.window();
    QQmlEngine& engine = program.engine();
    QTest::qWait(500);

    QObject* page = program.openPage(QStringLiteral("brake-curves.qml"));
    if (!page)
        return 1;
    QMetaObject::invokeMethod(page->findChild<QObject*>(QStringLiteral("description")), "close");
    QTest::qWait(500);

    std::printf("Brake Curves at %dx%d, %d samples per pixel, %s\n", window->width(),
        window->height(), window->format().samples(),
        window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
            ? "software scene graph"
            : "OpenGL scene graph");
    timeCalculation(engine);
    timePageUpdate(page, "page update at the initial settings", initialSettings);
    timePageUpdate(page, "page update at the far settings", farSettings);
    // The page still has the far settings from the preceding update, so these idle frames show
    // that state. Each drag below applies its own settings first.
    timeIdleFrames(window);
    timeDrag(window, page, "dragging at the initial settings", initialSettings);
    timeDrag(window, page, "dragging at the far settings", farSettings);
    return 0;
}

#include "bench_brake_curves.moc"
