/*
 * Measures how far two pictures differ, as one number from 0 for equal to 255. Both are first
 * brought to premultiplied ARGB, so that colour hidden under full transparency does not count.
 */
#pragma once

#include <QImage>

#include <cstdlib>

namespace frw::test {

/** Mean absolute difference per channel, alpha included, of two pictures of one size. */
inline double meanDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    // The left picture's size bounds the reads from both.
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            sum += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x]))
                + std::abs(qBlue(l[x]) - qBlue(r[x])) + std::abs(qAlpha(l[x]) - qAlpha(r[x]));
    }
    // With 2 x 1 pixels and one channel off by 8, the result is 8 / 8 = 1.
    return sum / (4.0 * left.width() * left.height());
}

} // namespace frw::test
