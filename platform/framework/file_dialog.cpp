/*
 * Lets the user pick a file in one of two ways, chosen by IsExplorerStyle: the toolkit's own file
 * dialog, or an older template dialog whose lists are filled here. The older one browses by
 * changing the process's current directory, which FillLists reads and OnOK uses to complete
 * relative names. The toolkit reports choices through the user methods, and m_pathName carries the
 * accepted path to the caller. DoModal folds every outcome into IDOK or IDCANCEL.
 */
#include "platform/framework/file_dialog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/framework/old_file_dialog_template.h"
#include "platform/framework/text.h"
#include "platform/toolkit/toolkit.h"

namespace fs = std::filesystem;

namespace {

// Whether `name` matches the wildcard `pattern` (* any run, ? one character), ignoring
// the case of ASCII letters as the platform's file names do.
bool MatchesWildcard(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    // Remembers the latest star and where its run ends in the name, so a failed match can be
    // retried with a longer run.
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        // The star is tested before the literal comparison, because a name may itself contain a
        // star character.
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || EqualsNoCase(pattern.substr(p, 1), name.substr(n, 1)))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // Lets the latest star take one more character and tries the rest again. For "*.ab"
            // and "x.a.ab", the try at the first dot fails at the second one; the star then grows
            // to "x.a" and the rest matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// Whether `name` matches one of the ';'-separated patterns of a type entry.
bool MatchesAny(std::string_view patterns, std::string_view name) {
    // Patterns are trimmed, so a space after a semicolon does no harm. The last one has no
    // semicolon, and find's npos makes substr take all that is left.
    while (true) {
        const std::size_t end = patterns.find(';');
        if (MatchesWildcard(TrimText(patterns.substr(0, end)), name)) return true;
        if (end == std::string_view::npos) return false;
        patterns.remove_prefix(end + 1);
    }
}

std::string CurrentDirectory() {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return error ? std::string() : current.string();
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(std::string_view filterText) {
    std::vector<std::string_view> fields;
    while (!filterText.empty()) {
        const std::size_t bar = filterText.find('|');
        fields.push_back(filterText.substr(0, bar));
        if (bar == std::string_view::npos) break;
        filterText.remove_prefix(bar + 1);
    }
    std::vector<FileFilter> filters;
    // Fields go in pairs of label and pattern. "Text|*.txt|All|*||" gives the fields Text, *.txt,
    // All, * and an empty one, hence two filters; a label left without a pattern is dropped.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        if (fields[i].empty() || fields[i + 1].empty()) break;
        filters.push_back(FileFilter{std::string(fields[i]), std::string(fields[i + 1])});
    }
    return filters;
}

const CRuntimeClass CFileDialog::classCFileDialog = {"CFileDialog", sizeof(CFileDialog), 0xFFFF,
                                                     nullptr, &CDialog::classCDialog};
const CRuntimeClass* CFileDialog::GetRuntimeClass() const { return &classCFileDialog; }

CFileDialog::CFileDialog(bool bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         unsigned long dwFlags, const char* lpszFilter, CWnd* pParentWnd)
    : CDialog(IDD_OLD_FILE_DIALOG, pParentWnd),
      m_bOpenFileDialog(bOpenFileDialog),
      m_defExt(lpszDefExt != nullptr ? lpszDefExt : ""),
      m_initialFileName(lpszFileName != nullptr ? lpszFileName : ""),
      m_filters(ParseFileFilter(lpszFilter != nullptr ? lpszFilter : "")) {
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    // Drops the help context that the CDialog constructor took from the template number.
    m_nIDHelp = 0;
}

std::string CFileDialog::GetFileName() const {
    const std::size_t separator = m_pathName.find_last_of("/\\");
    return separator == std::string::npos ? m_pathName : m_pathName.substr(separator + 1);
}

int CFileDialog::DoModal() {
    Toolkit* toolkit = GetToolkit();
    if (toolkit == nullptr) return IDCANCEL;
    // Cleared so that a cancelled run does not leave the path of an earlier one.
    m_pathName.clear();
    if (IsExplorerStyle()) {
        const int result = toolkit->RunFileDialog(*this);
        // An IDOK without an accepted path counts as cancelled.
        return result == IDOK && !m_pathName.empty() ? IDOK : IDCANCEL;
    }

    // Taken before any directory change, so that OFN_NOCHANGEDIR can restore it. Without that
    // flag, the directory the user browsed to stays current for the whole process.
    const std::string startDirectory = CurrentDirectory();
    if (!m_ofn.lpstrInitialDir.empty()) {
        std::error_code error;
        if (fs::is_directory(m_ofn.lpstrInitialDir, error)) {
            fs::current_path(m_ofn.lpstrInitialDir, error);
        }
    }
    const int result = RunFromTemplate(OldFileDialogTemplate());
    if ((m_ofn.Flags & OFN_NOCHANGEDIR) != 0 && !startDirectory.empty()) {
        std::error_code error;
        fs::current_path(startDirectory, error);
    }
    // The -1 of a dialog that could not be run becomes IDCANCEL as well.
    return result == IDOK ? IDOK : IDCANCEL;
}

void CFileDialog::RunLoop() {
    // The toolkit runs the modal loop of the older dialog; the result is EndDialog's.
    if (Toolkit* toolkit = GetToolkit()) toolkit->RunFileDialog(*this);
}

bool CFileDialog::OnInitDialog() {
    if (!m_ofn.lpstrTitle.empty()) {
        SetWindowText(m_ofn.lpstrTitle);
    } else {
        SetWindowText(m_bOpenFileDialog ? "Open" : "Save As");
    }
    if (CWnd* types = GetDlgItem(cmb1)) {
        for (const FileFilter& filter : m_filters) types->AddString(filter.label);
        // The box needs its text before FillLists runs, which picks the file pattern by that
        // label.
        if (!m_filters.empty()) types->SetWindowText(m_filters.front().label);
    }
    if (CWnd* drives = GetDlgItem(cmb2)) {
        drives->AddString("/");
        drives->SetWindowText("/");
    }
    if (CWnd* name = GetDlgItem(edt1)) name->SetWindowText(m_initialFileName);
    FillLists();
    // Called last, so a derived class's data exchange can overwrite the texts set above.
    return CDialog::OnInitDialog();
}

void CFileDialog::FillLists() {
    const std::string current = CurrentDirectory();
    if (CWnd* label = GetDlgItem(stc1)) label->SetWindowText(current);

    std::vector<std::string> directories;
    std::vector<std::string> files;
    std::error_code error;
    // The error-code forms keep an unreadable directory from throwing: the loop ends, and the
    // lists show what was read so far.
    for (fs::directory_iterator it(current, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        // An entry whose type cannot be determined is listed as a file.
        if (it->is_directory(typeError)) {
            directories.push_back(name);
        } else {
            files.push_back(name);
        }
    }
    const auto byName = [](const std::string& a, const std::string& b) {
        return CompareNoCase(a, b) < 0;
    };
    std::sort(directories.begin(), directories.end(), byName);
    std::sort(files.begin(), files.end(), byName);

    if (CWnd* directoryList = GetDlgItem(lst2)) {
        directoryList->ResetContent();
        // At the root there is no parent to offer.
        if (fs::path(current) != fs::path(current).root_path()) directoryList->AddString("..");
        for (const std::string& name : directories) directoryList->AddString(name);
    }
    if (CWnd* fileList = GetDlgItem(lst1)) {
        // Shows all files when there is no type box or its text matches no filter label. If two
        // filters share a label, the later one counts.
        std::string patterns = "*";
        if (const CWnd* types = GetDlgItem(cmb1)) {
            const std::string chosen = types->GetWindowText();
            for (const FileFilter& filter : m_filters) {
                if (filter.label == chosen) patterns = filter.pattern;
            }
        }
        fileList->ResetContent();
        for (const std::string& name : files) {
            if (MatchesAny(patterns, name)) fileList->AddString(name);
        }
    }
}

void CFileDialog::OnOK() {
    const CWnd* nameBox = GetDlgItem(edt1);
    const std::string name = nameBox != nullptr ? TrimText(nameBox->GetWindowText()) : "";
    // Returning without EndDialog keeps the dialog open for another try, here and when a required
    // file does not exist.
    if (name.empty()) return;
    const fs::path path =
        fs::path(name).is_absolute() ? fs::path(name) : fs::path(CurrentDirectory()) / name;
    std::error_code error;
    if ((m_ofn.Flags & OFN_FILEMUSTEXIST) != 0 && !fs::is_regular_file(path, error)) return;
    m_pathName = path.string();
    EndDialog(IDOK);
}

bool CFileDialog::userChoosePath(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    if ((m_ofn.Flags & OFN_FILEMUSTEXIST) != 0 && !fs::is_regular_file(path, error)) return false;
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) != 0) {
        const fs::path directory = fs::path(path).parent_path();
        // A bare name such as "a.txt" has an empty parent and passes, while "out/a.txt" needs the
        // directory "out".
        if (!directory.empty() && !fs::is_directory(directory, error)) return false;
    }
    m_pathName = path;
    return true;
}

bool CFileDialog::userOpenDirectory(const std::string& directory) {
    if (!m_created || IsExplorerStyle()) return false;
    fs::path target(directory);
    if (target.is_relative()) target = fs::path(CurrentDirectory()) / target;
    std::error_code error;
    // Resolves the ".." entry of the directory list: from "/srv/data" it leads to "/srv".
    target = fs::weakly_canonical(target, error);
    if (error || !fs::is_directory(target, error)) return false;
    fs::current_path(target, error);
    if (error) return false;
    // Must come after the directory change, since the lists are read from the current directory.
    FillLists();
    return true;
}
