/*
 * Draws a cell by copying a kept picture, or by making one and keeping it for next time. The paint
 * method first checks that a copy would match direct drawing, then completes the key with the
 * painter's state and looks it up. On a miss it draws into an image laid out like the target,
 * copies that to the screen and stores it.
 */
#include "platform/toolkit/qt/cell_picture_cache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

// Pictures kept per pixel of the widget: room for every cell it shows, drawn in a few
// states (selected, current, before and after an edit).
constexpr qsizetype kPicturesPerWidgetArea = 3;

// The whole number of device pixels per logical pixel of a painter that only moves and
// scales by whole pixels; 0 for any other painter.
int wholePixelScale(const QPainter& painter) {
    const QTransform transform = painter.deviceTransform();
    // Rotation, shear and unequal scales are refused here and fractional scales below: 2 gives 2,
    // but 1.5 gives 0.
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22()) return 0;
    const qreal scale = transform.m11();
    if (scale < 1 || scale != std::floor(scale)) return 0;
    if (transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy())) {
        return 0;
    }
    return static_cast<int>(scale);
}

}  // namespace

size_t qHash(const CellPictureKey& key, size_t seed) {
    // Fonts, brushes and pens are left out of the hash. Equal keys still hash alike, and
    // operator== tells apart those that merely collide.
    return qHashMulti(seed, key.style, key.widget, key.size, key.state, key.palette, key.text,
                      key.shape[0], key.shape[1]);
}

void CellPictureCache::paint(QPainter& painter, const QRect& rect, CellPictureKey key,
                             const std::function<void(QPainter&)>& draw) {
    const auto* widget = dynamic_cast<const QWidget*>(painter.device());
    // For a widget, the paint engine's device can be the image behind it, whose pixel format the
    // picture must share.
    const auto* target = painter.paintEngine() != nullptr
                             ? dynamic_cast<const QImage*>(painter.paintEngine()->paintDevice())
                             : nullptr;
    const int scale = wholePixelScale(painter);
    const QBrush underneath =
        widget != nullptr ? widget->palette().brush(widget->backgroundRole()) : QBrush();
    if (widget == nullptr || !widget->autoFillBackground() || target == nullptr || scale == 0 ||
        underneath.style() != Qt::SolidPattern || !underneath.isOpaque() ||
        painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || rect.isEmpty()) {
        draw(painter);
        return;
    }
    key.painterFont = painter.font();
    key.pen = painter.pen();
    key.underneath = underneath.color().rgba();
    key.scale = scale;
    key.format = target->format();
    // The cache owns this picture and a later insert may delete it, so the pointer is used at
    // once.
    if (const QImage* kept = pictures_.object(key)) {
        painter.drawImage(rect.topLeft(), *kept);
        return;
    }
    QImage picture(rect.size() * scale, target->format());
    picture.setDevicePixelRatio(scale);
    picture.fill(underneath.color());
    {
        // This painter must end before the picture is copied and moved, hence the inner block. It
        // starts with default settings, so those of the outer painter are carried over.
        QPainter cell(&picture);
        // The drawing code still uses the cell's own coordinates; a cell at (40, 60) lands at the
        // picture's origin.
        cell.translate(-rect.topLeft());
        cell.setFont(painter.font());
        cell.setPen(painter.pen());
        cell.setBrush(painter.brush());
        cell.setBrushOrigin(painter.brushOrigin());
        cell.setBackground(painter.background());
        cell.setBackgroundMode(painter.backgroundMode());
        cell.setRenderHints(painter.renderHints());
        cell.setLayoutDirection(painter.layoutDirection());
        draw(cell);
    }
    painter.drawImage(rect.topLeft(), picture);
    // Set on every miss because the widget may have been resized. At scale 2, a 400 by 300 widget
    // allows 1,440,000 device pixels, or 180 cells of 100 by 20, which cost 8,000 each.
    pictures_.setMaxCost(kPicturesPerWidgetArea * widget->width() * widget->height() * scale *
                         scale);
    // The cost is taken before the move empties the picture.
    const qsizetype cost = static_cast<qsizetype>(picture.width()) * picture.height();
    pictures_.insert(key, new QImage(std::move(picture)), cost);
}
