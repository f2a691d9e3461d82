/*
 * Models windows as a tree of CWnd objects holding their own text, style, state and rectangles,
 * which works with or without a toolkit. Children are filled from template data and attached to a
 * parent; SubclassDlgItem can later put another object in a child's place. Program calls change
 * the fields first and then tell the peer, while the user... methods carry input the other way:
 * they check that the window can be reached, update it and, for a press, send its id to the
 * parent. The base units and the set of live windows are shared by all windows, and the units must
 * be set before windows are created from dialog units.
 */
#include "platform/framework/wnd.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/framework/dialog.h"
#include "platform/framework/live_windows.h"
#include "platform/framework/message_box.h"
#include "platform/framework/text.h"
#include "platform/framework/win_app.h"
#include "platform/toolkit/toolkit.h"

namespace {

DialogBaseUnits g_baseUnits;

// Created inside the first CWnd constructor or query, so it also serves windows with static
// storage and outlives those whose constructors used it.
std::unordered_set<const CWnd*>& LiveWindows() {
    static std::unordered_set<const CWnd*> windows;
    return windows;
}

// Rounds to the nearest integer, halves away from zero. Working in double keeps units * base from
// overflowing an int.
int Scale(int units, int base, int divisor) {
    return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}

bool IsAutoRadio(const CWnd& window) {
    return window.GetKind() == WindowKind::RadioButton &&
           (window.GetStyle() & 0xF) == WindowStyle::ButtonAutoRadio;
}

}  // namespace

// Only the address is looked up and nothing is dereferenced, so a pointer to a deleted window may
// be passed. A new window at the same address counts as live.
bool IsLiveWindow(const CWnd* window) { return LiveWindows().count(window) != 0; }

DialogBaseUnits GetDialogBaseUnits() { return g_baseUnits; }

// Values of zero or less are ignored because MoveWindow divides by these units. Pixel rectangles
// computed earlier are not recomputed here.
void SetDialogBaseUnits(DialogBaseUnits units) {
    if (units.x > 0 && units.y > 0) g_baseUnits = units;
}

// Scales the edges and not the sizes, so that neighbours still meet after rounding. With a
// horizontal base of 7, x 3 and width 3 give edges 5 (5.25) and 11 (10.5), and a control starting
// at unit 6 also starts at pixel 11.
CRect DialogUnitsToPixels(const DialogUnitRect& rect) {
    return CRect{Scale(rect.x, g_baseUnits.x, 4), Scale(rect.y, g_baseUnits.y, 8),
                 Scale(rect.x + rect.cx, g_baseUnits.x, 4),
                 Scale(rect.y + rect.cy, g_baseUnits.y, 8)};
}

const CRuntimeClass CWnd::classCWnd = {"CWnd", sizeof(CWnd), 0xFFFF, nullptr,
                                       &CCmdTarget::classCCmdTarget};
const AFX_MSGMAP_ENTRY CWnd::_messageEntries[] = {{0, nullptr}};
const AFX_MSGMAP CWnd::messageMap = {&CWnd::_GetBaseMessageMap, CWnd::_messageEntries};
const AFX_MSGMAP* CWnd::_GetBaseMessageMap() { return &CCmdTarget::messageMap; }
const CRuntimeClass* CWnd::GetRuntimeClass() const { return &classCWnd; }
const AFX_MSGMAP* CWnd::GetMessageMap() const { return &messageMap; }

CWnd::CWnd() { LiveWindows().insert(this); }

// The window leaves the live set before its children are torn down, and leaves its parent's list
// so that the parent cannot reach a deleted object.
CWnd::~CWnd() {
    LiveWindows().erase(this);
    DetachFromParent();
    DestroyWindow();
}

CWnd* CWnd::CreateChild(CWnd& parent, int id, WindowKind kind, std::string_view windowClass,
                        std::string_view text, unsigned long style, const DialogUnitRect& rect) {
    auto* child = new CWnd;
    child->InitFromTemplate(id, kind, windowClass, text, style, rect, &parent);
    parent.AttachChild(child, true);
    return child;
}

// Replaces the state without notifying the peer. Setting the parent here does not enter the window
// in the parent's child list; AttachChild does that.
void CWnd::InitFromTemplate(int id, WindowKind kind, std::string_view windowClass,
                            std::string_view text, unsigned long style, const DialogUnitRect& rect,
                            CWnd* parent) {
    m_nID = id;
    m_kind = kind;
    m_windowClass = std::string(windowClass);
    m_text = std::string(text);
    m_style = style;
    m_enabled = (style & WindowStyle::Disabled) == 0;
    m_visible = (style & WindowStyle::Visible) != 0;
    m_check = 0;
    m_items.clear();
    m_dialogRect = rect;
    m_pixelRect = DialogUnitsToPixels(rect);
    m_horzScrollVisible = (style & WindowStyle::HScroll) != 0;
    m_vertScrollVisible = (style & WindowStyle::VScroll) != 0;
    m_parent = parent;
    m_created = true;
}

