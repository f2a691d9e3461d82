#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/afx_types.h"
#include "platform/framework/text_window.h"

class CDialog;
class CFileDialog;
class CMenu;
class CWnd;

// The seam between the framework's windows and a screen. The framework keeps every
// window's state and calls this interface to show it; a toolkit turns the user's
// actions into calls of the windows' user entry points (CWnd::user..., CDialog::user...,
// CGXGridWnd::user...), which update the state and then run the module's handlers.
//
// Exactly one toolkit is installed at a time (SetToolkit); the host installs the Qt
// one, tests install the headless one.
class Toolkit {
  public:
    virtual ~Toolkit() = default;

    // Shows the dialog (whose child windows exist and whose OnInitDialog has run) and
    // returns only once the dialog has been ended with EndDialog. Creates the peers of
    // the dialog and its children before it shows them and destroys them before it
    // returns.
    virtual void RunModalLoop(CDialog& dialog) = 0;

    // Called by CDialog::EndDialog: the modal loop of that dialog is to return.
    virtual void EndModalLoop(CDialog& dialog) = 0;

    // A modal message box. `type` holds the MB_ buttons and icon. Answers IDOK, IDYES
    // or IDNO.
    virtual int MessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                           unsigned type) = 0;

    // A modal file dialog. Answers IDOK after the user confirmed (the dialog then holds
    // the chosen path) or IDCANCEL.
    virtual int RunFileDialog(CFileDialog& dialog) = 0;

    // A pop-up menu at a point in screen coordinates, tracked until the user chooses an
    // item or dismisses it. Answers the chosen command id, or 0. The framework, not the
    // toolkit, posts the chosen command to its window.
    virtual unsigned TrackPopupMenu(const CMenu& menu, CPoint screenPoint, CWnd* owner) = 0;

    // Runs `task` after the notification being handled has returned, as a posted
    // message would run on the original platform.
    virtual void Post(std::function<void()> task) = 0;

    // Converts a point in the client coordinates of `window` to screen coordinates.
    virtual CPoint ClientToScreen(const CWnd& window, CPoint clientPoint) = 0;

    // The system clipboard's text: Write replaces it; Read copies it into `text` and
    // answers false (leaving `text` alone) when the clipboard holds no text.
    virtual void WriteClipboardText(const std::string& text) = 0;
    virtual bool ReadClipboardText(std::string& text) = 0;

    // A modal, read-only window showing `lines` under `caption`, owned by `owner` (may
    // be null); returns once the user closed it (Esc or the close box).
    virtual void ShowTextWindow(CWnd* owner, const std::string& caption,
                                const std::vector<TextWindowLine>& lines) = 0;
};

// The installed toolkit; null until one is installed.
Toolkit* GetToolkit();
void SetToolkit(Toolkit* toolkit);
