#pragma once

#include "platform/toolkit/qt/control_peer.h"

class QComboBox;
class QLineEdit;
class QListWidget;

// Peers of the framework's standard controls. Each forwards only the user's own actions
// (Qt's "edited", "activated" and "clicked" signals, which code-made changes do not
// emit) to the window's user entry points.

// An edit box: QLineEdit, which scrolls horizontally as the user types.
class EditBoxPeer : public ControlPeer {
  public:
    EditBoxPeer(CWnd& window, DialogWindow& dialog);

  protected:
    void syncText() override;

  private:
    QLineEdit* edit_;
};

// A combo box: a drop-down with an edit field, or a drop-down list. Items are shown in
// the window's order (the framework sorts a sorted combo box).
class ComboBoxPeer : public ControlPeer {
  public:
    ComboBoxPeer(CWnd& window, DialogWindow& dialog);

  protected:
    void syncText() override;
    void syncItems() override;
    // The template's height includes the dropped list; the field keeps its own height.
    void syncGeometry() override;

  private:
    QComboBox* combo_;
};

// A push button, check box or radio button. The framework decides the check states of
// a radio group; Qt's own exclusivity is off.
class ButtonPeer : public ControlPeer {
  public:
    ButtonPeer(CWnd& window, DialogWindow& dialog);

  protected:
    void syncText() override;
    void syncCheck() override;
};

// A group box or a label: text only, no input.
class StaticControlPeer : public ControlPeer {
  public:
    StaticControlPeer(CWnd& window, DialogWindow& dialog);

  protected:
    void syncText() override;
};

// A list box. A double click (or Enter) on an item of the older file dialog's directory
// list opens that directory.
class ListBoxPeer : public ControlPeer {
  public:
    ListBoxPeer(CWnd& window, DialogWindow& dialog);

  protected:
    void syncItems() override;
    // Enter on the directory list opens the highlighted directory and goes no further:
    // the list would pass it on, and the dialog's default button would end the dialog
    // before the directory opened.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool opensDirectories() const;
    void openItem(int row);
    QListWidget* list_;
};
