/*
 * Turns a template's font into a QFont and measures a font for the dialog unit conversion; both
 * need a running QApplication.
 */
#include "platform/toolkit/qt/dialog_units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

DialogBaseUnits dialogBaseUnitsOf(const QFont& font) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    // Adding 26, half of 52, rounds to the nearest: an advance of 338 gives 364 / 52 = 7, while
    // 337 gives 6.
    const int averageWidth = (metrics.horizontalAdvance(letters) + 26) / 52;
    return DialogBaseUnits{std::max(1, averageWidth), std::max(1, metrics.height())};
}

QFont dialogFont(const std::string& faceName, int pointSize) {
    QFont font = QApplication::font();
    const QString family = QString::fromStdString(faceName);
    if (!family.isEmpty() && QFontDatabase::families().contains(family)) font.setFamily(family);
    if (pointSize > 0) font.setPointSize(pointSize);
    return font;
}
