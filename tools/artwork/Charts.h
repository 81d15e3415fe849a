#pragma once

#include <QImage>

namespace art {

/** The case study's four bar charts (seats per hour and travel time, two routes), 1509 x 1009. */
QImage drawCaseStudyCharts();

}
