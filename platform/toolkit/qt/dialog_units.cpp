#include "platform/toolkit/qt/dialog_units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

namespace {

// The average character width as dialog units define it: the width of the 52 ASCII
// letters divided by 52, rounded.
int averageLetterWidth(const QFontMetrics& metrics) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return (metrics.horizontalAdvance(letters) + 26) / 52;
}

// Multiplies and divides rounding to nearest, as dialog-unit conversion does.
int scale(int units, int numerator, int denominator) {
    const long product = static_cast<long>(units) * numerator;
    const long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    averageCharWidth_ = std::max(1, averageLetterWidth(metrics));
    charHeight_ = std::max(1, metrics.height());
}

DialogUnits::DialogUnits(int averageCharWidth, int charHeight)
    : averageCharWidth_(averageCharWidth), charHeight_(charHeight) {}

int DialogUnits::toPixelsX(int units) const { return scale(units, averageCharWidth_, 4); }

int DialogUnits::toPixelsY(int units) const { return scale(units, charHeight_, 8); }

QRect DialogUnits::toPixels(const DialogUnitRect& rect) const {
    return QRect(toPixelsX(rect.x), toPixelsY(rect.y), toPixelsX(rect.cx), toPixelsY(rect.cy));
}

QSize DialogUnits::toPixels(int cx, int cy) const { return QSize(toPixelsX(cx), toPixelsY(cy)); }

QFont dialogFont(const std::string& faceName, int pointSize) {
    QFont font = QApplication::font();
    const QString family = QString::fromStdString(faceName);
    if (!family.isEmpty() && QFontDatabase::families().contains(family)) font.setFamily(family);
    if (pointSize > 0) font.setPointSize(pointSize);
    return font;
}
