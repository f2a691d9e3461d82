/*
 * Checks that cells painted through a CellPictureCache look exactly like cells drawn directly, and
 * that the cache reuses pictures only where a copy can match. The same widget is rendered once
 * without a cache for the expected image and twice with one. A counter inside the drawing callback
 * tells how often the style really drew, which the images alone cannot show.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <functional>
#include <optional>

#include "platform/toolkit/qt/cell_picture_cache.h"

namespace {

// Three cells in a row, drawn by the style as an item view draws them, each through the
// cache when there is one; the first and the last look alike.
class CellsWidget : public QWidget {
  public:
    explicit CellsWidget(CellPictureCache* cache) : cache_(cache) {
        setAutoFillBackground(true);
        resize(200, 40);
    }

    // Applied to the painter before the first cell, so it affects all three alike; when empty, the
    // painter is used as it is.
    std::function<void(QPainter&)> preparePainter;
    // Grows with each real drawing and is never reset, so it adds up over repeated renders.
    int drawings = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (preparePainter) preparePainter(painter);
        for (int i = 0; i < 3; ++i) {
            QStyleOptionViewItem option;
            option.initFrom(this);
            // The cells start at x = 8, 70 and 132 and are 58 wide; the last ends at 190, inside
            // the widget's 200.
            option.rect = QRect(8 + 62 * i, 10, 58, 20);
            option.text = i == 1 ? QStringLiteral("Other") : QStringLiteral("CELL_TEXT");
            option.features = QStyleOptionViewItem::HasDisplay;
            option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            if (i == 1) option.state |= QStyle::State_Selected;
            // Takes the painter as an argument so that the cache can direct the drawing elsewhere
            // than to the widget. It refers to `option` of this round and must not be kept beyond
            // it.
            const auto draw = [&](QPainter& target) {
                ++drawings;
                style()->drawControl(QStyle::CE_ItemViewItem, &option, &target, this);
            };
            if (cache_ == nullptr) {
                draw(painter);
                continue;
            }
            // The key holds what decides the look of a cell but not its position. That is why the
            // third cell can use the picture of the first, while the selected middle cell with its
            // other text needs its own.
            CellPictureKey key;
            key.style = style();
            key.widget = this;
            key.size = option.rect.size();
            key.state = static_cast<int>(option.state);
            key.palette = option.palette.cacheKey();
            key.text = option.text;
            cache_->paint(painter, option.rect, key, draw);
        }
    }

  private:
    CellPictureCache* cache_;
};

// The image has size times ratio device pixels, for example 400 by 80 at ratio 2, and is told the
// ratio so that the widget still paints in its own 200 by 40 coordinates.
QImage drawnAt(QWidget& widget, qreal pixelRatio) {
    QImage image(widget.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // A new QImage has undefined contents; a fixed colour is needed for two renders to be
    // comparable pixel by pixel.
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

struct PainterCase {
    const char* what;
    qreal pixelRatio;
    std::function<void(QPainter&)> preparePainter;
    bool ownBackground;
    bool kept;  // whether pictures stand in for drawings
};

TEST(CellPictureCache, CopiesGiveThePixelsOfDrawingInPlaceAndAreTakenOnlyWhereTheyCan) {
    const PainterCase cases[] = {
        {"whole pixels", 1, {}, true, true},
        {"two device pixels per pixel", 2, {}, true, true},
        {"moved by whole pixels", 1, [](QPainter& p) { p.translate(3, 1); }, true, true},
        {"moved by half a pixel", 1, [](QPainter& p) { p.translate(0.5, 0); }, true, false},
        {"a fractional pixel ratio", 1.5, {}, true, false},
        {"half transparent", 1, [](QPainter& p) { p.setOpacity(0.5); }, true, false},
        {"no background of its own", 1, {}, false, false},
    };
    for (const PainterCase& c : cases) {
        CellsWidget inPlace(nullptr);
        inPlace.preparePainter = c.preparePainter;
        // Overrides the value the constructor set, and must be done the same way for both widgets
        // or their images would differ for that reason alone.
        inPlace.setAutoFillBackground(c.ownBackground);
        const QImage expected = drawnAt(inPlace, c.pixelRatio);

        CellPictureCache cache;
        CellsWidget cached(&cache);
        cached.preparePainter = c.preparePainter;
        cached.setAutoFillBackground(c.ownBackground);
        EXPECT_EQ(drawnAt(cached, c.pixelRatio), expected) << c.what;
        // The last cell looks like the first one, wherever it is.
        EXPECT_EQ(cached.drawings, c.kept ? 2 : 3) << c.what;
        EXPECT_EQ(drawnAt(cached, c.pixelRatio), expected) << c.what << ", drawn again";
        // With pictures kept, the second render adds no drawing and the count stays at 2;
        // otherwise it draws three more cells and reaches 3 + 3 = 6.
        EXPECT_EQ(cached.drawings, c.kept ? 2 : 6) << c.what << ", drawn again";
    }
}

}  // namespace