void CWnd::AttachChild(CWnd* child, bool owned) {
    child->m_parent = this;
    child->m_ownedByParent = owned;
    m_children.push_back(child);
}

void CWnd::DetachFromParent() {
    if (m_parent == nullptr) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
}

// Takes down the whole subtree. Children that the parent owns are deleted; the others, such as
// members of a dialog class, are only detached and marked as not created.
void CWnd::DestroyWindow() {
    std::vector<CWnd*> children;
    // The list is emptied before the loop, and each child's parent link is cleared, so a child's
    // destructor cannot alter the list being walked.
    children.swap(m_children);
    for (CWnd* child : children) {
        child->m_parent = nullptr;
        child->DestroyWindow();
        if (child->m_ownedByParent) delete child;
    }
    m_created = false;
    m_peer = nullptr;
}

// Makes this object stand in for the parent's control `id` by copying its state and taking its
// slot. If the parent owned the original, it is deleted, so earlier pointers to that control must
// not be used afterwards.
bool CWnd::SubclassDlgItem(int id, CWnd* parent) {
    if (parent == nullptr || parent == this) return false;
    CWnd* original = parent->GetDlgItem(id);
    if (original == nullptr) return false;
    // Needed before the detach below: if this object already is the control, detaching would
    // remove the very entry that the later search has to find.
    if (original == this) return true;
    DetachFromParent();

    m_nID = original->m_nID;
    m_kind = original->m_kind;
    m_windowClass = original->m_windowClass;
    m_text = original->m_text;
    m_style = original->m_style;
    m_enabled = original->m_enabled;
    m_visible = original->m_visible;
    m_check = original->m_check;
    m_items = original->m_items;
    m_dialogRect = original->m_dialogRect;
    m_pixelRect = original->m_pixelRect;
    m_horzScrollVisible = original->m_horzScrollVisible;
    m_vertScrollVisible = original->m_vertScrollVisible;
    // The peer pointer moves over too, so changes made through this object reach the same peer as
    // before.
    m_peer = original->m_peer;
    m_created = true;

    // Take the original's place, so that the template order (tab order) stays.
    auto& siblings = parent->m_children;
    *std::find(siblings.begin(), siblings.end(), original) = this;
    m_parent = parent;
    m_ownedByParent = false;
    original->m_parent = nullptr;
    // An original that the parent did not own stays alive without a parent, and remains its
    // creator's to delete.
    if (original->m_ownedByParent) delete original;
    return true;
}

// Callers update the field first, because the peer receives the window itself and reads the new
// value from it. Before creation and after DestroyWindow nothing is sent.
void CWnd::NotifyPeer(WindowChange change) {
    if (m_peer != nullptr && m_created) m_peer->WindowChanged(*this, change);
}

void CWnd::SetWindowText(std::string_view text) {
    m_text = std::string(text);
    NotifyPeer(WindowChange::Text);
}

// Answers whether the window was disabled before the call, not whether it was enabled.
bool CWnd::EnableWindow(bool enable) {
    const bool wasDisabled = !m_enabled;
    m_enabled = enable;
    NotifyPeer(WindowChange::Enabled);
    return wasDisabled;
}

bool CWnd::ShowWindow(int command) {
    const bool wasVisible = m_visible;
    m_visible = command != SW_HIDE;
    NotifyPeer(WindowChange::Visibility);
    return wasVisible;
}

// Searches direct children only. The first in template order wins when ids repeat, as with labels
// numbered -1.
CWnd* CWnd::GetDlgItem(int id) const {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [id](const CWnd* child) { return child->m_nID == id; });
    return it != m_children.end() ? *it : nullptr;
}

void CWnd::SetCheck(int state) {
    m_check = state;
    NotifyPeer(WindowChange::Check);
}

