#pragma once

#include <string>
#include <vector>

#include "platform/framework/dialog.h"
#include "platform/framework/file_dialog.h"
#include "platform/grid/grid_wnd.h"

// A small module of the tests' own: one dialog template with a control of every kind the
// toolkit shows, a grid filled like the property table, and a context menu. Registered
// with the framework's module chain once per process.
namespace qt_test {

inline constexpr unsigned kDialogId = 900;
inline constexpr unsigned kMenuId = 901;
inline constexpr int kNameEdit = 101;
inline constexpr int kOwnerCombo = 102;
inline constexpr int kApplyButton = 103;
inline constexpr int kMessageButton = 104;
inline constexpr int kBrowseButton = 105;
inline constexpr int kDirectoryButton = 106;
inline constexpr int kFirstRadio = 107;
inline constexpr int kSecondRadio = 108;
inline constexpr int kGroupBox = 109;
inline constexpr int kGrid = 110;
inline constexpr unsigned kSelectCommand = 32772;
inline constexpr unsigned kDeselectCommand = 32773;

void registerTestModule();

// One notification the grid delivered.
struct GridEvent {
    std::string name;
    ROWCOL row = 0;
    ROWCOL col = 0;
    CPoint point;
    std::string editorText;  // for EditEnded: the editor's text at that moment
};

// A grid that records its notifications and otherwise keeps the grid's own handling.
// A right click on any row but row 0 opens the test menu, as the property grid does.
class RecordingGrid : public CGXGridWnd {
  public:
    bool OnSelectionStart(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) override;
    bool OnCellEditEnded(ROWCOL row, ROWCOL col) override;
    bool OnStartEditing(ROWCOL row, ROWCOL col) override;
    bool OnCellClick(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) override;
    bool OnCellRightClick(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) override;
    bool OnCellDoubleClick(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) override;
    void OnCellChanged(ROWCOL row, ROWCOL col) override;

    // Fills the grid like the property table: rows 0 and 1 as headers with "Defined In"
    // covering columns 3-4 of row 0, numbers in column 0, then one row per entry.
    struct Entry {
        std::string name;
        int owner;
        int drafton;
        int vantrel;
        int transfer;
    };
    void fillLikePropertyTable(const std::vector<Entry>& entries);

    std::vector<GridEvent> events;
    // The answer of OnCellEditEnded; a text to write into the edited cell while it runs.
    bool acceptEdits = true;
    bool allowEditing = true;
    std::string writeDuringEdit;
    // Where the right-click handler asked the menu to open (screen coordinates).
    CPoint menuScreenPoint;
};

// The test dialog. Its handlers record what reached them.
class TestDialog : public CDialog {
  public:
    static const AFX_MSGMAP_ENTRY _messageEntries[];
    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* _GetBaseMessageMap() { return &CDialog::messageMap; }
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    TestDialog() : CDialog(kDialogId) {}
    bool OnInitDialog() override;
    void OnCancel() override;

    // Records the press and shows the name field upper-cased, as code-made text.
    void OnApply();
    void OnRadio() { ++radioCommands; }
    void OnMessage();
    void OnBrowse();
    void OnChooseDirectory();
    void OnSelectCommand() { commands.push_back(kSelectCommand); }
    void OnDeselectCommand() { commands.push_back(kDeselectCommand); }

    RecordingGrid grid;
    std::vector<RecordingGrid::Entry> entries;
    int applyCount = 0;
    int radioCommands = 0;
    int cancelCount = 0;
    std::vector<unsigned> commands;
    int messageAnswer = 0;
    int browseResult = 0;
    std::string browsedPath;
    std::string browseStartDirectory;
    int directoryResult = 0;
    std::string chosenDirectory;
    std::string directoryStart;
};

// The directory chooser: the older file dialog with its file column pushed out of the
// client area, captioned "Choose Directory"; the answer is the directory last opened.
class DirectoryChooser : public CFileDialog {
  public:
    explicit DirectoryChooser(const std::string& initialDirectory);
    bool OnInitDialog() override;
    void OnOK() override;
    std::string chosenDirectory;
};

}  // namespace qt_test
