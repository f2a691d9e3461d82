#pragma once

#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

#include <vector>

#include "platform/grid/grid_wnd.h"
#include "platform/toolkit/qt/cell_picture_cache.h"

class GridTableModel;

// Draws the grid's cells and runs their editors. The grid keeps the editor's state:
// opening an editor asks userStartEdit (the grid may refuse), every keystroke goes to
// userSetEditorText, and Enter, Tab or leaving the editor asks userEndEdit. The editor
// closes only when the grid accepted the edit; otherwise it stays open showing the
// grid's editor text. Esc cancels the edit (userCancelEdit). The delegate stores nothing
// into the model itself: the grid tells the view what it stored.
//
// Text cells edit in a QLineEdit; drop-down cells in a QComboBox of their choices, where
// picking an item is userChooseListItem. Check boxes have no editor: they are drawn
// centred, greyed when the cell is disabled, and toggled by the view. Cells are drawn
// through a CellPictureCache: a repaint of cells that have not changed copies them.
class GridItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    GridItemDelegate(GridTableModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The open editor, or null.
    QWidget* openEditor() const { return editor_; }
    // Shows the grid's editor text in the open editor (the program changed it).
    void showGridEditorText();
    // Asks the grid to end the open edit; closes the editor when it did. Answers whether
    // no edit is open any more.
    bool finishEdit();
    // True once after the grid refused to end an edit: the click that took the focus
    // away must not ask again.
    bool takeRefusal();
    // Closes the open editor without asking the grid (the grid closed its edit itself).
    void dropEditor();

    std::function<void()> afterAction;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    void chooseListItem(QWidget* editor, int position);
    // Draws the cell of `option` (selection included) at its rect: text by the style, a
    // check box alone and centred.
    void drawItem(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                  bool checkBox) const;
    // The check box of `box` (its rect at the origin) as the style draws it, drawn once
    // per style, state, size, palette and pixel ratio: a grid shows the same few boxes on
    // every row, and the style's drawing of one costs far more than a copy.
    const QPixmap& checkBoxPixmap(const QStyle& style, const QStyleOptionButton& box,
                                  const QWidget* widget, qreal pixelRatio) const;
    struct DrawnBox {
        const QStyle* style;
        QStyle::State state;
        QSize size;
        qint64 palette = 0;
        qreal pixelRatio = 0;
        QPixmap pixmap;
    };
    mutable std::vector<DrawnBox> drawnBoxes_;
    mutable CellPictureCache pictures_;
    GridTableModel& model_;
    CGXGridWnd& grid_;
    mutable QPointer<QWidget> editor_;
    bool ending_ = false;
    bool refused_ = false;
};
