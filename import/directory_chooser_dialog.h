#pragma once

#include <string>

#include "platform/framework/file_dialog.h"

// "Choose Directory": the older file-open dialog with its file column moved out of view,
// so that only the directory list, its caption, the current-directory label and the
// drive box remain. The answer is the directory the user opened last (the older dialog
// makes each opened directory current), not one merely highlighted; no file name is
// needed. The directory current before DoModal is current again afterwards.
class DirectoryChooserDialog : public CFileDialog {
  public:
    // Starts in `initialDirectory` (when it exists); chosenDirectory starts as it too.
    explicit DirectoryChooserDialog(CWnd* parent, const std::string& initialDirectory);

    // Valid after DoModal answered IDOK.
    std::string chosenDirectory;

  protected:
    // Captions the dialog, narrows it by the file list's width + 20 pixels and moves the
    // controls left by as much; labels the directory list "Directory Name".
    bool OnInitDialog() override;
    // Takes the current directory as the answer and ends with IDOK.
    void OnOK() override;
};
