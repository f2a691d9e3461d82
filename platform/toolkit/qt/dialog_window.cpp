/*
 * Shows a framework dialog as a modal QDialog and passes the user's keys and closing back to it.
 * The constructor sizes the window, restores a remembered layout and creates the peers; after that
 * a change comes either from the framework through WindowChanged, or from the user to dialog_ and
 * back to the widgets through syncAfterUserAction. A handler may end the dialog during such a
 * call, so finishing_ is tested before the widgets are refreshed.
 */
#include "platform/toolkit/qt/dialog_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/framework/dialog.h"
#include "platform/grid/grid_wnd.h"
#include "platform/toolkit/qt/byte_text.h"
#include "platform/toolkit/qt/control_peer.h"
#include "platform/toolkit/qt/control_peer_factory.h"
#include "platform/toolkit/qt/dialog_memory.h"
#include "platform/toolkit/qt/dialog_units.h"
#include "platform/toolkit/qt/key_codes.h"

// The order matters: syncOwnState sets the template's size first, which a restored size then
// replaces, and the column widths reach the grid before createPeers builds its view. SetPeer comes
// last, when the peers are in place.
DialogWindow::DialogWindow(CDialog& dialog, QWidget* parent, bool rememberLayout)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      dialog_(dialog),
      layout_(dialog),
      rememberLayout_(rememberLayout && layout_.resizable()) {
    setModal(true);
    setFont(dialogFont(dialog.GetFontName(), dialog.GetFontSize()));
    syncOwnState();
    if (rememberLayout_) restoreLayout();
    createPeers();
    dialog_.SetPeer(this);
}

void DialogWindow::restoreLayout() {
    const DialogMemory memory(dialog_.GetTemplateId());
    // The grid hears the widths as the user's, before its view is made with them.
    if (CGXGridWnd* grid = layout_.grid()) {
        const std::vector<int>& widths = memory.columnWidths();
        // Saved entry 0 belongs to column 1. Surplus entries are ignored when the grid now has
        // fewer columns, and columns without an entry keep their width.
        for (size_t i = 0; i < widths.size() && i < grid->GetColCount(); ++i) {
            grid->userSetColWidth(static_cast<ROWCOL>(i + 1), widths[i]);
        }
    }
    const QSize size = memory.size();
    if (size.isValid()) resize(size.expandedTo(layout_.templateSize()));
}

void DialogWindow::saveLayout() const {
    std::vector<int> widths;
    if (const CGXGridWnd* grid = layout_.grid()) {
        for (ROWCOL col = 1; col <= grid->GetColCount(); ++col) {
            widths.push_back(grid->GetColWidth(col));
        }
    }
    DialogMemory::save(dialog_.GetTemplateId(), size(), widths);
}

QRect DialogWindow::placedRect(const CWnd& child) const {
    return layout_.place(child, size() - layout_.templateSize());
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    for (const auto& peer : peers_) peer->relayout();
}

// The dialog may have another peer by now, which must stay. The peers go here while layout_ is
// still alive; left to member destruction they would outlast it, being declared before it.
DialogWindow::~DialogWindow() {
    if (dialog_.GetPeer() == this) dialog_.SetPeer(nullptr);
    peers_.clear();
}

void DialogWindow::createPeers() {
    QWidget* previousTabStop = nullptr;
    // peers_ follows the template order, which both the tab chain and the search for a label's
    // buddy rely on.
    for (CWnd* child : dialog_.GetChildren()) {
        std::unique_ptr<ControlPeer> peer = createControlPeer(*child, *this);
        if (!peer) continue;
        QWidget* widget = peer->widget();
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previousTabStop != nullptr) setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        }
        peers_.push_back(std::move(peer));
    }
    // Group boxes are drawn behind the controls they frame, whatever their template order.
    for (const auto& peer : peers_) {
        if (peer->window().GetKind() == WindowKind::GroupBox) peer->widget()->lower();
    }
    // A label's mnemonic moves the focus to the next control that takes it, as on the
    // platform the templates come from.
    for (size_t i = 0; i < peers_.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(peers_[i]->widget());
        if (label == nullptr) continue;
        for (size_t next = i + 1; next < peers_.size(); ++next) {
            if (peers_[next]->widget()->focusPolicy() & Qt::TabFocus) {
                label->setBuddy(peers_[next]->widget());
                break;
            }
        }
    }
    for (const auto& peer : peers_) peer->attach();
}

