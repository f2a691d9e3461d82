/*
 * Works out where a dialog's children go when its window is larger than the template. The
 * constructor finds the first grid and gives each child an Anchor, once, from the rectangles of
 * that moment; place() then applies the anchor to the child's present rectangle and the extra
 * size. Without a grid no anchors are made, and place() returns the rectangles unchanged.
 */
#include "platform/toolkit/qt/dialog_layout.h"

#include <vector>

#include "platform/framework/dialog.h"
#include "platform/grid/grid_wnd.h"

namespace {

QRect qRectOf(const CRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

bool takesFocus(const CWnd& window) {
    return (window.GetStyle() & WindowStyle::TabStop) != 0 ||
           dynamic_cast<const CGXGridWnd*>(&window) != nullptr;
}

// The control a label names: the nearest one to its right on its line that takes the
// focus ("Owner:" and its combo box), wherever the template lists it.
const CWnd* namedControl(const CWnd& label, const std::vector<CWnd*>& children) {
    const QRect at = qRectOf(label.GetPixelRect());
    const CWnd* nearest = nullptr;
    int nearestGap = 0;
    for (const CWnd* other : children) {
        if (!takesFocus(*other)) continue;
        const QRect rect = qRectOf(other->GetPixelRect());
        const bool sameLine = rect.top() <= at.bottom() && at.top() <= rect.bottom();
        // The gap runs between left edges, so a control that starts further left than the label is
        // passed over. On equal gaps the one listed first stays.
        const int gap = rect.left() - at.left();
        if (!sameLine || gap < 0) continue;
        if (nearest == nullptr || gap < nearestGap) {
            nearest = other;
            nearestGap = gap;
        }
    }
    return nearest;
}

}  // namespace

DialogLayout::DialogLayout(const CDialog& dialog) {
    CRect client;
    dialog.GetClientRect(&client);
    templateSize_ = QSize(client.Width(), client.Height());
    const std::vector<CWnd*>& children = dialog.GetChildren();
    for (CWnd* child : children) {
        grid_ = dynamic_cast<CGXGridWnd*>(child);
        if (grid_ != nullptr) break;
    }
    if (grid_ == nullptr) return;
    for (const CWnd* child : children) {
        const CWnd* named =
            child->GetKind() == WindowKind::Label ? namedControl(*child, children) : nullptr;
        Anchor anchor = anchorOf(named != nullptr ? *named : *child);
        // The label takes over the move but not the growth: one that names the grid would
        // otherwise be stretched along with it.
        if (named != nullptr) anchor.growX = anchor.growY = false;
        anchors_[child] = anchor;
    }
}

DialogLayout::Anchor DialogLayout::anchorOf(const CWnd& child) const {
    const QRect rect = qRectOf(child.GetPixelRect());
    const QRect grid = qRectOf(grid_->GetPixelRect());
    Anchor anchor;
    if (&child == grid_ || (child.GetKind() == WindowKind::GroupBox && rect.contains(grid))) {
        anchor.growX = anchor.growY = true;
        return anchor;
    }
    // QRect::bottom() is the last row inside: a grid at top 10 and 100 high ends at 109, so a
    // control from row 109 on moves down.
    anchor.moveY = rect.top() >= grid.bottom();
    const int width = templateSize_.width();
    if (child.GetKind() == WindowKind::GroupBox && rect.width() * 3 > width * 2) {
        anchor.growX = true;
        return anchor;
    }
    const int centre = rect.center().x();
    // In a template 300 wide, centres up to 99 stay, 100 to 199 move by half and 200 on move in
    // full.
    anchor.moveX = centre * 3 < width ? 0.0 : (centre * 3 < width * 2 ? 0.5 : 1.0);
    return anchor;
}

QRect DialogLayout::place(const CWnd& child, QSize extra) const {
    QRect rect = qRectOf(child.GetPixelRect());
    const auto found = anchors_.find(&child);
    if (found == anchors_.end()) return rect;
    const Anchor& anchor = found->second;
    // A window smaller than the template counts as no extra room. Fractions are cut further down:
    // 25 extra pixels move a middle control by 12.
    const int dx = std::max(0, extra.width());
    const int dy = std::max(0, extra.height());
    rect.translate(static_cast<int>(anchor.moveX * dx), anchor.moveY ? dy : 0);
    if (anchor.growX) rect.setWidth(rect.width() + dx);
    if (anchor.growY) rect.setHeight(rect.height() + dy);
    return rect;
}
