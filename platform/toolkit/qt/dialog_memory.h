#pragma once

#include <QSize>

#include <vector>

// The size and the grid's column widths that the user last gave a resizable dialog,
// kept per dialog template in the user's settings: the file propflow-setup/dialogs.ini
// in the XDG configuration folder ($XDG_CONFIG_HOME, else ~/.config). Never in a
// project: these are the user's, whichever project the dialog is opened on.
class DialogMemory {
  public:
    explicit DialogMemory(unsigned templateId);

    // The size saved for the dialog; an invalid size when there is none.
    QSize size() const;
    // The widths of the grid's columns 1, 2, ... as saved; empty when there are none.
    std::vector<int> columnWidths() const;
    void save(QSize size, const std::vector<int>& columnWidths) const;

  private:
    QString group_;
};
