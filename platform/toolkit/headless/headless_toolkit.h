#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/headless/shown_records.h"
#include "platform/toolkit/toolkit.h"

class ScriptedDialog;

// The test's scripted user: no widgets, fully deterministic. A test queues what the user
// does in each dialog as it opens (a script per dialog, matched by template id, taken in
// order of opening) and what they answer in message boxes, file dialogs and pop-up
// menus, in the order these appear. The user acts only through the windows' user...
// entry points; posted tasks run after each action.
//
// Nothing hangs: a script that ends with its dialog still open, a dialog that opens
// without a script, and a message box, file dialog or menu without a queued answer are
// recorded as failures; the dialog is then ended with IDCANCEL, the message box answered
// with its first button, the file dialog cancelled, the menu dismissed. A read-only text
// window needs no answer: it is recorded and closed at once. The clipboard is a string
// in memory, empty (holding no text) at the start.
//
// Constructing one installs it as the toolkit; destroying it installs the previous one.
class HeadlessToolkit : public Toolkit {
  public:
    using DialogScript = std::function<void(ScriptedDialog&)>;

    HeadlessToolkit();
    ~HeadlessToolkit() override;
    HeadlessToolkit(const HeadlessToolkit&) = delete;
    HeadlessToolkit& operator=(const HeadlessToolkit&) = delete;

    // --- What the user will do ------------------------------------------------------------
    // When the next dialog with `templateId` opens, `script` acts in it.
    void onDialog(unsigned templateId, DialogScript script);
    // The next message box is answered with IDOK, IDYES or IDNO.
    void answerMessageBox(int answer);
    // Every message box found with no queued answer is answered with `answer` (when it is
    // one of its buttons) instead of being a failure.
    void answerEveryOtherMessageBox(int answer) { defaultMessageBoxAnswer_ = answer; }
    // The next file dialog (Explorer style) is confirmed with `path`, or cancelled.
    void answerFileDialog(std::string path);
    void cancelFileDialog();
    // The next pop-up menu is answered by choosing `command`, or dismissed.
    void chooseMenuCommand(unsigned command);
    void dismissMenu();
    // The clipboard holds `text`, as if copied from another program.
    void putOnClipboard(std::string text) { clipboard_ = std::move(text); }

    // --- What was shown -------------------------------------------------------------------
    const std::vector<OpenedDialog>& openedDialogs() const { return opened_; }
    const std::vector<ShownMessageBox>& messageBoxes() const { return messageBoxes_; }
    const std::vector<ShownFileDialog>& fileDialogs() const { return fileDialogs_; }
    const std::vector<ShownMenu>& menus() const { return menus_; }
    const std::vector<PeerChange>& peerChanges() const { return peerChanges_; }
    const std::vector<ShownTextWindow>& textWindows() const { return textWindows_; }
    // The clipboard's text; nullopt while it holds none.
    const std::optional<std::string>& clipboard() const { return clipboard_; }
    // Every way in which the story did not go as scripted, in order.
    const std::vector<std::string>& failures() const { return failures_; }
    // Scripts and answers that were queued but never used.
    std::vector<std::string> unusedScript() const;

    // --- For ScriptedDialog -----------------------------------------------------------------
    void recordFailure(std::string what);
    // Runs the posted tasks, including those they post, in order.
    void runPosted();
    void recordPeerChange(const CWnd& window, WindowChange change);

    // --- Toolkit --------------------------------------------------------------------------------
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

  private:
    struct QueuedScript {
        unsigned templateId;
        DialogScript script;
    };
    void AttachPeers(CWnd& window, std::vector<std::unique_ptr<WindowPeer>>& peers);
    void DetachPeers(CWnd& window);

    Toolkit* previous_;
    std::deque<QueuedScript> scripts_;
    std::deque<int> messageBoxAnswers_;
    std::optional<int> defaultMessageBoxAnswer_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<unsigned> menuAnswers_;
    std::deque<std::function<void()>> posted_;
    std::optional<std::string> clipboard_;

    std::vector<OpenedDialog> opened_;
    std::vector<ShownMessageBox> messageBoxes_;
    std::vector<ShownFileDialog> fileDialogs_;
    std::vector<ShownMenu> menus_;
    std::vector<PeerChange> peerChanges_;
    std::vector<ShownTextWindow> textWindows_;
    std::vector<std::string> failures_;
};
