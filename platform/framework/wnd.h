#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/afx_types.h"
#include "platform/framework/cmd_target.h"

class CWnd;
class CDialog;

// What kind of control a window is; decides which peer a toolkit gives it.
enum class WindowKind {
    Dialog,
    Edit,
    ComboBox,
    PushButton,
    RadioButton,
    CheckBox,
    GroupBox,
    Label,
    Custom,
    ListBox  // the file and directory lists of the older file dialog
};

// Style bits of windows, as dialog templates give them (the platform's values).
namespace WindowStyle {
inline constexpr unsigned long TabStop = 0x00010000;
inline constexpr unsigned long Group = 0x00020000;
inline constexpr unsigned long HScroll = 0x00100000;
inline constexpr unsigned long VScroll = 0x00200000;
inline constexpr unsigned long Disabled = 0x08000000;
inline constexpr unsigned long Visible = 0x10000000;
inline constexpr unsigned long Border = 0x00800000;
inline constexpr unsigned long Caption = 0x00C00000;
inline constexpr unsigned long SysMenu = 0x00080000;
inline constexpr unsigned long Popup = 0x80000000;
// Control-specific bits (the same value means different things for different kinds).
inline constexpr unsigned long DialogModalFrame = 0x0080;
inline constexpr unsigned long EditAutoHScroll = 0x0080;
inline constexpr unsigned long ButtonDefPush = 0x0001;
inline constexpr unsigned long ButtonAutoRadio = 0x0009;
inline constexpr unsigned long ComboDropDown = 0x0002;
inline constexpr unsigned long ComboSort = 0x0100;
}  // namespace WindowStyle

// Which part of a window's state changed, so that a peer updates only that part.
// Focus is a request: the program asks for the keyboard focus to go to the window.
enum class WindowChange { Text, Enabled, Check, Items, Geometry, Visibility, ScrollBars, Focus };

// The on-screen presence of one window, owned by the toolkit. The window tells its peer
// about every change that dialog code makes; changes that come from the user (the
// user... entry points) are not echoed back.
class WindowPeer {
  public:
    virtual ~WindowPeer() = default;
    virtual void WindowChanged(CWnd& window, WindowChange change) = 0;
};

// Conversion between dialog units and pixels: a pixel count is units * base / 4
// horizontally and units * base / 8 vertically. The default base units (6, 13) are
// those of an 8-point sans-serif dialog font; a toolkit may set its own before dialogs
// open.
struct DialogBaseUnits {
    int x = 6;
    int y = 13;
};
DialogBaseUnits GetDialogBaseUnits();
void SetDialogBaseUnits(DialogBaseUnits units);
CRect DialogUnitsToPixels(const DialogUnitRect& rect);

// Size of a dialog's frame around its client area, in pixels.
inline constexpr int kDialogBorderPixels = 3;
inline constexpr int kDialogCaptionPixels = 22;

// A window as a state object. Dialog code changes the state through the framework's
// operations, and each change is told to the peer (when there is one). Toolkits call
// the user... entry points, which change the state without echo and then run the
// module's handlers. A window is "created" between its creation from a template (or
// SubclassDlgItem) and its destruction; operations on windows that are not created
// still change the state but tell no peer.
class CWnd : public CCmdTarget {
  public:
    static const CRuntimeClass classCWnd;
    static const AFX_MSGMAP_ENTRY _messageEntries[];
    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* _GetBaseMessageMap();

    CWnd();
    // Leaves its parent's list of children and destroys its own children.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override;
    const AFX_MSGMAP* GetMessageMap() const override;

    // --- Identity and creation -------------------------------------------------------
    int GetDlgCtrlID() const { return m_nID; }
    WindowKind GetKind() const { return m_kind; }
    const std::string& GetWindowClass() const { return m_windowClass; }
    unsigned long GetStyle() const { return m_style; }
    // True while the window exists on the platform (see the class comment).
    bool IsWindow() const { return m_created; }
    // Creates a child window of `parent` with the state a template gives it; the parent
    // owns and destroys it. Answers the new child.
    static CWnd* CreateChild(CWnd& parent, int id, WindowKind kind, std::string_view windowClass,
                             std::string_view text, unsigned long style,
                             const DialogUnitRect& rect);
    // Destroys the children (deleting those the window owns, detaching the others) and
    // marks the window as no longer created.
    void DestroyWindow();
    // This object takes the place and the state of its parent's child `id` (which is
    // deleted); the object stays owned by its creator. Answers false when `parent` has no
    // child `id`.
    bool SubclassDlgItem(int id, CWnd* parent);

    // --- Text, enabled, visible ---------------------------------------------------------
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const { return m_text; }
    // Answers whether the window was disabled before.
    bool EnableWindow(bool enable = true);
    bool IsWindowEnabled() const { return m_enabled; }
    // SW_HIDE (0) hides, anything else shows. Answers whether it was visible before.
    bool ShowWindow(int command);
    bool IsWindowVisible() const { return m_visible; }
    // Asks for the keyboard focus to go to this window (its peer takes it).
    void SetFocus();

