#pragma once

#include <QSize>

#include <vector>

// The size and the grid's column widths that the user last gave a resizable dialog,
// kept per dialog template in the user's settings: the file propflow-setup/dialogs.ini
// in the XDG configuration folder ($XDG_CONFIG_HOME, else ~/.config). Never in a
// project: these are the user's, whichever project the dialog is opened on.
class DialogMemory {
  public:
    // What is saved for the dialog of `templateId`, read from the settings at once.
    explicit DialogMemory(unsigned templateId);

    // The size saved for the dialog; an invalid size when there is none.
    QSize size() const { return size_; }
    // The widths of the grid's columns 1, 2, ... as saved; empty when there are none.
    const std::vector<int>& columnWidths() const { return columnWidths_; }
    // Saves the layout of the dialog of `templateId`, without reading what was saved.
    static void save(unsigned templateId, QSize size, const std::vector<int>& columnWidths);

  private:
    QSize size_;
    std::vector<int> columnWidths_;
};
