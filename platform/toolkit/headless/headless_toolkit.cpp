/*
 * Plays the user from queues filled in advance and logs what was shown. When the framework opens a
 * modal dialog, the matching script is taken from its queue and run to its end inside that call;
 * message boxes, file dialogs and menus likewise take the front answer of their own queue and
 * return at once. Mismatches go to the failure list and a fallback answer lets the program carry
 * on. While a dialog runs, peers attached to its windows report changes back here, and tasks
 * posted meanwhile wait until the queue is drained.
 */
#include "platform/toolkit/headless/headless_toolkit.h"

#include <algorithm>

#include "platform/framework/dialog.h"
#include "platform/framework/file_dialog.h"
#include "platform/framework/menu.h"
#include "platform/grid/grid_wnd.h"
#include "platform/toolkit/headless/headless_peers.h"
#include "platform/toolkit/headless/scripted_dialog.h"

namespace {

std::string DialogName(const CDialog& dialog) {
    return "dialog " + std::to_string(dialog.GetTemplateId());
}

int FirstButton(unsigned type) { return (type & MB_BUTTON_MASK) == MB_YESNO ? IDYES : IDOK; }

// A type other than yes/no is treated as having an OK button alone, so IDCANCEL is no valid answer
// to any box.
bool IsButtonOf(unsigned type, int answer) {
    if ((type & MB_BUTTON_MASK) == MB_YESNO) return answer == IDYES || answer == IDNO;
    return answer == IDOK;
}

// Copies the window's state by value, so the record can still be read once the dialog is gone.
WindowSnapshot Snapshot(const CWnd& window) {
    return WindowSnapshot{window.GetDlgCtrlID(),    window.GetKind(),
                          window.GetWindowText(),   window.IsWindowEnabled(),
                          window.IsWindowVisible(), window.GetCheck(),
                          window.GetItems()};
}

// The dialog that `window` belongs to: the window itself or its nearest parent dialog.
const CDialog* OwningDialog(const CWnd& window) {
    for (const CWnd* w = &window; w != nullptr; w = w->GetParent()) {
        if (w->IsKindOf(&CDialog::classCDialog)) return static_cast<const CDialog*>(w);
    }
    return nullptr;
}

}  // namespace

// The toolkit replaced here is put back by the destructor, so nested instances must be destroyed
// in reverse order of construction.
HeadlessToolkit::HeadlessToolkit() : previous_(GetToolkit()) { SetToolkit(this); }

HeadlessToolkit::~HeadlessToolkit() { SetToolkit(previous_); }

void HeadlessToolkit::onDialog(unsigned templateId, DialogScript script) {
    scripts_.push_back(QueuedScript{templateId, std::move(script)});
}

void HeadlessToolkit::answerMessageBox(int answer) { messageBoxAnswers_.push_back(answer); }

void HeadlessToolkit::answerFileDialog(std::string path) {
    fileAnswers_.emplace_back(std::move(path));
}

// A cancel is queued as nullopt among the paths, which keeps its place in the order of answers.
void HeadlessToolkit::cancelFileDialog() { fileAnswers_.emplace_back(std::nullopt); }

void HeadlessToolkit::chooseMenuCommand(unsigned command) { menuAnswers_.push_back(command); }

// Command 0 stands for no choice, the same value the menu call returns when nothing was chosen.
void HeadlessToolkit::dismissMenu() { menuAnswers_.push_back(0); }

// Lists leftovers by kind, not in the order they were queued. The default message box answer is
// not counted, since it may rightly go unused.
std::vector<std::string> HeadlessToolkit::unusedScript() const {
    std::vector<std::string> unused;
    for (const QueuedScript& script : scripts_) {
        unused.push_back("script for dialog " + std::to_string(script.templateId));
    }
    for (int answer : messageBoxAnswers_) {
        unused.push_back("message box answer " + std::to_string(answer));
    }
    for (const auto& answer : fileAnswers_) {
        unused.push_back(answer ? "file dialog answer " + *answer : "file dialog cancel");
    }
    for (unsigned answer : menuAnswers_) {
        unused.push_back("menu answer " + std::to_string(answer));
    }
    return unused;
}

