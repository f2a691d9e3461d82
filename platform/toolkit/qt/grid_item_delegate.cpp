/*
 * Runs two separate paths, editing and painting. An edit starts in createEditor and ends in
 * finishEdit, chooseListItem, Esc or dropEditor; these clear editor_ before they emit closeEditor,
 * so that a focus loss caused by the closing no longer matches in eventFilter. ending_ is set
 * while the grid is asked to store a value and blocks a second request from a focus change in the
 * meantime. Painting gathers what shapes a cell's look into a key and hands it with a drawing
 * function to the picture cache; check boxes have a small pixmap cache of their own.
 */
#include "platform/toolkit/qt/grid_item_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "platform/toolkit/qt/byte_text.h"
#include "platform/toolkit/qt/grid_table_model.h"

namespace {

// The combo box index that the grid's editor text stands for: the position for a number
// drop-down, the item's text otherwise.
int comboIndexFor(const QComboBox& combo, const CGXStyle& style, const std::string& text) {
    // Positions count from 1 and combo indexes from 0: with five items "3" gives index 2, while
    // "0", "6" or "abc" gives -1, which leaves the combo box without a selection.
    if (style.GetValueType() == GridValueType::Number) {
        bool ok = false;
        const int position = QString::fromStdString(text).trimmed().toInt(&ok);
        return ok && position >= 1 && position <= combo.count() ? position - 1 : -1;
    }
    return combo.findText(bytesToDisplayText(text), Qt::MatchExactly);
}

}  // namespace

GridItemDelegate::GridItemDelegate(GridTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), grid_(model.grid()) {}

QWidget* GridItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    const ROWCOL row = model_.gridRow(index.row());
    const ROWCOL col = model_.gridCol(index.column());
    ROWCOL editRow = 0;
    ROWCOL editCol = 0;
    // The view may re-create the editor of an edit the grid still holds open (after a
    // reset); only a new edit asks the grid.
    const bool alreadyOpen =
        grid_.GetEditCell(editRow, editCol) && editRow == row && editCol == col;
    // The order matters: userStartEdit is skipped for an edit that is already open. A null editor
    // tells the view that the cell is not edited.
    if (!alreadyOpen && !grid_.userStartEdit(row, col)) return nullptr;
    // createEditor is const in Qt's interface, but the connections and the event filter need a
    // delegate they may change.
    auto* self = const_cast<GridItemDelegate*>(this);
    QWidget* editor = nullptr;
    if (model_.control(row, col) == GridControl::DropDownList) {
        auto* combo = new QComboBox(parent);
        combo->addItems(model_.choices(row, col));
        // activated comes only from the user's choice, not from setCurrentIndex, so showing the
        // grid's value does not choose it again. The grid counts positions from 1, hence index +
        // 1.
        connect(combo, &QComboBox::activated, self,
                [self, combo](int index) { self->chooseListItem(combo, index + 1); });
        editor = combo;
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        // textEdited is silent for setText, so text that setEditorData shows is not sent back to
        // the grid.
        connect(edit, &QLineEdit::textEdited, self, [self](const QString& text) {
            self->grid_.userSetEditorText(displayTextToBytes(text));
        });
        editor = edit;
    }
    editor->installEventFilter(self);
    editor_ = editor;
    return editor;
}

void GridItemDelegate::setEditorData(QWidget* editor, const QModelIndex&) const {
    const std::string text = grid_.GetEditorText();
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        const QString shown = bytesToDisplayText(text);
        // Setting equal text again would move the cursor to the end while the user types.
        if (edit->text() != shown) edit->setText(shown);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        ROWCOL row = 0;
        ROWCOL col = 0;
        if (!grid_.GetEditCell(row, col)) return;
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(comboIndexFor(*combo, grid_.ReadStyle(row, col), text));
    }
}

void GridItemDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // The grid stored the value when it accepted the edit.
}

void GridItemDelegate::showGridEditorText() {
    if (editor_) setEditorData(editor_, {});
}

void GridItemDelegate::chooseListItem(QWidget* editor, int position) {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!grid_.GetEditCell(row, col)) return;
    // While the grid stores the choice, a focus change must not reach finishEdit and ask it to end
    // the same edit.
    ending_ = true;
    const bool stored = grid_.userChooseListItem(row, col, position);
    ending_ = false;
    // Both conditions count: the value may be stored while the edit is still open, and then the
    // editor has to stay.
    if (stored && !grid_.IsEditing()) {
        editor_ = nullptr;
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    } else {
        // Puts the combo box back to what the grid holds, since it already shows the item the user
        // picked.
        setEditorData(editor, {});
    }
    if (afterAction) afterAction();
}

bool GridItemDelegate::finishEdit() {
    // Without an editor there is nothing to ask, but the grid may still hold an edit open, and
    // then the answer is false.
    if (!editor_) return !grid_.IsEditing();
    // A nested call, made while the grid is still handling the first, reports the edit as open and
    // changes nothing.
    if (ending_) return false;
    ending_ = true;
    const bool closed = grid_.userEndEdit();
    ending_ = false;
    // editor_ is tested again because the editor may have gone during userEndEdit; the QPointer is
    // null then.
    if (closed && editor_) {
        QWidget* editor = editor_;
        editor_ = nullptr;
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    } else if (editor_) {
        // Remembered until takeRefusal reads it or the next key press in the editor clears it.
        refused_ = true;
        setEditorData(editor_, {});
        editor_->setFocus();
    }
    if (afterAction) afterAction();
    return closed;
}

bool GridItemDelegate::takeRefusal() {
    const bool refused = refused_;
    refused_ = false;
    return refused;
}

