#pragma once

#include <QRect>
#include <QSize>

#include <map>

class CDialog;
class CGXGridWnd;
class CWnd;

// Where a dialog's children go when the user makes the dialog larger than its template.
// Only a dialog with a grid can be resized: the grid takes the extra room, a group box
// around it grows with it, and the other controls keep their places relative to the
// edges: those below the grid move down with the bottom edge; horizontally a control in
// the left third of the dialog stays, one in the middle third moves half the extra width,
// one in the right third moves with the right edge, and a group box that spans more than
// two thirds grows. A label goes with the control it names (the nearest one to its right
// on its line that takes the focus), so that the two stay together. At the template's size
// everything is where the template puts it.
class DialogLayout {
  public:
    explicit DialogLayout(const CDialog& dialog);

    bool resizable() const { return grid_ != nullptr; }
    CGXGridWnd* grid() const { return grid_; }
    // The template's client size: the smallest the dialog gets.
    QSize templateSize() const { return templateSize_; }
    // Where `child` goes with `extra` pixels more than the template's size.
    QRect place(const CWnd& child, QSize extra) const;

  private:
    struct Anchor {
        double moveX = 0;  // share of the extra width the left edge moves by
        bool growX = false;
        bool moveY = false;
        bool growY = false;
    };
    Anchor anchorOf(const CWnd& child) const;

    CGXGridWnd* grid_ = nullptr;
    QSize templateSize_;
    std::map<const CWnd*, Anchor> anchors_;
};
