#include "platform/toolkit/qt/dialog_units.h"

#include <gtest/gtest.h>

namespace {

// With a 6 x 13 pixel font, x = du * 6 / 4 and y = du * 13 / 8, rounded to nearest.
TEST(DialogUnits, ConvertsTemplateRectanglesThroughFontMetrics) {
    const DialogUnits units(6, 13);
    EXPECT_EQ(units.toPixels(364, 276), QSize(546, 449));  // dialog 181
    EXPECT_EQ(units.toPixels(DialogUnitRect{15, 48, 324, 172}), QRect(23, 78, 486, 280));
    EXPECT_EQ(units.toPixels(DialogUnitRect{0, 0, 1, 1}), QRect(0, 0, 2, 2));  // halves round up
}

TEST(DialogUnits, LargerFontGivesLargerDialog) {
    const DialogUnits small(dialogFont("MS Sans Serif", 8));
    const DialogUnits large(dialogFont("MS Sans Serif", 16));
    EXPECT_GT(small.averageCharWidth(), 0);
    EXPECT_GT(large.toPixelsX(364), small.toPixelsX(364));
    EXPECT_GT(large.toPixelsY(276), small.toPixelsY(276));
}

}  // namespace