void GridItemDelegate::dropEditor() {
    if (!editor_) return;
    QWidget* editor = editor_;
    editor_ = nullptr;
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool GridItemDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor == nullptr || editor != editor_)
        return QStyledItemDelegate::eventFilter(object, event);
    if (event->type() == QEvent::KeyPress) {
        // A new key press is a new attempt, so an earlier refusal no longer counts.
        refused_ = false;
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                finishEdit();
                // Consuming the key keeps the base class from committing and closing the editor by
                // itself, which would ignore a refusal by the grid.
                return true;
            case Qt::Key_Escape:
                grid_.userCancelEdit();
                editor_ = nullptr;
                emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                if (afterAction) afterAction();
                return true;
            default:
                // Other keys go to the editor widget itself, past the base class's own key
                // handling.
                return false;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving the editor ends the edit, unless the focus went to the editor's own
        // pop-up list or to a message box that the edit's handler opened.
        QWidget* focus = QApplication::focusWidget();
        if (ending_ || (focus != nullptr && editor->isAncestorOf(focus))) return false;
        if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->view()->isVisible()) {
            return false;
        }
        // With a message box open the active modal widget is the box and not the editor's window,
        // so the edit stays open until the user is back.
        if (QApplication::activeModalWidget() != editor->window()) return false;
        finishEdit();
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const ROWCOL row = model_.gridRow(index.row());
    const ROWCOL col = model_.gridCol(index.column());
    // The selection comes from the grid's ranges. They are normalized first because a range
    // dragged upwards or to the left may have its corners swapped.
    for (const CGXRange& range : grid_.GetSelectedRanges()) {
        if (range.Normalized().Contains(row, col)) {
            item.state |= QStyle::State_Selected;
            break;
        }
    }
    const bool checkBox = model_.control(row, col) == GridControl::CheckBox;
    const auto drawCell = [&](QPainter& target) { drawItem(target, item, index, checkBox); };
    // An icon is not part of a cell's key, and the focus frame of the current cell is drawn
    // with a gradient whose rounding depends on where it lies: such cells are drawn in place.
    if ((item.features & QStyleOptionViewItem::HasDecoration) ||
        (item.state & QStyle::State_HasFocus)) {
        drawCell(*painter);
        return;
    }
    CellPictureKey key;
    key.style = item.widget != nullptr ? item.widget->style() : QApplication::style();
    key.widget = item.widget;
    key.size = item.rect.size();
    key.state = static_cast<int>(item.state);
    key.palette = item.palette.cacheKey();
    key.colorGroup = item.palette.currentColorGroup();
    key.font = item.font;
    key.background = item.backgroundBrush;
    key.text = item.text;
    // The check box mark sits at bit 16, above the item flags, so both share one number without
    // clashing.
    key.shape = {static_cast<int>(item.displayAlignment),
                 item.textElideMode,
                 static_cast<int>(item.features),
                 item.checkState,
                 item.direction,
                 item.viewItemPosition,
                 item.showDecorationSelected,
                 static_cast<int>(index.flags()) | (checkBox ? 1 << 16 : 0)};
    pictures_.paint(*painter, item.rect, std::move(key), drawCell);
}

void GridItemDelegate::drawItem(QPainter& painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index, bool checkBox) const {
    if (!checkBox) {
        QStyledItemDelegate::paint(&painter, option, index);
        return;
    }
    // A check box is drawn alone, centred in its cell.
    QStyleOptionViewItem item = option;
    // With indicator and text removed, the style paints just the cell's background and selection;
    // the box goes on top afterwards.
    item.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, &painter, widget);
    QStyleOptionButton box;
    const bool enabled = (index.flags() & Qt::ItemIsEnabled) != 0;
    box.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    box.palette = option.palette;
    box.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    box.state |= option.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, widget);
    // The rect starts at the origin so that equal boxes in different cells find the same pixmap;
    // it moves to the cell's centre only after the lookup.
    box.rect = QRect(QPoint(0, 0), indicator.size());
    const QPixmap& drawn =
        checkBoxPixmap(*style, box, widget, painter.device()->devicePixelRatioF());
    box.rect.moveCenter(option.rect.center());
    painter.drawPixmap(box.rect.topLeft(), drawn);
}

// The returned reference points into drawnBoxes_ and holds only until the next call, which may
// clear or grow the vector; drawItem uses it at once.
const QPixmap& GridItemDelegate::checkBoxPixmap(const QStyle& style, const QStyleOptionButton& box,
                                                const QWidget* widget, qreal pixelRatio) const {
    for (const DrawnBox& drawn : drawnBoxes_) {
        if (drawn.style == &style && drawn.state == box.state && drawn.size == box.rect.size() &&
            drawn.palette == box.palette.cacheKey() && drawn.pixelRatio == pixelRatio) {
            return drawn.pixmap;
        }
    }
    // A view shows a handful of states; a palette or style that changed leaves old ones.
    constexpr std::size_t kMostKept = 16;
    // The seventeenth different box empties the list, and boxes still in use are drawn again when
    // next needed.
    if (drawnBoxes_.size() == kMostKept) drawnBoxes_.clear();
    // The pixmap is sized in device pixels: a 13 by 13 box at ratio 2 gets 26 by 26 pixels, and
    // the ratio set on it lets the style go on drawing in 13 by 13 units.
    QPixmap pixmap(box.rect.size() * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, widget);
    // Painting has to end before the pixmap is copied into the list.
    painter.end();
    drawnBoxes_.push_back(
        {&style, box.state, box.rect.size(), box.palette.cacheKey(), pixelRatio, pixmap});
    return drawnBoxes_.back().pixmap;
}
