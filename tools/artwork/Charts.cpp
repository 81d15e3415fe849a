/*
 * Draws the bar charts of a case study into one image: seats per hour in the top row, travel times
 * below, with one column per route. The two language functions supply titles, route names,
 * transport modes and the digit separator; drawCaseStudyCharts combines them with fixed figures
 * into four Chart records and hands each one a quarter of the canvas. drawChart then paints a cell
 * from back to front: headings, grid, bars with their labels, and the vertical axis last.
 */
#include "Charts.h"

#include "common/Painting.h"
#include "common/Palette.h"

#include <QFont>
#include <QPainterPath>
#include <QStringList>

#include <cmath>
#include <vector>

namespace art {
namespace {

    // What one cell shows. The values follow the order of the language's modes, and axisEnd and
    // gridStep are in the same unit as the values. gridStep must be above 0, or the grid loop
    // would not end.
    struct Chart {
        QString title;
        QString route;
        std::vector<double> values;
        double axisEnd;
        double gridStep;
        bool hours; // values in minutes, shown as h:mm
    };

    QFont font(int pixels, bool bold = false)
    {
        QFont f(QStringLiteral("Arial"));
        // A size in pixels keeps the text in proportion to the fixed layout, whatever resolution
        // the image reports.
        f.setPixelSize(pixels);
        f.setBold(bold);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }

    QString hoursText(double minutes)
    {
        // Rounds before splitting, so that 119.6 minutes become 2:00 and not 1:60. Minutes are
        // padded to two digits: 125 gives 2:05.
        const int whole = int(std::lround(minutes));
        return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    }

    /** Seat counts as the tables beside the charts write them: "1,660" in English, "1660" in
     * German, where four digits stay ungrouped. */
    QString seatsText(double seats, const CaseStudyLanguage& language)
    {
        QString text = QString::number(qlonglong(std::lround(seats)));
        // Inserts one separator at most, which is enough below a million. 830 is too short for
        // one, and a null separator switches grouping off.
        if (text.size() > 3 && !language.groupSeparator.isNull())
            text.insert(text.size() - 3, language.groupSeparator);
        return text;
    }

    void drawChart(QPainter& painter, const QRectF& cell, const Chart& chart,
        const CaseStudyLanguage& language)
    {
        const QStringList& modes = language.modes;

        painter.setPen(Qt::black);
        painter.setFont(font(32, true));
        painter.drawText(
            QRectF(cell.left(), cell.top() + 6, cell.width(), 40), Qt::AlignHCenter, chart.title);
        painter.setFont(font(27));
        painter.drawText(
            QRectF(cell.left(), cell.top() + 48, cell.width(), 36), Qt::AlignHCenter, chart.route);

        // Leaves 112 pixels on the left for the axis labels, 36 on the right, 128 above for the
        // two headings and 96 below for the mode names.
        const QRectF plot(
            cell.left() + 112, cell.top() + 128, cell.width() - 148, cell.height() - 128 - 96);
        // Maps 0 to the bottom of the plot and axisEnd to its top; y grows downwards, hence the
        // subtraction.
        const auto yOf
            = [&](double value) { return plot.bottom() - value / chart.axisEnd * plot.height(); };

        painter.setFont(font(22));
        // The small tolerance keeps the top line when a fractional step adds up to slightly more
        // than axisEnd. Seats give eight lines from 0 to 7000, times seven from 0:00 to 3:00.
        for (double value = 0; value <= chart.axisEnd + 1e-6; value += chart.gridStep) {
            const qreal y = yOf(value);
            painter.setPen(QPen(value == 0 ? QColor(0x46, 0x46, 0x46) : QColor(0, 0, 0, 40),
                value == 0 ? 2.5 : 1.5));
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            painter.setPen(QColor(0x46, 0x46, 0x46));
            const QString label = chart.hours ? hoursText(value) : seatsText(value, language);
            painter.drawText(QRectF(cell.left(), y - 14, plot.left() - cell.left() - 12, 28),
                Qt::AlignRight | Qt::AlignVCenter, label);
        }

        // Each value gets an equal share of the width and its bar fills 56 per cent of that,
        // centred. With three values a slot is about 197 pixels and a bar 110.
        const qreal slot = plot.width() / chart.values.size();
        const qreal barWidth = slot * 0.56;
        for (size_t i = 0; i < chart.values.size(); ++i) {
            const double value = chart.values[i];
            const qreal x = plot.left() + slot * i + (slot - barWidth) / 2;
            const QRectF bar(x, yOf(value), barWidth, plot.bottom() - yOf(value));

            // Rounded top, square foot on the axis; a soft vertical shading.
            QPainterPath shape;
            // The outline assumes a bar at least 10 pixels tall and 20 wide, or the corners would
            // fold over. The lowest here, 830 of 7000, is about 32 tall.
            const qreal r = 10;
            shape.moveTo(bar.bottomLeft());
            shape.lineTo(bar.left(), bar.top() + r);
            shape.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
            shape.lineTo(bar.right() - r, bar.top());
            shape.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
            shape.lineTo(bar.bottomRight());
            shape.closeSubpath();
            QLinearGradient shade(bar.topLeft(), bar.topRight());
            shade.setColorAt(0, tools::colour::teaserBlue.lighter(112));
            shade.setColorAt(1, tools::colour::teaserBlue.darker(104));
            painter.fillPath(shape, shade);

            painter.setPen(Qt::black);
            painter.setFont(font(27, true));
            const QString label = chart.hours ? hoursText(value) : seatsText(value, language);
            // Reaches 40 pixels past the bar on both sides, as the text may be wider than the bar;
            // at about 190 pixels it still fits in the slot.
            painter.drawText(QRectF(x - 40, bar.top() - 38, barWidth + 80, 34),
                Qt::AlignHCenter | Qt::AlignBottom, label);

            painter.setFont(font(23));
            // Needs a mode name for every value. The names contain a line break, so the box has
            // room for two lines.
            painter.drawText(QRectF(plot.left() + slot * i, plot.bottom() + 10, slot, 70),
                Qt::AlignHCenter | Qt::AlignTop, modes.at(int(i)));
        }
        // Drawn last, so that it covers the left ends of the grid lines.
        painter.setPen(QPen(QColor(0x46, 0x46, 0x46), 2.5));
        painter.drawLine(QPointF(plot.left(), plot.top() - 10), plot.bottomLeft());
    }

}

const CaseStudyLanguage& englishCaseStudy()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CaseStudyLanguage language { QStringLiteral("Max. seats per hour and direction"),
        QStringLiteral("Travel time per direction (h:mm)"),
        QStringLiteral("Hanover – Frankfurt (Main)"),
        QStringLiteral("Brunswick – Frankfurt (Main)"),
        { QStringLiteral("Conventional\nTrains"), QStringLiteral("Single Slip\nCoaching"),
            QStringLiteral("Double Slip\nCoaching") },
        QLatin1Char(',') };
    return language;
}

