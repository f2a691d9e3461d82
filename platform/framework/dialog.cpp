/*
 * Runs modal dialogs: a template becomes a window with children, the toolkit's loop feeds user
 * actions in, and EndDialog sets the answer. Key, Enter and Esc entry points mostly end in
 * OnCmdMsg, whose message map leads to OnOK, OnCancel or a derived handler. A stack of running
 * dialogs supplies the owner of a dialog opened without a parent. The flags m_created, m_inLoop
 * and m_ended tell the stages of a run apart, and the user entry points do nothing outside a live
 * run.
 */
#include "platform/framework/dialog.h"

#include <algorithm>
#include <vector>

#include "platform/framework/module.h"
#include "platform/toolkit/toolkit.h"

namespace {

// Dialogs that are running modally, innermost last.
std::vector<CDialog*>& ActiveDialogs() {
    static std::vector<CDialog*> dialogs;
    return dialogs;
}

void Deactivate(CDialog* dialog) {
    auto& dialogs = ActiveDialogs();
    // Erasing by value rather than popping copes with a dialog that is not the innermost, and does
    // nothing for one that is not listed.
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), dialog), dialogs.end());
}

bool IsDefaultPushButton(const CWnd& window) {
    // The low nibble of the style is the button type, a number rather than flags, so it is
    // compared whole.
    return window.GetKind() == WindowKind::PushButton &&
           (window.GetStyle() & 0xF) == WindowStyle::ButtonDefPush;
}

}  // namespace

CDialog* AfxGetActiveDialog() { return ActiveDialogs().empty() ? nullptr : ActiveDialogs().back(); }

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    if (pDX == nullptr || pDX->m_pDlgWnd == nullptr) return;
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(id);
    if (control == nullptr) return;
    if (pDX->m_bSaveAndValidate) {
        value = control->GetWindowText();
    } else {
        control->SetWindowText(value);
    }
}

const CRuntimeClass CDialog::classCDialog = {"CDialog", sizeof(CDialog), 0xFFFF, nullptr,
                                             &CWnd::classCWnd};
const AFX_MSGMAP_ENTRY CDialog::_messageEntries[] = {
    {IDOK, AfxHandler(&CDialog::OnOK)}, {IDCANCEL, AfxHandler(&CDialog::OnCancel)}, {0, nullptr}};
const AFX_MSGMAP CDialog::messageMap = {&CDialog::_GetBaseMessageMap, CDialog::_messageEntries};
const AFX_MSGMAP* CDialog::_GetBaseMessageMap() { return &CWnd::messageMap; }
const CRuntimeClass* CDialog::GetRuntimeClass() const { return &classCDialog; }
const AFX_MSGMAP* CDialog::GetMessageMap() const { return &messageMap; }

CDialog::CDialog(unsigned templateId, CWnd* pParentWnd)
    : m_templateId(templateId), m_pParentWnd(pParentWnd) {
    m_kind = WindowKind::Dialog;
    m_nIDHelp = templateId;
}

// Normally RunFromTemplate has already removed the dialog; this covers a run left by an exception,
// which would leave a dangling pointer in the list.
CDialog::~CDialog() { Deactivate(this); }

int CDialog::DoModal() {
    const DialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_templateId);
    if (dialogTemplate == nullptr) return -1;
    return RunFromTemplate(*dialogTemplate);
}

