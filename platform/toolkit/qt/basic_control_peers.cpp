/*
 * Puts a Qt widget on screen for a framework control and keeps the two in step. User signals run a
 * user entry point of the window through runUserAction, which then lets the dialog show what
 * changed. In the other direction the sync methods read the window and write the widget, and the
 * window's state wins over whatever Qt did by itself. Item indexes passed to the window rely on
 * syncItems having kept both lists in the same order.
 */
#include "platform/toolkit/qt/basic_control_peers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include "platform/toolkit/qt/elided_label.h"
#include "platform/toolkit/qt/group_frame.h"

#include "platform/framework/file_dialog.h"
#include "platform/toolkit/qt/byte_text.h"
#include "platform/toolkit/qt/dialog_window.h"

namespace {

// Controls marked as tab stops take the focus by Tab and by click; others only by click.
void applyFocusPolicy(QWidget* widget, const CWnd& window) {
    const bool tabStop = (window.GetStyle() & WindowStyle::TabStop) != 0;
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

// Whether a text field keeps `event` as the platform's edit fields do: undo, redo, cut,
// copy, paste, select all, and moving or deleting by words.
bool isTextFieldsOwnKey(const QKeyEvent& event) {
    for (const QKeySequence::StandardKey own :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy,
          QKeySequence::Paste, QKeySequence::SelectAll}) {
        if (event.matches(own)) return true;
    }
    // The switch looks at the key without its modifiers, so Ctrl+Left and Ctrl+Shift+Left both
    // stay with the field.
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Insert:
            return true;
        default:
            return false;
    }
}

// Gives the dialog's accelerators the Ctrl keys that a text field has no platform use
// for. Qt's line edit takes some of them for itself on this system (Ctrl+D deletes a
// character, Ctrl+K the rest of the line), which would keep them from the dialog.
class DialogKeysFirst : public QObject {
  public:
    // The field is the filter's Qt parent and deletes it, so callers create one with new and keep
    // no pointer.
    DialogKeysFirst(QWidget* field, DialogWindow& dialog) : QObject(field), dialog_(dialog) {
        field->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if ((key.modifiers() & Qt::ControlModifier) == 0 || isTextFieldsOwnKey(key)) {
            return QObject::eventFilter(watched, event);
        }
        // True stops the event before the field sees it. When the dialog has no use for the key,
        // the field gets it as usual.
        return dialog_.offerAccelerator(key) || QObject::eventFilter(watched, event);
    }

  private:
    DialogWindow& dialog_;
};

QWidget* makeButton(const CWnd& window, QWidget* parent) {
    switch (window.GetKind()) {
        case WindowKind::CheckBox:
            return new QCheckBox(parent);
        case WindowKind::RadioButton: {
            auto* radio = new QRadioButton(parent);
            // The buttons all have the dialog's window as parent, so Qt would otherwise treat
            // every radio button in the dialog as one exclusive group.
            radio->setAutoExclusive(false);
            return radio;
        }
        default: {
            auto* button = new QPushButton(parent);
            // Enter is the dialog's: it presses the focused button or the default one.
            button->setAutoDefault(false);
            // The button type is a number in the low four bits of the style; the other bits must
            // be masked off before comparing.
            button->setDefault((window.GetStyle() & 0xF) == WindowStyle::ButtonDefPush);
            return button;
        }
    }
}

// Sets a line edit's text from the window's bytes unless it already shows them, so that
// the user's cursor stays where it is.
void showText(QLineEdit* edit, const std::string& bytes) {
    // After each typed character the window's text comes back here and normally equals what is
    // shown. Setting it anyway would also clear the selection and the undo history.
    const QString text = bytesToDisplayText(bytes);
    if (edit->text() != text) edit->setText(text);
}

}  // namespace

EditBoxPeer::EditBoxPeer(CWnd& window, DialogWindow& dialog)
    : ControlPeer(window, new QLineEdit(&dialog), dialog), edit_(static_cast<QLineEdit*>(widget_)) {
    applyFocusPolicy(edit_, window);
    new DialogKeysFirst(edit_, dialog);
    // Only user edits emit textEdited; setText in showText does not, so showing the window's text
    // cannot loop back as input.
    QObject::connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        runUserAction([&] { window_.userSetText(displayTextToBytes(text)); });
    });
}

void EditBoxPeer::syncText() { showText(edit_, window_.GetWindowText()); }

ComboBoxPeer::ComboBoxPeer(CWnd& window, DialogWindow& dialog)
    : ControlPeer(window, new QComboBox(&dialog), dialog),
      combo_(static_cast<QComboBox*>(widget_)) {
    applyFocusPolicy(combo_, window);
    const bool withEditField = (window.GetStyle() & 0x3) == WindowStyle::ComboDropDown;
    combo_->setEditable(withEditField);
    // Otherwise Enter would add the typed text to Qt's list, whose indexes would then no longer
    // match the window's items.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    if (withEditField) {
        // The combo box has a line edit only once it is editable, so this must follow setEditable.
        new DialogKeysFirst(combo_->lineEdit(), dialog);
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, this,
                         [this](const QString& text) {
                             runUserAction([&] { window_.userSetText(displayTextToBytes(text)); });
                         });
    }
    QObject::connect(combo_, &QComboBox::activated, this,
                     [this](int index) { runUserAction([&] { window_.userSelectItem(index); }); });
}

void ComboBoxPeer::syncText() {
    if (combo_->isEditable()) {
        showText(combo_->lineEdit(), window_.GetWindowText());
        return;
    }
    const QString text = bytesToDisplayText(window_.GetWindowText());
    // When no item has this text, findText gives -1 and the field shows no selection.
    combo_->setCurrentIndex(combo_->findText(text, Qt::MatchExactly));
}