void HeadlessToolkit::recordFailure(std::string what) { failures_.push_back(std::move(what)); }

void HeadlessToolkit::runPosted() {
    while (!posted_.empty()) {
        // The task is moved out and removed before it runs, because it may post more tasks or open
        // a dialog whose script drains this same queue.
        std::function<void()> task = std::move(posted_.front());
        posted_.pop_front();
        task();
    }
}

void HeadlessToolkit::recordPeerChange(const CWnd& window, WindowChange change) {
    const CDialog* dialog = OwningDialog(window);
    // The dialog itself is logged with control id 0, its children with their own ids. A window
    // outside any dialog gets template id 0.
    peerChanges_.push_back(PeerChange{dialog != nullptr ? dialog->GetTemplateId() : 0,
                                      &window == dialog ? 0 : window.GetDlgCtrlID(), change});
}

// Walks the window tree and gives each window a peer. The windows hold plain pointers while
// `peers` owns the objects; growing the vector moves the owning pointers, not the peers, so the
// addresses stay valid.
void HeadlessToolkit::AttachPeers(CWnd& window, std::vector<std::unique_ptr<WindowPeer>>& peers) {
    if (dynamic_cast<CGXGridWnd*>(&window) != nullptr) {
        peers.push_back(std::make_unique<HeadlessGridPeer>(*this));
    } else {
        peers.push_back(std::make_unique<HeadlessWindowPeer>(*this));
    }
    window.SetPeer(peers.back().get());
    for (CWnd* child : window.GetChildren()) AttachPeers(*child, peers);
}

void HeadlessToolkit::DetachPeers(CWnd& window) {
    window.SetPeer(nullptr);
    for (CWnd* child : window.GetChildren()) DetachPeers(*child);
}

// Runs the dialog's whole modal life in one call. It can be entered again when a script or posted
// task opens another dialog; each call has its own peers.
void HeadlessToolkit::RunModalLoop(CDialog& dialog) {
    std::vector<std::unique_ptr<WindowPeer>> peers;
    AttachPeers(dialog, peers);

    const auto queued = std::find_if(
        scripts_.begin(), scripts_.end(),
        [&dialog](const QueuedScript& s) { return s.templateId == dialog.GetTemplateId(); });
    if (queued == scripts_.end()) {
        recordFailure(DialogName(dialog) + " opened without a script");
    } else {
        DialogScript script = std::move(queued->script);
        // Removed before the script runs: a nested dialog with the same template id then takes the
        // next script, and the script may queue more without disturbing an iterator still in use.
        scripts_.erase(queued);
        ScriptedDialog user(*this, dialog);
        script(user);
        // Tasks still waiting run before the check, as one of them may be what ends the dialog.
        runPosted();
        if (!dialog.IsEnded()) recordFailure(DialogName(dialog) + " still open after its script");
    }
    if (!dialog.IsEnded()) dialog.EndDialog(IDCANCEL);

    // The record is made after the dialog has ended, so that it holds the final result. A nested
    // dialog is therefore logged before the one that opened it.
    OpenedDialog record{
        dialog.GetTemplateId(), dialog.GetWindowText(), dialog.GetModalResult(), {}};
    for (const CWnd* child : dialog.GetChildren()) record.windows.push_back(Snapshot(*child));
    opened_.push_back(std::move(record));
    // The peers die with this call, so the windows must let go of them first.
    DetachPeers(dialog);
}

void HeadlessToolkit::EndModalLoop(CDialog&) {
    // The scripted loop returns when its script does; nothing to wake.
}

// A queued answer comes before the default, which serves only when the queue is empty and the box
// has that button. A queued answer that does not fit is used up all the same: IDOK for a yes/no
// box records a failure and returns IDYES.
int HeadlessToolkit::MessageBox(CWnd*, const std::string& text, const std::string& caption,
                                unsigned type) {
    int answer = FirstButton(type);
    if (messageBoxAnswers_.empty() && defaultMessageBoxAnswer_ &&
        IsButtonOf(type, *defaultMessageBoxAnswer_)) {
        answer = *defaultMessageBoxAnswer_;
    } else if (messageBoxAnswers_.empty()) {
        recordFailure("unexpected message box: \"" + text + "\"");
    } else if (!IsButtonOf(type, messageBoxAnswers_.front())) {
        recordFailure("message box \"" + text + "\" has no button " +
                      std::to_string(messageBoxAnswers_.front()));
        messageBoxAnswers_.pop_front();
    } else {
        answer = messageBoxAnswers_.front();
        messageBoxAnswers_.pop_front();
    }
    messageBoxes_.push_back(ShownMessageBox{text, caption, type, answer});
    return answer;
}

