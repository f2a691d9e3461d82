/*
 * Lets the user pick a zodID.txt file or a packaged directory as the source of an import. The
 * constructor probes for default paths, the radio handlers go through showSource, and the browse
 * buttons store a path and push it to the edit boxes. OnOK reads the boxes back, asks
 * sourceProblem for an objection, and writes the owner's two fields only when there is none.
 */
#include "import/import_from_dialog.h"

#include <filesystem>
#include <system_error>

#include "import/directory_chooser_dialog.h"
#include "import/import_source.h"
#include "model/installation_search.h"
#include "model/packaged_source_check.h"
#include "model/project_directory.h"
#include "platform/framework/file_dialog.h"
#include "platform/framework/files/windows_path.h"
#include "platform/framework/message_box.h"
#include "resources/resource_ids.h"

namespace {

constexpr const char* kExtractFileName = "zodID.txt";

// Answers an empty string when the directory cannot be read, so the caller needs no error
// handling.
std::string currentDirectory() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string() : current.string();
}

}  // namespace

// Ties each control's id to its handler; the row with id 0 ends the table. Help goes to the
// handler inherited from CWnd.
const AFX_MSGMAP_ENTRY ImportFromDialog::_messageEntries[] = {
    {IDC_ZODID_FILE_RADIO, AfxHandler(&ImportFromDialog::OnZodidFileRadio)},
    {IDC_PACKAGED_DIRECTORY_RADIO, AfxHandler(&ImportFromDialog::OnPackagedDirectoryRadio)},
    {IDC_BROWSE_ZODID_FILE, AfxHandler(&ImportFromDialog::OnBrowseZodidFileButton)},
    {IDC_BROWSE_PACKAGED_DIRECTORY, AfxHandler(&ImportFromDialog::OnBrowsePackagedDirectoryButton)},
    {IDC_IMPORT_HELP, AfxHandler(&CWnd::OnHelp)},
    {0, nullptr}};

// Links to CDialog's map, where the search goes on for a command not listed above.
const AFX_MSGMAP ImportFromDialog::messageMap = {&ImportFromDialog::_GetBaseMessageMap,
                                                 ImportFromDialog::_messageEntries};

const AFX_MSGMAP* ImportFromDialog::_GetBaseMessageMap() { return &CDialog::messageMap; }

const AFX_MSGMAP* ImportFromDialog::GetMessageMap() const { return &messageMap; }

ImportFromDialog::ImportFromDialog(CWnd* parent, const std::string& workDirectory,
                                   int& importSource, std::string& importPath)
    : CDialog(IDD_IMPORT_FROM, parent),
      selectedSource(ImportSource::ExtractFile),
      importSource_(importSource),
      importPath_(importPath) {
    const std::string packaged = packagedDirectoryOf(workDirectory);
    // Only the first packaged file is probed for the default; the fuller check waits for OK. A
    // path that fails its probe stays empty, and its box starts blank.
    if (fileExists(packaged + "\\" + kPackagedFiles[0])) packagedDirectory = packaged;
    const std::string extractFile = extractFilePathOf(workDirectory);
    if (fileExists(extractFile)) extractFilePath = extractFile;
}

// Serves both directions: UpdateData(true) copies the boxes into the strings, UpdateData(false)
// the strings into the boxes. The radio choice is not exchanged here; showSource keeps it.
void ImportFromDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_PACKAGED_DIRECTORY_PATH, packagedDirectory);
    DDX_Text(pDX, IDC_ZODID_FILE_PATH, extractFilePath);
}

bool ImportFromDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CheckRadioButton(IDC_ZODID_FILE_RADIO, IDC_PACKAGED_DIRECTORY_RADIO, IDC_ZODID_FILE_RADIO);
    // Called directly so that selectedSource and the enabled controls agree with the button just
    // checked.
    OnZodidFileRadio();
    UpdateData(false);
    return true;
}

// Keeps the stored choice and the enabled controls in step, so change selectedSource through here
// while the dialog is open. Any code other than ExtractFile enables the directory pair. Neither
// path is cleared, so switching back finds the earlier one.
void ImportFromDialog::showSource(int source) {
    selectedSource = source;
    const bool extract = source == ImportSource::ExtractFile;
    GetDlgItem(IDC_BROWSE_ZODID_FILE)->EnableWindow(extract);
    GetDlgItem(IDC_ZODID_FILE_PATH)->EnableWindow(extract);
    GetDlgItem(IDC_BROWSE_PACKAGED_DIRECTORY)->EnableWindow(!extract);
    GetDlgItem(IDC_PACKAGED_DIRECTORY_PATH)->EnableWindow(!extract);
}

void ImportFromDialog::OnZodidFileRadio() { showSource(ImportSource::ExtractFile); }

void ImportFromDialog::OnPackagedDirectoryRadio() { showSource(ImportSource::PackagedDirectory); }

void ImportFromDialog::OnBrowseZodidFileButton() {
    // Starts from the stored path: text typed since the last OK or browse is not read.
    CFileDialog dialog(true, nullptr, extractFilePath.c_str(),
                       OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_LONGNAMES,
                       "zodID Files (*.txt)|*.txt||", nullptr);
    dialog.m_ofn.lpstrInitialDir = currentDirectory();
    if (dialog.DoModal() != IDOK) return;
    // The comparison is exact, so a file reported as ZODID.TXT is refused. The previously stored
    // path then stays.
    if (dialog.GetFileName() != kExtractFileName) {
        AfxMessageBox("Please select only zodID.txt file", MB_OK);
        return;
    }
    extractFilePath = dialog.GetPathName();
    UpdateData(false);
}

void ImportFromDialog::OnBrowsePackagedDirectoryButton() {
    DirectoryChooserDialog chooser(nullptr, packagedDirectory);
    if (chooser.DoModal() != IDOK) return;
    // The directory is stored without a look at its contents; sourceProblem checks them at OK.
    packagedDirectory = chooser.chosenDirectory;
    UpdateData(false);
}

// Checks only the selected source, so a bad path in the disabled box does not block OK. An empty
// path is tested first, to ask for a choice rather than report a file that cannot be opened.
std::string ImportFromDialog::sourceProblem() const {
    if (selectedSource == ImportSource::ExtractFile) {
        if (extractFilePath.empty()) return "Please select the zodID.txt file to Import";
        if (!fileExists(extractFilePath)) {
            // The path as the file system was given it, not as it was typed or joined.
            return "Unable to open " + ResolveWindowsPath(extractFilePath) + "file to Import";
        }
        return {};
    }
    if (packagedDirectory.empty()) return "Please select the Packaged Directory to Import";
    // The first of the directory and its files that cannot be read, and why.
    const FileAccess access = checkPackagedSource(packagedDirectory);
    if (access.outcome == FileAccess::Outcome::Readable) return {};
    return "Unable to open packaged files to Import\n    " + access.resolvedPath + "\n" +
           access.reason;
}

void ImportFromDialog::OnOK() {
    // Must come first, because sourceProblem reads the member strings and not the boxes.
    UpdateData(true);
    const std::string problem = sourceProblem();
    if (!problem.empty()) {
        AfxMessageBox(problem, MB_OK);
        return;
    }
    importPath_ = selectedSource == ImportSource::ExtractFile ? extractFilePath : packagedDirectory;
    EndDialog(selectedSource);
    // The owner learns the kind of source from this field and not from DoModal, as CDialog::OnOK
    // ends with IDOK for either kind.
    importSource_ = selectedSource;
    CDialog::OnOK();
}

// The answer 0 is not IDCANCEL, so callers should compare with IDOK.
void ImportFromDialog::OnCancel() { EndDialog(0); }