void ComboBoxPeer::syncItems() {
    QStringList items;
    for (const std::string& item : window_.GetItems()) items.append(bytesToDisplayText(item));
    QStringList shown;
    for (int i = 0; i < combo_->count(); ++i) shown.append(combo_->itemText(i));
    // An unchanged list is left alone, since every user action may bring a sync and refilling
    // would disturb the current item.
    if (shown == items) return;
    const QSignalBlocker blocker(combo_);
    combo_->clear();
    combo_->addItems(items);
    // Clearing and refilling change Qt's current item, so the window's text is shown again. This
    // also matters on the first attach: syncAll handles text before items, when there is nothing
    // yet to select.
    syncText();
}

void ComboBoxPeer::syncGeometry() {
    const QRect rect = dialog_.placedRect(window_);
    combo_->setGeometry(rect.left(), rect.top(), rect.width(), combo_->sizeHint().height());
}

ButtonPeer::ButtonPeer(CWnd& window, DialogWindow& dialog)
    : ControlPeer(window, makeButton(window, &dialog), dialog) {
    applyFocusPolicy(widget_, window);
    auto* button = static_cast<QAbstractButton*>(widget_);
    QObject::connect(button, &QAbstractButton::clicked, this,
                     [this] { runUserAction([&] { window_.userPress(); }); });
}

void ButtonPeer::syncText() {
    static_cast<QAbstractButton*>(widget_)->setText(bytesToDisplayText(window_.GetWindowText()));
}

void ButtonPeer::syncCheck() {
    auto* button = static_cast<QAbstractButton*>(widget_);
    // A push button must stay uncheckable, or a click would leave it pressed in.
    if (window_.GetKind() == WindowKind::PushButton) return;
    button->setCheckable(true);
    const bool checked = window_.GetCheck() != 0;
    // Qt has already toggled the button when the click arrives. If the user clicks a radio button
    // that is on, Qt turns it off, and the window's check of 1 turns it on again here. Since
    // setChecked does not emit clicked, this is not taken for another press.
    if (button->isChecked() != checked) button->setChecked(checked);
}

namespace {

QWidget* makeStatic(const CWnd& window, QWidget* parent) {
    if (window.GetKind() == WindowKind::GroupBox) {
        return new GroupFrame(parent);
    }
    return new ElidedLabel(parent);
}

}  // namespace

StaticControlPeer::StaticControlPeer(CWnd& window, DialogWindow& dialog)
    : ControlPeer(window, makeStatic(window, &dialog), dialog) {
    widget_->setFocusPolicy(Qt::NoFocus);
}

void StaticControlPeer::syncText() {
    const QString text = bytesToDisplayText(window_.GetWindowText());
    // makeStatic creates just two widget types, so a failed cast means the label.
    if (auto* group = qobject_cast<GroupFrame*>(widget_)) {
        group->setTitle(text);
    } else {
        static_cast<QLabel*>(widget_)->setText(text);
    }
}

ListBoxPeer::ListBoxPeer(CWnd& window, DialogWindow& dialog)
    : ControlPeer(window, new QListWidget(&dialog), dialog),
      list_(static_cast<QListWidget*>(widget_)) {
    applyFocusPolicy(list_, window);
    QObject::connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The row is read before the action runs, because the action may refill the list and
        // delete the item.
        const int row = list_->row(item);
        runUserAction([&] { window_.userSelectItem(row); });
    });
    // Opening refills the list, which must not happen inside the list's own signal.
    QObject::connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        // The queued call carries the row, not the item pointer, which may be gone by then. Qt
        // drops the call if this peer is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, row] { openItem(row); }, Qt::QueuedConnection);
    });
    list_->installEventFilter(this);
}

bool ListBoxPeer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || event->type() != QEvent::KeyPress) {
        return ControlPeer::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Without a highlighted item there is nothing to open, so Enter goes on as in any other list
    // box.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !opensDirectories() ||
        list_->currentItem() == nullptr) {
        return ControlPeer::eventFilter(watched, event);
    }
    const int row = list_->currentRow();
    QMetaObject::invokeMethod(
        this, [this, row] { openItem(row); }, Qt::QueuedConnection);
    // Swallowing the key also keeps the list from emitting itemActivated for it, which would queue
    // a second opening.
    return true;
}

bool ListBoxPeer::opensDirectories() const {
    // The control id alone could also occur in another kind of dialog, so the dialog's type is
    // checked too. openItem relies on this check for its static_cast.
    return window_.GetDlgCtrlID() == lst2 &&
           dynamic_cast<CFileDialog*>(&dialog_.dialog()) != nullptr;
}

void ListBoxPeer::syncItems() {
    QStringList items;
    for (const std::string& item : window_.GetItems()) items.append(bytesToDisplayText(item));
    QStringList shown;
    for (int i = 0; i < list_->count(); ++i) shown.append(list_->item(i)->text());
    // Refilling loses the highlighted row, so it happens only when the items differ.
    if (shown == items) return;
    const QSignalBlocker blocker(list_);
    list_->clear();
    list_->addItems(items);
}

void ListBoxPeer::openItem(int row) {
    if (!opensDirectories()) return;
    auto* fileDialog = static_cast<CFileDialog*>(&dialog_.dialog());
    // The row was taken before the call was queued, and the list may have shrunk since: row 5 of a
    // list that now has 3 items is ignored.
    if (row < 0 || row >= static_cast<int>(window_.GetItems().size())) return;
    // A copy is needed because opening the directory replaces the items this string comes from.
    const std::string directory = window_.GetItems()[static_cast<size_t>(row)];
    runUserAction([&] { fileDialog->userOpenDirectory(directory); });
}
