#pragma once

#include <QPointer>

#include <string>
#include <vector>

#include "platform/toolkit/toolkit.h"

class DialogWindow;
class HelpWindow;
class QWidget;

// The toolkit that shows the framework's windows on a real screen with Qt 6 Widgets.
// A QApplication must exist before one is constructed (see display_check.h for
// finding out whether one can be). Constructing it sets the framework's dialog base
// units from the desktop's user-interface font at 8 points, the size the dialog
// templates use, so that the framework's pixel geometry matches the widgets.
//
// Modal loops nest: each RunModalLoop runs its own QDialog::exec and returns once
// EndModalLoop was called for its dialog. Posted tasks run from Qt's event loop after
// the current event (the notification that posted them) has been handled.
class QtToolkit : public Toolkit {
  public:
    QtToolkit();
    ~QtToolkit() override;
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    void RunModalLoop(CDialog& dialog) override;
    void EndModalLoop(CDialog& dialog) override;
    int MessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                   unsigned type) override;
    int RunFileDialog(CFileDialog& dialog) override;
    unsigned TrackPopupMenu(const CMenu& menu, CPoint screenPoint, CWnd* owner) override;
    void Post(std::function<void()> task) override;
    CPoint ClientToScreen(const CWnd& window, CPoint clientPoint) override;
    void WriteClipboardText(const std::string& text) override;
    bool ReadClipboardText(std::string& text) override;
    void ShowTextWindow(CWnd* owner, const std::string& caption,
                        const std::vector<TextWindowLine>& lines) override;

    // Shows a help page (for the host's help system) in a small window of its own,
    // which stays usable while a modal dialog runs. The same window is reused.
    void showHelpPage(const std::string& title, const std::string& html);
    HelpWindow* helpWindow() const;

    // Whether resizable dialogs keep their size and column widths in the user's settings
    // (on at start; off for screenshots, which show the templates as they are).
    void setRemembersLayout(bool remember) { remembersLayout_ = remember; }

    // The window of a running dialog, or null; the innermost running one.
    DialogWindow* windowOf(const CDialog& dialog) const;
    DialogWindow* innermostWindow() const;

  private:
    // The widget that shows `window` in one of the running dialogs, or null.
    QWidget* widgetOf(const CWnd& window) const;
    // The parent for a new modal window owned by `owner`.
    QWidget* parentFor(const CWnd* owner) const;

    std::vector<DialogWindow*> running_;
    QPointer<HelpWindow> help_;
    bool remembersLayout_ = true;
};