// If the user made the window 500 by 320 and the template grows from 400 by 300 to 400 by 350, the
// window becomes 500 by 350. An unchanged minimum leaves a resizable window's size alone.
void DialogWindow::syncOwnState() {
    setWindowTitle(bytesToDisplayText(dialog_.GetWindowText()));
    CRect client;
    dialog_.GetClientRect(&client);
    if (layout_.resizable()) {
        // As large as the template at least; any larger size the user chose stays.
        const QSize smallest(client.Width(), client.Height());
        if (minimumSize() != smallest) {
            // The first time the window takes the template's size; later only what the
            // template grew by.
            const bool first = minimumSize().isNull();
            setMinimumSize(smallest);
            resize(first ? smallest : size().expandedTo(smallest));
        }
    } else {
        setFixedSize(client.Width(), client.Height());
    }
    setEnabled(dialog_.IsWindowEnabled());
}

ControlPeer* DialogWindow::peerOf(const CWnd& window) const {
    for (const auto& peer : peers_) {
        if (&peer->window() == &window) return peer.get();
    }
    return nullptr;
}

QWidget* DialogWindow::widgetOf(const CWnd& window) const {
    if (&window == &dialog_) return const_cast<DialogWindow*>(this);
    ControlPeer* peer = peerOf(window);
    return peer != nullptr ? peer->widget() : nullptr;
}

// The layout is saved once, before the window closes, even if finish() is called again. From then
// on finishing_ makes the key and cancel paths skip their refresh, and reject() goes to QDialog
// instead of asking the dialog.
void DialogWindow::finish(int result) {
    if (rememberLayout_ && !finishing_) saveLayout();
    finishing_ = true;
    done(result);
}

void DialogWindow::syncAfterUserAction() {
    syncOwnState();
    for (const auto& peer : peers_) peer->syncAll();
}

void DialogWindow::WindowChanged(CWnd&, WindowChange change) {
    switch (change) {
        case WindowChange::Text:
        case WindowChange::Geometry:
        case WindowChange::Enabled:
            syncOwnState();
            break;
        default:
            break;
    }
}

bool DialogWindow::offerAccelerator(const QKeyEvent& event) {
    unsigned short virtualKey = 0;
    unsigned char modifiers = 0;
    if (!virtualKeyOf(event, virtualKey, modifiers) ||
        !dialog_.userKeyDown(virtualKey, modifiers)) {
        return false;
    }
    // The answer is true also when the command ended the dialog; only the refresh is left out
    // then.
    if (!finishing_) syncAfterUserAction();
    return true;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (offerAccelerator(*event)) {
        event->accept();
        return;
    }
    // Enter on the keypad carries KeypadModifier, so it has to be let in here; with Shift, Ctrl or
    // Alt the key goes on to QDialog.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
            if (focusedButton != nullptr && focusedButton->isEnabled()) {
                focusedButton->click();
            } else {
                dialog_.userDefaultButton();
                if (!finishing_) syncAfterUserAction();
            }
            // Returning here keeps QDialog from pressing a default button of its own as well.
            event->accept();
            return;
        }
    }
    // For Esc, QDialog's handler calls reject(), which leads to userCancel.
    QDialog::keyPressEvent(event);
}

void DialogWindow::reject() {
    // Esc and the close box ask the dialog; only EndDialog closes the window.
    if (finishing_) {
        QDialog::reject();
        return;
    }
    dialog_.userCancel();
    if (!finishing_) syncAfterUserAction();
}
