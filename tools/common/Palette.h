#pragma once

#include <QColor>

/** The livery and teaser colours, shared by every generated picture so that they read as one set.
 */
namespace tools::colour {

const QColor teaserBlue { 0x43, 0xC4, 0xEF };
const QColor teaserGreen { 0xBA, 0xDF, 0x47 };
const QColor teaserYellow { 0xFF, 0xED, 0x00 };
const QColor lightGrey { 0xDE, 0xDE, 0xDE };
const QColor trainWhite { 0xF7, 0xF9, 0xFA };
const QColor trainRoof { 0xD9, 0xDE, 0xE3 };
const QColor darkGrey { 0x2F, 0x3A, 0x45 };

}
