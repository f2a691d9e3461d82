#pragma once

#include <string>
#include <vector>

#include "platform/framework/dialog.h"

inline constexpr unsigned long OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr unsigned long OFN_HIDEREADONLY = 0x00000004;
inline constexpr unsigned long OFN_NOCHANGEDIR = 0x00000008;
inline constexpr unsigned long OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr unsigned long OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr unsigned long OFN_EXPLORER = 0x00080000;
inline constexpr unsigned long OFN_LONGNAMES = 0x00200000;

// Control ids of the older (non-Explorer) file dialog's template.
inline constexpr unsigned IDD_OLD_FILE_DIALOG = 1536;
inline constexpr int psh14 = 1037;
inline constexpr int pshHelp = 1038;
inline constexpr int stc1 = 1088;  // the current directory
inline constexpr int stc2 = 1089;  // "List Files of Type:"
inline constexpr int stc3 = 1090;  // "File Name:"
inline constexpr int stc4 = 1091;  // "Drives:"
inline constexpr int lst1 = 1120;  // files
inline constexpr int lst2 = 1121;  // directories
inline constexpr int cmb1 = 1136;  // file types
inline constexpr int cmb2 = 1137;  // drives
inline constexpr int edt1 = 1152;  // file name

// The options of a file dialog that callers may set before DoModal.
struct OPENFILENAME {
    unsigned long Flags = 0;
    std::string lpstrInitialDir;
    std::string lpstrTitle;
};

// One entry of a file dialog's type list.
struct FileFilter {
    std::string label;
    std::string pattern;
};

// Parses filter text "label|pattern|label|pattern||" into pairs; an empty field (the
// "||") ends the list, and a label without a pattern is dropped.
std::vector<FileFilter> ParseFileFilter(std::string_view filterText);

// A file-open or save dialog. The constructor adds OFN_EXPLORER to the flags; a derived
// class clears it for the older style. In the Explorer style the
// toolkit shows its own file chooser and fills the chosen path. In the older style the
// dialog is a framework dialog built from the older template (IDD_OLD_FILE_DIALOG)
// whose OnInitDialog and OnOK a derived class may override; the toolkit shows what lies
// inside its client area. The older dialog makes each directory that the user opens
// the process's current directory; with OFN_NOCHANGEDIR the directory current before
// DoModal is restored when it returns.
class CFileDialog : public CDialog {
  public:
    static const CRuntimeClass classCFileDialog;

    explicit CFileDialog(bool bOpenFileDialog, const char* lpszDefExt = nullptr,
                         const char* lpszFileName = nullptr,
                         unsigned long dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    const CRuntimeClass* GetRuntimeClass() const override;

    // Shows the dialog through the toolkit's RunFileDialog. Answers IDOK (the path is
    // then readable) or IDCANCEL; IDCANCEL without a toolkit.
    int DoModal() override;
    // The chosen full path, and its last component.
    std::string GetPathName() const { return m_pathName; }
    std::string GetFileName() const;

    bool IsOpenFileDialog() const { return m_bOpenFileDialog; }
    bool IsExplorerStyle() const { return (m_ofn.Flags & OFN_EXPLORER) != 0; }
    const std::string& GetDefaultExtension() const { return m_defExt; }
    const std::string& GetInitialFileName() const { return m_initialFileName; }
    const std::vector<FileFilter>& GetFilters() const { return m_filters; }

    // Older style: fills the type list, the directory list and the current-directory
    // label, then the default dialog initialisation.
    bool OnInitDialog() override;
    // Older style: a non-empty file name in edt1 makes the path (current directory plus
    // the name) and ends with IDOK; an empty name keeps the dialog open.
    void OnOK() override;

    // --- User entry points (toolkits only) ----------------------------------------------
    // Explorer style: the user confirmed `path`. Answers false (nothing changes) when
    // OFN_FILEMUSTEXIST asks for an existing file, or OFN_PATHMUSTEXIST for an existing
    // directory, and there is none.
    bool userChoosePath(const std::string& path);
    // Older style: the user opened `directory` (absolute, or relative to the current
    // directory, ".." included) in the directory list: it becomes the current directory
    // and the lists are filled again. Answers false when it is not a directory.
    bool userOpenDirectory(const std::string& directory);

    OPENFILENAME m_ofn;

  protected:
    void RunLoop() override;
    // Fills lst2 (".." and the subdirectories), lst1 (files matching the chosen type)
    // and stc1 (the current directory) from the current directory.
    void FillLists();

    bool m_bOpenFileDialog;
    std::string m_defExt;
    std::string m_initialFileName;
    std::vector<FileFilter> m_filters;
    std::string m_pathName;
};
