#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace art {

/** The words and number style of the case-study charts in one language. */
struct CaseStudyLanguage {
    QString seatsTitle;
    QString timeTitle;
    QString firstRoute;
    QString secondRoute;
    QStringList modes; // the three operating modes, each on two lines
    QChar groupSeparator; // null: four-digit seat counts stay ungrouped
};

const CaseStudyLanguage& englishCaseStudy();
const CaseStudyLanguage& germanCaseStudy();

/** The case study's four bar charts (seats per hour and travel time, two routes), 1509 x 1009. */
QImage drawCaseStudyCharts(const CaseStudyLanguage& language);

}
