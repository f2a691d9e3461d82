#include "platform/toolkit/qt/dialog_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/framework/dialog.h"
#include "platform/toolkit/qt/byte_text.h"
#include "platform/toolkit/qt/control_peer.h"
#include "platform/toolkit/qt/control_peer_factory.h"
#include "platform/toolkit/qt/dialog_units.h"
#include "platform/toolkit/qt/key_codes.h"

DialogWindow::DialogWindow(CDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      dialog_(dialog) {
    setModal(true);
    setFont(dialogFont(dialog.GetFontName(), dialog.GetFontSize()));
    syncOwnState();
    createPeers();
    dialog_.SetPeer(this);
}

DialogWindow::~DialogWindow() {
    if (dialog_.GetPeer() == this) dialog_.SetPeer(nullptr);
    peers_.clear();
}

void DialogWindow::createPeers() {
    QWidget* previousTabStop = nullptr;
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

void DialogWindow::syncOwnState() {
    setWindowTitle(bytesToDisplayText(dialog_.GetWindowText()));
    CRect client;
    dialog_.GetClientRect(&client);
    setFixedSize(client.Width(), client.Height());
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

void DialogWindow::finish(int result) {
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

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    unsigned short virtualKey = 0;
    unsigned char modifiers = 0;
    if (virtualKeyOf(*event, virtualKey, modifiers) && dialog_.userKeyDown(virtualKey, modifiers)) {
        if (!finishing_) syncAfterUserAction();
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
            if (focusedButton != nullptr && focusedButton->isEnabled()) {
                focusedButton->click();
            } else {
                dialog_.userDefaultButton();
                if (!finishing_) syncAfterUserAction();
            }
            event->accept();
            return;
        }
    }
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