const CaseStudyLanguage& germanCaseStudy()
{
    // The null QChar at the end is what leaves German seat counts ungrouped. The modes must keep
    // the same order as in English, because the figures are shared.
    static const CaseStudyLanguage language { QStringLiteral(
                                                  "Max. Sitzplätze pro Stunde und Richtung"),
        QStringLiteral("Fahrzeit je Richtung (h:mm)"),
        QStringLiteral("Hannover – Frankfurt (Main)"),
        QStringLiteral("Braunschweig – Frankfurt (Main)"),
        { QStringLiteral("Konventionelle\nZüge"), QStringLiteral("Einfaches\nAbhängen"),
            QStringLiteral("Doppeltes\nAbhängen") },
        QChar() };
    return language;
}

QImage drawCaseStudyCharts(const CaseStudyLanguage& language)
{
    const QString& seats = language.seatsTitle;
    const QString& time = language.timeTitle;
    const QString& hannover = language.firstRoute;
    const QString& brunswick = language.secondRoute;
    // Charts of the same kind share their axis end, so bar heights can be compared across the two
    // routes. Times are written as hours times 60 plus minutes: 2 * 60 + 19 is shown as 2:19.
    const std::vector<Chart> charts {
        { seats, hannover, { 1660, 3240, 6560 }, 7000, 1000, false },
        { seats, brunswick, { 830, 1620, 3280 }, 7000, 1000, false },
        { time, hannover, { 2 * 60 + 19, 2 * 60 + 5, 2 * 60 + 7 }, 180, 30, true },
        { time, brunswick, { 2 * 60 + 47, 2 * 60 + 19, 2 * 60 + 21 }, 180, 30, true },
    };

    QImage image = tools::transparentCanvas(1509, 1009);
    QPainter painter(&image);
    tools::prepare(painter);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Both sides are odd, so dividing by 2.0 keeps the half pixel: a cell is 754.5 by 504.5.
    const qreal cellWidth = image.width() / 2.0;
    const qreal cellHeight = image.height() / 2.0;
    for (size_t i = 0; i < charts.size(); ++i) {
        // Fills row by row: the remainder gives the column and the whole quotient the row, so
        // chart 2 lands at the bottom left.
        const QRectF cell((i % 2) * cellWidth, (i / 2) * cellHeight, cellWidth, cellHeight);
        drawChart(painter, cell.adjusted(8, 4, -8, -4), charts[i], language);
    }
    return image;
}

}
