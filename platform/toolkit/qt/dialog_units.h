#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include <string>

#include "platform/framework/afx_types.h"

// Converts dialog units into pixels through the metrics of a dialog's font: one
// horizontal unit is a quarter of the font's average character width, one vertical
// unit an eighth of its character height.
class DialogUnits {
  public:
    // Metrics of `font` as laid out on the screen.
    explicit DialogUnits(const QFont& font);
    // Metrics given directly (average character width, character height in pixels).
    DialogUnits(int averageCharWidth, int charHeight);

    int averageCharWidth() const { return averageCharWidth_; }
    int charHeight() const { return charHeight_; }

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QRect toPixels(const DialogUnitRect& rect) const;
    QSize toPixels(int cx, int cy) const;

  private:
    int averageCharWidth_;
    int charHeight_;
};

// The font a dialog template names, as it can be had on this desktop: the named face
// when it is installed, otherwise the desktop's user-interface font, at `pointSize`.
QFont dialogFont(const std::string& faceName, int pointSize);
