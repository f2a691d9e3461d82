#pragma once

#include <string>

#include "platform/framework/accelerator.h"
#include "platform/framework/resource_types.h"
#include "platform/framework/wnd.h"

class CDialog;

// The context of one data exchange between a dialog's controls and its members.
class CDataExchange {
  public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls -> members; false: members -> controls
};

// Exchanges the text of control `id` with `value`; does nothing when there is no such
// control.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);

// A modal dialog built from a template of the module chain.
class CDialog : public CWnd {
  public:
    static const CRuntimeClass classCDialog;
    static const AFX_MSGMAP_ENTRY _messageEntries[];
    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* _GetBaseMessageMap();

    explicit CDialog(unsigned templateId, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    const AFX_MSGMAP* GetMessageMap() const override;

    // Runs the dialog: finds its template through the module chain, creates its child
    // windows in template order, calls OnInitDialog, hands the dialog to the toolkit's
    // modal loop until EndDialog, destroys the child windows and answers the result of
    // the last EndDialog. Answers -1 when there is no template or no toolkit.
    virtual int DoModal();
    // Ends the dialog with `result`. Called again before the modal loop returned, the
    // last result wins. An EndDialog within OnInitDialog ends the dialog before it shows.
    void EndDialog(int result);

    // Default: UpdateData(false); answers true.
    virtual bool OnInitDialog();
    // Default: UpdateData(true), then EndDialog(IDOK).
    virtual void OnOK();
    // Default: EndDialog(IDCANCEL).
    virtual void OnCancel();
    // Default: exchanges nothing.
    virtual void DoDataExchange(CDataExchange* pDX);
    // Runs DoDataExchange in the given direction; answers true.
    bool UpdateData(bool saveAndValidate = true);

    // Checks radio button `checkId` and unchecks the other buttons with ids in
    // [firstId, lastId].
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The id of the first checked button in [firstId, lastId], or 0.
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // The dialog's keyboard commands: accelerator table `id` of the module chain, which
    // userKeyDown consults. Answers false (and keeps no table) when no module has it.
    bool LoadAccelTable(unsigned id);
    HACCEL GetAccelTable() const { return m_hAccelTable; }

    unsigned GetTemplateId() const { return m_templateId; }
    // While the dialog runs: false until EndDialog.
    bool IsEnded() const { return m_ended; }
    int GetModalResult() const { return m_modalResult; }
    const std::string& GetFontName() const { return m_fontName; }
    int GetFontSize() const { return m_fontSize; }

    // --- User entry points (toolkits only); posted tasks run after each, in the toolkit.
    // Ignored unless the dialog is running and not yet ended.
    // The command of `id` (a menu item, a control) reaches the message map.
    void userCommand(unsigned id);
    // Esc or the close box: the IDCANCEL command, so an overridden OnCancel runs.
    void userCancel();
    // Enter: presses the enabled, visible default push button; without one, the IDOK
    // command.
    void userDefaultButton();
    // A key pressed in the dialog (`modifiers`: FSHIFT, FCONTROL, FALT): when the
    // dialog's accelerator table has it, its command reaches the message map. Answers
    // whether the table had the key; a toolkit hands the key on to the controls when not.
    bool userKeyDown(unsigned short virtualKey, unsigned char modifiers);

  protected:
    // Creates the dialog's own state and its children from `dialogTemplate` and runs it;
    // shared with dialogs whose template is not in the chain.
    int RunFromTemplate(const DialogTemplate& dialogTemplate);
    // Hands the dialog to the toolkit's loop; CFileDialog hands it to its file dialog.
    virtual void RunLoop();

    unsigned m_templateId;
    CWnd* m_pParentWnd;
    std::string m_fontName;
    int m_fontSize = 0;
    HACCEL m_hAccelTable = nullptr;
    bool m_ended = false;
    bool m_inLoop = false;
    int m_modalResult = 0;
};

// The innermost dialog that is running modally, or null.
CDialog* AfxGetActiveDialog();