    // --- Family -----------------------------------------------------------------------
    // The parent of a child window, or the owner of a dialog (its parent window, else
    // the dialog that was active when it opened); null for none.
    CWnd* GetParent() const { return m_parent; }
    // The child with control id `id`, or null.
    CWnd* GetDlgItem(int id) const;
    const std::vector<CWnd*>& GetChildren() const { return m_children; }

    // --- Buttons and combo boxes --------------------------------------------------------
    // 0 unchecked, 1 checked.
    void SetCheck(int state);
    int GetCheck() const { return m_check; }
    // Adds an item (at its sorted place for a sorted combo box); answers its index.
    int AddString(std::string_view item);
    // Removes every item.
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Copies item `index` into `text`; answers its length, or -1 (CB_ERR) for a bad index.
    int GetLBText(int index, std::string& text) const;
    const std::vector<std::string>& GetItems() const { return m_items; }

    // --- Geometry -----------------------------------------------------------------------
    // The rectangle in dialog units that the template gave (kept in step with moves).
    const DialogUnitRect& GetDialogUnitRect() const { return m_dialogRect; }
    // The window's rectangle in pixels: relative to its parent's client area for a
    // child, in screen coordinates for a dialog.
    const CRect& GetPixelRect() const { return m_pixelRect; }
    // The window's rectangle in screen coordinates.
    void GetWindowRect(CRect* rect) const;
    // Client area in client coordinates (origin 0,0).
    void GetClientRect(CRect* rect) const;
    // Moves the window: relative to the parent's client area for a child, in screen
    // coordinates for a dialog.
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const CRect& rect, bool repaint = true);
    // Conversions between this window's client coordinates and the screen. ClientToScreen
    // asks the installed toolkit (the real screen); the others use the framework's own
    // geometry, as do toolkits through FrameworkClientToScreen.
    void ClientToScreen(CPoint* point) const;
    void ScreenToClient(CPoint* point) const;
    void ScreenToClient(CRect* rect) const;
    CPoint FrameworkClientToScreen(CPoint point) const;

    // --- Scroll bars --------------------------------------------------------------------
    void ShowScrollBar(int bar, bool show = true);
    bool IsScrollBarVisible(int bar) const;

    // --- Messages and help --------------------------------------------------------------
    // A modal message box owned by this window; a null caption means the application's
    // name. Answers IDOK, IDYES or IDNO.
    int MessageBox(std::string_view text, const char* caption = nullptr, unsigned type = MB_OK);
    // Asks the application's help system for the help context of the nearest window
    // (this one, then its parents) that has a help id: HID_BASE_RESOURCE + the id (a
    // dialog's help id is its template number). Without any, asks for the index.
    void OnHelp();
    unsigned m_nIDHelp = 0;

    // --- Peer -----------------------------------------------------------------------------
    WindowPeer* GetPeer() const { return m_peer; }
    void SetPeer(WindowPeer* peer) { m_peer = peer; }

    // --- User entry points (toolkits only) ----------------------------------------------
    // Each answers false and does nothing when the window is not created, disabled or
    // hidden, belongs to a dialog that has already been ended, or is not of a kind the
    // action applies to.
    // The user typed into an edit box or combo box field: the text is now `text`.
    bool userSetText(std::string_view text);
    // The user picked item `index` of a combo box's list: the text becomes that item.
    bool userSelectItem(int index);
    // The user clicked a check box or radio button into `state` (a radio button can
    // only be checked): the state changes as for userPress, then the command is sent.
    bool userSetCheck(int state);
    // The user pressed a button: a check box toggles, an automatic radio button checks
    // itself and unchecks the others of its group; then the command of the button's id
    // goes to its dialog through the dialog's message map.
    bool userPress();

  protected:
    // Tells the peer, if any and if the window is created, about a change.
    void NotifyPeer(WindowChange change);
    // Sends command `id` to the nearest dialog among this window and its parents.
    void SendCommandToDialog(unsigned id);
    // Sets up the state of a window created from a template.
    void InitFromTemplate(int id, WindowKind kind, std::string_view windowClass,
                          std::string_view text, unsigned long style, const DialogUnitRect& rect,
                          CWnd* parent);
    void AttachChild(CWnd* child, bool owned);
    void DetachFromParent();

    int m_nID = 0;
    WindowKind m_kind = WindowKind::Custom;
    std::string m_windowClass;
    std::string m_text;
    unsigned long m_style = 0;
    bool m_enabled = true;
    bool m_visible = false;
    int m_check = 0;
    std::vector<std::string> m_items;
    DialogUnitRect m_dialogRect;
    CRect m_pixelRect;
    bool m_horzScrollVisible = false;
    bool m_vertScrollVisible = false;
    bool m_created = false;
    bool m_ownedByParent = false;
    CWnd* m_parent = nullptr;
    std::vector<CWnd*> m_children;
    WindowPeer* m_peer = nullptr;

  private:
    // Whether the user can act on this window now (see the user entry points).
    bool IsUserReachable() const;
    // Checks this radio button and unchecks the automatic radio buttons of its group.
    void CheckInGroup();
};

// Values of ShowWindow.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;
// Error answer of the combo-box operations.
inline constexpr int CB_ERR = -1;