int CDialog::RunFromTemplate(const DialogTemplate& dialogTemplate) {
    // A dialog that is already created answers -1 instead of building its children a second time.
    if (GetToolkit() == nullptr || m_created) return -1;

    m_kind = WindowKind::Dialog;
    m_windowClass.clear();
    m_text = std::string(dialogTemplate.caption);
    m_style = dialogTemplate.style;
    m_enabled = true;
    m_visible = true;
    m_fontName = std::string(dialogTemplate.fontName);
    m_fontSize = dialogTemplate.fontSize;
    m_dialogRect = DialogUnitRect{0, 0, dialogTemplate.cx, dialogTemplate.cy};
    const CRect client = DialogUnitsToPixels(m_dialogRect);
    // The template's size covers the client area only, so a border on each side and the caption's
    // height are added around it.
    m_pixelRect = CRect{0, 0, client.Width() + 2 * kDialogBorderPixels,
                        client.Height() + 2 * kDialogBorderPixels + kDialogCaptionPixels};
    // A dialog without a parent window is owned by the dialog that is active when it
    // opens; it is not one of its owner's children.
    m_parent = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetActiveDialog();
    m_created = true;
    // Both are reset before OnInitDialog can call EndDialog. A loop that returns without any
    // EndDialog therefore answers IDCANCEL.
    m_ended = false;
    m_modalResult = IDCANCEL;

    for (const ControlTemplate& control : dialogTemplate.controls) {
        CWnd* child = CreateChild(*this, control.id, control.kind, control.windowClass,
                                  control.text, control.style, control.rect);
        for (std::string_view item : control.items) child->AddString(item);
    }

    // Must follow the choice of m_parent, or a dialog without a parent would find itself as its
    // owner. It comes before OnInitDialog so that a dialog opened from there is owned by this one.
    ActiveDialogs().push_back(this);
    OnInitDialog();
    if (!m_ended) {
        m_inLoop = true;
        RunLoop();
        m_inLoop = false;
    }
    Deactivate(this);
    DestroyWindow();
    m_parent = nullptr;
    return m_modalResult;
}

void CDialog::RunLoop() {
    if (Toolkit* toolkit = GetToolkit()) toolkit->RunModalLoop(*this);
}

void CDialog::EndDialog(int result) {
    // The result is stored before the check, which lets a later call replace it while the toolkit
    // is asked to end the loop only once.
    m_modalResult = result;
    if (m_ended) return;
    m_ended = true;
    // During OnInitDialog there is no loop to end yet; RunFromTemplate sees m_ended and skips the
    // loop.
    if (m_inLoop) {
        if (Toolkit* toolkit = GetToolkit()) toolkit->EndModalLoop(*this);
    }
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return true;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
    // Goes by id, not by position, and sets check boxes in the range too. With range 10 to 12 and
    // checkId 11, controls 10 and 12 get 0 and 11 gets 1; a checkId outside the range clears them
    // all.
    for (CWnd* child : m_children) {
        const int id = child->GetDlgCtrlID();
        if (id < firstId || id > lastId) continue;
        if (child->GetKind() != WindowKind::RadioButton &&
            child->GetKind() != WindowKind::CheckBox) {
            continue;
        }
        child->SetCheck(id == checkId ? 1 : 0);
    }
}

int CDialog::GetCheckedRadioButton(int firstId, int lastId) const {
    // The first match is by child order, which need not be the lowest id, and check boxes do not
    // count.
    for (const CWnd* child : m_children) {
        const int id = child->GetDlgCtrlID();
        if (id >= firstId && id <= lastId && child->GetKind() == WindowKind::RadioButton &&
            child->GetCheck() != 0) {
            return id;
        }
    }
    return 0;
}

void CDialog::userCommand(unsigned id) {
    if (m_created && !m_ended) OnCmdMsg(id);
}

bool CDialog::LoadAccelTable(unsigned id) {
    // A failed load also replaces the earlier table with null, after which userKeyDown finds no
    // key.
    m_hAccelTable = LoadAccelerators(id);
    return m_hAccelTable != nullptr;
}

bool CDialog::userKeyDown(unsigned short virtualKey, unsigned char modifiers) {
    if (!m_created || m_ended) return false;
    const unsigned command = FindAcceleratorCommand(m_hAccelTable, virtualKey, modifiers);
    if (command == 0) return false;
    // The handler's answer is not consulted: a key in the table is used up even when no message
    // map handles its command.
    OnCmdMsg(command);
    return true;
}

void CDialog::userCancel() { userCommand(static_cast<unsigned>(IDCANCEL)); }

void CDialog::userDefaultButton() {
    if (!m_created || m_ended) return;
    // If several buttons have the default style, the first in child order is pressed.
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [](const CWnd* child) { return IsDefaultPushButton(*child); });
    if (it == m_children.end()) {
        OnCmdMsg(static_cast<unsigned>(IDOK));
        return;
    }
    // A disabled or hidden default button ignores Enter, as it ignores a click.
    (*it)->userPress();
}