int HeadlessToolkit::RunFileDialog(CFileDialog& dialog) {
    ShownFileDialog record;
    record.openDialog = dialog.IsOpenFileDialog();
    record.explorerStyle = dialog.IsExplorerStyle();
    record.flags = dialog.m_ofn.Flags;
    record.initialDirectory = dialog.m_ofn.lpstrInitialDir;
    record.initialFileName = dialog.GetInitialFileName();
    record.defaultExtension = dialog.GetDefaultExtension();
    record.filters = dialog.GetFilters();

    // Only the Explorer style takes a queued path; the older style leaves that queue alone and
    // needs a dialog script.
    if (!dialog.IsExplorerStyle()) {
        // The older dialog is a framework dialog: its script acts in it.
        RunModalLoop(dialog);
        record.result = dialog.GetModalResult();
    } else if (fileAnswers_.empty()) {
        recordFailure("unexpected file dialog");
    } else {
        const std::optional<std::string> answer = std::move(fileAnswers_.front());
        fileAnswers_.pop_front();
        // A nullopt answer matches neither branch: the cancel leaves the result at its initial
        // value and is no failure.
        if (answer && dialog.userChoosePath(*answer)) {
            record.result = IDOK;
        } else if (answer) {
            recordFailure("file dialog refused " + *answer);
        }
    }
    record.chosenPath = dialog.GetPathName();
    fileDialogs_.push_back(record);
    return record.result;
}

unsigned HeadlessToolkit::TrackPopupMenu(const CMenu& menu, CPoint screenPoint, CWnd*) {
    ShownMenu record{screenPoint, {}, 0};
    for (const CMenu::Item& item : menu.GetItems()) {
        // Entries that open a submenu are left out, so a command inside one counts as missing from
        // the menu.
        if (!item.popup) record.items.push_back(ShownMenuItem{item.id, item.text, item.enabled});
    }
    if (menuAnswers_.empty()) {
        recordFailure("unexpected pop-up menu");
    } else {
        const unsigned answer = menuAnswers_.front();
        menuAnswers_.pop_front();
        const auto item = std::find_if(record.items.begin(), record.items.end(),
                                       [answer](const ShownMenuItem& i) { return i.id == answer; });
        // Testing for 0 first keeps a dismissal from looking at `item`, which may be the end
        // iterator. After either failure `chosen` stays 0, as if dismissed.
        if (answer != 0 && item == record.items.end()) {
            recordFailure("menu has no command " + std::to_string(answer));
        } else if (answer != 0 && !item->enabled) {
            recordFailure("menu command " + std::to_string(answer) + " is grey");
        } else {
            record.chosen = answer;  // 0: the user dismissed the menu
        }
    }
    menus_.push_back(record);
    return record.chosen;
}

void HeadlessToolkit::Post(std::function<void()> task) { posted_.push_back(std::move(task)); }

CPoint HeadlessToolkit::ClientToScreen(const CWnd& window, CPoint clientPoint) {
    return window.FrameworkClientToScreen(clientPoint);
}

void HeadlessToolkit::WriteClipboardText(const std::string& text) { clipboard_ = text; }

// While the clipboard holds no text, `text` is left as it was. An empty string put there does
// count as text.
bool HeadlessToolkit::ReadClipboardText(std::string& text) {
    if (!clipboard_) return false;
    text = *clipboard_;
    return true;
}

void HeadlessToolkit::ShowTextWindow(CWnd*, const std::string& caption,
                                     const std::vector<TextWindowLine>& lines) {
    textWindows_.push_back(ShownTextWindow{caption, lines});
}
