#pragma once

#include <QBrush>
#include <QCache>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

class QPainter;
class QStyle;
class QWidget;

// Everything a cell's drawing depends on except where it is: two cells with equal keys
// look alike wherever they are drawn. The one who draws fills in what its options hold;
// CellPictureCache adds what the painter and the widget under the cell hold.
struct CellPictureKey {
    const QStyle* style = nullptr;
    const QWidget* widget = nullptr;
    QSize size;
    int state = 0;
    qint64 palette = 0;
    int colorGroup = 0;
    QFont font;
    QBrush background;
    QString text;
    // The option's further fields that shape the drawing: alignments, elide mode,
    // features, check state, a header's section, position and sort indicator.
    // Unused entries stay 0.
    std::array<int, 10> shape{};

    // Filled in by the cache.
    QFont painterFont;
    QPen pen;
    QRgb underneath = 0;
    int scale = 1;
    int format = 0;

    bool operator==(const CellPictureKey&) const = default;
};
size_t qHash(const CellPictureKey& key, size_t seed = 0);

// The pictures of the cells a widget drew lately, so that drawing a cell that has not
// changed (the rows a reset or an Apply shows again) copies its pixels instead of laying
// out, shaping and drawing its text once more. A picture is drawn over the widget's own
// background, in the pixel format of the painter's target, by the same drawing code the
// cell would get in place, so that copying it gives the very same pixels.
//
// The cache holds a few times the widget's area in pictures, the least recently drawn
// leaving first.
class CellPictureCache {
  public:
    // Draws a cell at `rect`: its kept picture when there is one for `key`, else `draw`
    // (which paints the cell at `rect` in the painter's coordinates) into a new picture.
    // Where a picture cannot give the same pixels as drawing in place (a painter that
    // scales by a fraction, lies between pixels or blends; a widget without a solid,
    // opaque background of its own), `draw` paints in place.
    void paint(QPainter& painter, const QRect& rect, CellPictureKey key,
               const std::function<void(QPainter&)>& draw);

  private:
    QCache<CellPictureKey, QImage> pictures_;
};
