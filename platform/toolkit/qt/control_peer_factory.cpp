/*
 * Picks the peer class that puts a framework window on screen from the window's kind, and from its
 * dynamic type for a custom control. The call hands a new peer's ownership to the caller;
 * DialogWindow::createPeers keeps it and attaches it once the dialog's other peers exist.
 */
#include "platform/toolkit/qt/control_peer_factory.h"

#include <QFrame>

#include "platform/grid/grid_wnd.h"
#include "platform/toolkit/qt/basic_control_peers.h"
#include "platform/toolkit/qt/dialog_window.h"
#include "platform/toolkit/qt/grid_control_peer.h"

namespace {

// A custom control that nothing subclassed: an empty framed area.
class EmptyCustomPeer : public ControlPeer {
  public:
    EmptyCustomPeer(CWnd& window, DialogWindow& dialog)
        : ControlPeer(window, new QFrame(&dialog), dialog) {
        static_cast<QFrame*>(widget_)->setFrameShape(QFrame::StyledPanel);
        // Without a focus policy the area stays out of the tab order and is passed over when
        // DialogWindow::createPeers looks for a label's buddy.
        widget_->setFocusPolicy(Qt::NoFocus);
    }
};

}  // namespace

std::unique_ptr<ControlPeer> createControlPeer(CWnd& window, DialogWindow& dialog) {
    switch (window.GetKind()) {
        case WindowKind::Edit:
            return std::make_unique<EditBoxPeer>(window, dialog);
        case WindowKind::ComboBox:
            return std::make_unique<ComboBoxPeer>(window, dialog);
        case WindowKind::PushButton:
        case WindowKind::RadioButton:
        case WindowKind::CheckBox:
            return std::make_unique<ButtonPeer>(window, dialog);
        case WindowKind::GroupBox:
        case WindowKind::Label:
            return std::make_unique<StaticControlPeer>(window, dialog);
        case WindowKind::ListBox:
            return std::make_unique<ListBoxPeer>(window, dialog);
        case WindowKind::Custom:
            if (auto* grid = dynamic_cast<CGXGridWnd*>(&window)) {
                return std::make_unique<GridControlPeer>(*grid, dialog);
            }
            return std::make_unique<EmptyCustomPeer>(window, dialog);
        // A null peer is a valid answer: createPeers skips such a child.
        case WindowKind::Dialog:
            return nullptr;
    }
    return nullptr;
}
