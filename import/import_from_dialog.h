#pragma once

#include <string>

#include "platform/framework/dialog.h"

// The modal "Import From" dialog (template 129): the user names the source of an import,
// an extract control file zodID.txt or a packaged-design directory, and OK accepts it
// only when it can be opened. The choice goes to the owner's two result fields, which
// are left alone unless OK succeeds.
class ImportFromDialog : public CDialog {
  public:
    static const AFX_MSGMAP_ENTRY _messageEntries[];
    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* _GetBaseMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    // Computes the defaults by probing files next to `workDirectory`: the sibling
    // directory "packaged" when it holds pstchip.dat, and `workDirectory`\zodID.txt when
    // it exists. A successful OK sets `importSource` (an ImportSource code) and
    // `importPath` (the extract file's path, or the directory); both must outlive the
    // dialog's run.
    ImportFromDialog(CWnd* parent, const std::string& workDirectory, int& importSource,
                     std::string& importPath);

    // Which radio button is on: 1 extract file, 2 packaged directory.
    int selectedSource;
    std::string packagedDirectory;
    std::string extractFilePath;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    // Checks the chosen source; ends with IDOK after setting the owner's fields, or shows
    // why not and stays open.
    void OnOK() override;
    // Ends with 0; the owner's fields stay as they were.
    void OnCancel() override;

    void OnZodidFileRadio();
    void OnPackagedDirectoryRadio();
    void OnBrowseZodidFileButton();
    void OnBrowsePackagedDirectoryButton();

  private:
    // Enables the edit box and browse button of `source` and disables the other pair.
    void showSource(int source);
    // The message that refuses the chosen source, or "" when it can be imported.
    std::string sourceProblem() const;

    int& importSource_;
    std::string& importPath_;
};
