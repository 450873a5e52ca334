// How well text of one colour reads on another: the contrast ratio of their relative
// luminances, from 1 (none) to 21 (black on white). Body text wants 4.5 or more.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace tarvo::testing {

inline double RelativeLuminance(const QColor& color) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tarvo::testing
