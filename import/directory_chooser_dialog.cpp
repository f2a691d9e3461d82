/*
 * Turns the framework's file-open dialog into a directory picker. The constructor asks for the
 * older form of the dialog, OnInitDialog pushes the file column past the left edge, and OnOK takes
 * the process's current directory as the answer.
 */
#include "import/directory_chooser_dialog.h"

#include <filesystem>
#include <system_error>

namespace {

// Added to the file list's width, so that its frame goes out of view as well.
constexpr int kHiddenMargin = 20;

// Every control of the older dialog that can be there, moved together.
constexpr int kMovedControls[] = {IDOK, IDCANCEL, lst1, lst2, cmb1, cmb2,    edt1,
                                  stc1, stc2,     stc3, stc4, -1,   pshHelp, psh14};

constexpr int kDirectoryListCaption = -1;

}  // namespace

DirectoryChooserDialog::DirectoryChooserDialog(CWnd* parent, const std::string& initialDirectory)
    : CFileDialog(true, nullptr, nullptr,
                  OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_LONGNAMES,
                  "Files (*.*)|*.*", parent),
      chosenDirectory(initialDirectory) {
    // Must be cleared before DoModal: the control ids used here belong to the older form.
    m_ofn.Flags &= ~OFN_EXPLORER;
    m_ofn.lpstrInitialDir = initialDirectory;
}

bool DirectoryChooserDialog::OnInitDialog() {
    CFileDialog::OnInitDialog();
    SetWindowText("Choose Directory");
    const CWnd* fileList = GetDlgItem(lst1);
    if (fileList == nullptr) return true;

    CRect rect;
    fileList->GetWindowRect(&rect);
    // A list 150 pixels wide gives a shift of 170, so a control at client position 180 lands at
    // 10.
    const int shift = rect.Width() + kHiddenMargin;
    GetWindowRect(&rect);
    rect.right -= shift;
    MoveWindow(rect);
    for (int id : kMovedControls) {
        CWnd* control = GetDlgItem(id);
        if (control == nullptr) continue;
        control->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates, while a child control is placed in its parent's
        // client coordinates.
        ScreenToClient(&rect);
        control->MoveWindow(rect.left - shift, rect.top, rect.Width(), rect.Height());
    }
    if (CWnd* caption = GetDlgItem(kDirectoryListCaption)) {
        caption->SetWindowText("Directory Name");
    }
    return true;
}

void DirectoryChooserDialog::OnOK() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    // If the current directory cannot be read, the initial one stays as the answer.
    if (!error) chosenDirectory = current.string();
    EndDialog(IDOK);
}
