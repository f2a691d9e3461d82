/*
 * Checks how a dialog template's font becomes a Qt font and how the dialog base units follow from
 * it. The units are only compared with each other, since their exact values depend on the fonts
 * installed.
 */
#include "platform/toolkit/qt/dialog_units.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>

namespace {

TEST(DialogUnits, FaceNotInstalledFallsBackToTheDesktopFontAtTheTemplateSize) {
    const QString missing = QStringLiteral("No Such Face 42");
    // If a font of this name existed, the fallback would not be exercised.
    ASSERT_FALSE(QFontDatabase::families().contains(missing));
    const QFont font = dialogFont(missing.toStdString(), 8);
    EXPECT_EQ(font.family(), QApplication::font().family());
    EXPECT_EQ(font.pointSize(), 8);
}

TEST(DialogUnits, BaseUnitsGrowWithTheFont) {
    const DialogBaseUnits small = dialogBaseUnitsOf(dialogFont("MS Sans Serif", 8));
    const DialogBaseUnits large = dialogBaseUnitsOf(dialogFont("MS Sans Serif", 16));
    EXPECT_GT(small.x, 0);
    EXPECT_GT(small.y, small.x);  // characters are higher than wide
    EXPECT_GT(large.x, small.x);
    EXPECT_GT(large.y, small.y);
}

}  // namespace
