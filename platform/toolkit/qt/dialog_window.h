#pragma once

#include <QDialog>

#include <memory>
#include <vector>

#include "platform/framework/wnd.h"
#include "platform/toolkit/qt/dialog_layout.h"

class CDialog;
class ControlPeer;

// The on-screen window of a running framework dialog: a QDialog sized from the dialog's
// client rectangle, in the dialog's font, holding one peer per child window in template
// (tab) order. A dialog with a grid can be made larger (DialogLayout); with
// `rememberLayout` its size and column widths are kept for the next run (DialogMemory).
//
// Keys and closing are the dialog's: a key that the focused control leaves (the grid
// leaves every Ctrl key; a text field keeps its own editing keys) reaches the dialog's
// accelerator table (CDialog::userKeyDown) first; Enter presses the focused push button
// or else the dialog's default button (CDialog::userDefaultButton), Esc and the close
// box reach CDialog::userCancel. Only EndModalLoop (through finish()) closes the window.
class DialogWindow : public QDialog, public WindowPeer {
    Q_OBJECT
  public:
    DialogWindow(CDialog& dialog, QWidget* parent, bool rememberLayout = false);
    ~DialogWindow() override;

    CDialog& dialog() const { return dialog_; }
    // The peer of `window` among this dialog's children, or null.
    ControlPeer* peerOf(const CWnd& window) const;
    QWidget* widgetOf(const CWnd& window) const;

    // Ends the window's modal loop with `result`.
    void finish(int result);

    // Shows every child's state again: a user action may have changed windows other than
    // the one acted on (the other radio buttons of a group, a button the handler enabled).
    void syncAfterUserAction();

    void WindowChanged(CWnd& window, WindowChange change) override;

    // Offers `event` to the dialog's accelerator table; true when a command ran.
    bool offerAccelerator(const QKeyEvent& event);

    // Where the widget of `child` goes at the window's present size.
    QRect placedRect(const CWnd& child) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

  private:
    void createPeers();
    void syncOwnState();
    void restoreLayout();
    void saveLayout() const;

    CDialog& dialog_;
    std::vector<std::unique_ptr<ControlPeer>> peers_;
    bool finishing_ = false;
    DialogLayout layout_;
    bool rememberLayout_ = false;
};