// With ComboSort the item goes in ignoring case, after any equal ones: adding "ALPHA" to "alpha",
// "Beta" gives index 1. Otherwise it is appended. The index is taken before the insertion, which
// may invalidate `position`.
int CWnd::AddString(std::string_view item) {
    auto position = m_items.end();
    if ((m_style & WindowStyle::ComboSort) != 0) {
        position = std::upper_bound(
            m_items.begin(), m_items.end(), item,
            [](std::string_view a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    }
    const auto index = position - m_items.begin();
    m_items.insert(position, std::string(item));
    NotifyPeer(WindowChange::Items);
    return static_cast<int>(index);
}

void CWnd::ResetContent() {
    m_items.clear();
    NotifyPeer(WindowChange::Items);
}

// Answers the text's length in bytes; a bad index gives CB_ERR and leaves `text` untouched.
int CWnd::GetLBText(int index, std::string& text) const {
    if (index < 0 || index >= GetCount()) return CB_ERR;
    text = m_items[static_cast<std::size_t>(index)];
    return static_cast<int>(text.size());
}

// A dialog's pixel rectangle is already in screen coordinates, while a child's is relative to its
// parent's client area and has to be converted.
void CWnd::GetWindowRect(CRect* rect) const {
    if (m_kind == WindowKind::Dialog || m_parent == nullptr) {
        *rect = m_pixelRect;
        return;
    }
    const CPoint origin = m_parent->FrameworkClientToScreen({m_pixelRect.left, m_pixelRect.top});
    *rect =
        CRect{origin.x, origin.y, origin.x + m_pixelRect.Width(), origin.y + m_pixelRect.Height()};
}

// A dialog's pixel rectangle includes its frame, so two borders and the caption come off; the
// result stops at 0 for a dialog smaller than its frame.
void CWnd::GetClientRect(CRect* rect) const {
    if (m_kind == WindowKind::Dialog) {
        *rect = CRect{
            0, 0, std::max(0, m_pixelRect.Width() - 2 * kDialogBorderPixels),
            std::max(0, m_pixelRect.Height() - 2 * kDialogBorderPixels - kDialogCaptionPixels)};
        return;
    }
    *rect = CRect{0, 0, m_pixelRect.Width(), m_pixelRect.Height()};
}

// Sets the pixel rectangle and derives the dialog units back from it, so 150 pixels at a base of 6
// become 150 * 4 / 6 = 100 units. The repaint flag is ignored.
void CWnd::MoveWindow(int x, int y, int width, int height, bool) {
    m_pixelRect = CRect{x, y, x + width, y + height};
    const DialogBaseUnits base = g_baseUnits;
    if (m_kind == WindowKind::Dialog) {
        // Dialog units measure the client area, so the frame is taken off first; this relies on
        // m_pixelRect being updated already. The position in dialog units stays as it was.
        CRect client;
        GetClientRect(&client);
        m_dialogRect.cx = Scale(client.Width(), 4, base.x);
        m_dialogRect.cy = Scale(client.Height(), 8, base.y);
    } else {
        m_dialogRect = DialogUnitRect{Scale(x, 4, base.x), Scale(y, 8, base.y),
                                      Scale(width, 4, base.x), Scale(height, 8, base.y)};
    }
    NotifyPeer(WindowChange::Geometry);
}

void CWnd::MoveWindow(const CRect& rect, bool repaint) {
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

// Adds up offsets through the parents until it reaches a dialog, which ends the walk. Point (1, 2)
// in a child at (10, 20) is (11, 22) in the dialog; with the dialog at (100, 50) that becomes
// (111, 72) plus the border, and the caption height for y.
CPoint CWnd::FrameworkClientToScreen(CPoint point) const {
    if (m_kind == WindowKind::Dialog) {
        return CPoint{point.x + m_pixelRect.left + kDialogBorderPixels,
                      point.y + m_pixelRect.top + kDialogBorderPixels + kDialogCaptionPixels};
    }
    const CPoint inParent{point.x + m_pixelRect.left, point.y + m_pixelRect.top};
    return m_parent != nullptr ? m_parent->FrameworkClientToScreen(inParent) : inParent;
}

void CWnd::ClientToScreen(CPoint* point) const {
    Toolkit* toolkit = GetToolkit();
    *point = toolkit != nullptr ? toolkit->ClientToScreen(*this, *point)
                                : FrameworkClientToScreen(*point);
}

void CWnd::ScreenToClient(CPoint* point) const {
    const CPoint origin = FrameworkClientToScreen({0, 0});
    *point = CPoint{point->x - origin.x, point->y - origin.y};
}

void CWnd::ScreenToClient(CRect* rect) const {
    const CPoint origin = FrameworkClientToScreen({0, 0});
    *rect = CRect{rect->left - origin.x, rect->top - origin.y, rect->right - origin.x,
                  rect->bottom - origin.y};
}

void CWnd::SetFocus() { NotifyPeer(WindowChange::Focus); }

void CWnd::ShowScrollBar(int bar, bool show) {
    if (bar == SB_HORZ || bar == SB_BOTH) m_horzScrollVisible = show;
    if (bar == SB_VERT || bar == SB_BOTH) m_vertScrollVisible = show;
    NotifyPeer(WindowChange::ScrollBars);
}

// Any value other than SB_HORZ, SB_BOTH included, answers for the vertical bar.
bool CWnd::IsScrollBarVisible(int bar) const {
    return bar == SB_HORZ ? m_horzScrollVisible : m_vertScrollVisible;
}

int CWnd::MessageBox(std::string_view text, const char* caption, unsigned type) {
    return ShowMessageBox(this, text, caption, type);
}

// Looks for the nearest help id from this window outwards, so a control without one gets its
// dialog's topic; if none is set, the help index opens.
void CWnd::OnHelp() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    for (const CWnd* window = this; window != nullptr; window = window->m_parent) {
        if (window->m_nIDHelp != 0) {
            app->WinHelp(HID_BASE_RESOURCE + window->m_nIDHelp, HELP_CONTEXT);
            return;
        }
    }
    app->WinHelp(0, HELP_INDEX);
}

bool CWnd::IsUserReachable() const {
    if (!m_created || !m_enabled || !m_visible) return false;
    // Input that arrives between EndDialog and the end of the modal loop is dropped, so
    // that a second click cannot run a handler of a dialog that has finished.
    const auto* dialog = m_parent != nullptr && m_parent->IsKindOf(&CDialog::classCDialog)
                             ? static_cast<const CDialog*>(m_parent)
                             : nullptr;
    return dialog == nullptr || !dialog->IsEnded();
}

// Stores the text without notifying the peer and without sending a command, so no handler runs.
bool CWnd::userSetText(std::string_view text) {
    if (!IsUserReachable()) return false;
    if (m_kind != WindowKind::Edit && m_kind != WindowKind::ComboBox) return false;
    m_text = std::string(text);
    return true;
}

// Selecting puts the item's text into the window text; the index itself is not stored, and neither
// the peer nor the dialog is told.
bool CWnd::userSelectItem(int index) {
    if (!IsUserReachable()) return false;
    if (m_kind != WindowKind::ComboBox && m_kind != WindowKind::ListBox) return false;
    if (index < 0 || index >= GetCount()) return false;
    m_text = m_items[static_cast<std::size_t>(index)];
    return true;
}

// A check box already in the wanted state is not pressed, so no command is sent and the answer is
// just whether the user could reach it. A radio button cannot be cleared by the user, so state 0
// answers false.
bool CWnd::userSetCheck(int state) {
    if (m_kind == WindowKind::CheckBox) {
        if ((state != 0) == (m_check != 0)) return IsUserReachable();
        return userPress();
    }
    if (m_kind == WindowKind::RadioButton && state != 0) return userPress();
    return false;
}

bool CWnd::userPress() {
    if (!IsUserReachable()) return false;
    switch (m_kind) {
        case WindowKind::PushButton:
            break;
        case WindowKind::CheckBox:
            m_check = m_check != 0 ? 0 : 1;
            break;
        // A radio button that is not automatic keeps its state; a handler of the command has to
        // set the check.
        case WindowKind::RadioButton:
            if (IsAutoRadio(*this)) CheckInGroup();
            break;
        default:
            return false;
    }
    // Sent last, so that the handler already sees the new check state. No member is used after it
    // returns.
    SendCommandToDialog(static_cast<unsigned>(m_nID));
    return true;
}

// Checks this button and clears the other automatic radio buttons of its group. With A (Group), B,
// C, D (Group), pressing C walks A to C and leaves D alone; other kinds of control inside the
// range are skipped.
void CWnd::CheckInGroup() {
    m_check = 1;
    if (m_parent == nullptr) return;
    const auto& siblings = m_parent->m_children;
    const auto self = std::find(siblings.begin(), siblings.end(), this);
    // The group runs from the nearest control at or before this one that starts a group
    // up to the next control that starts one.
    auto first = self;
    while (first != siblings.begin() && ((*first)->m_style & WindowStyle::Group) == 0) --first;
    auto last = self + 1;
    while (last != siblings.end() && ((*last)->m_style & WindowStyle::Group) == 0) ++last;
    for (auto it = first; it != last; ++it) {
        CWnd* other = *it;
        if (other != this && IsAutoRadio(*other) && other->m_check != 0) other->SetCheck(0);
    }
}

void CWnd::SendCommandToDialog(unsigned id) {
    if (m_parent != nullptr) m_parent->OnCmdMsg(id);
}
