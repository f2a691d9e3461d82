#pragma once

#include <QPointer>
#include <QWidget>

// Gives the keyboard focus back, when a nested modal window (a message box, a file
// dialog, a pop-up menu, another dialog) has closed, to the widget that had it when the
// window opened, and activates that widget's window again. A window manager would
// usually do the second; without one nobody else does, and the dialog would be left
// without the keyboard.
class FocusReturn {
  public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

  private:
    QPointer<QWidget> focus_;
    // The window's child that holds the focus widget (the grid around its cell editor):
    // it takes the focus when the widget itself went meanwhile.
    QPointer<QWidget> control_;
    QPointer<QWidget> window_;
};
