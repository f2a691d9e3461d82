/*
 * Turns a script's steps into calls on the windows' user entry points. Each step first checks that
 * its target can be reached, then acts, then runs the posted tasks, so the next step sees their
 * effects. A step that cannot be done is recorded as a failure with the dialog's context and the
 * script goes on; nothing is thrown. A grid is driven through a separate object that borrows the
 * grid pointer and must not be used once the dialog's windows are destroyed.
 */
#include "platform/toolkit/headless/scripted_dialog.h"

#include <algorithm>

#include "platform/framework/file_dialog.h"
#include "platform/toolkit/headless/headless_toolkit.h"

ScriptedGrid::ScriptedGrid(HeadlessToolkit& toolkit, CGXGridWnd* grid, std::string context)
    : toolkit_(toolkit), grid_(grid), context_(std::move(context)) {}

// The gate before each grid action. It also catches the null grid that a failed lookup hands over,
// giving a message such as "dialog 12, grid 5: cannot edit (no usable grid)".
bool ScriptedGrid::usable(const char* action) {
    if (grid_ != nullptr && grid_->IsWindow() && grid_->IsWindowEnabled() &&
        grid_->IsWindowVisible()) {
        return true;
    }
    toolkit_.recordFailure(context_ + ": cannot " + action + " (no usable grid)");
    return false;
}

// Reads the grid without a check, so it is called only after usable() has agreed.
CPoint ScriptedGrid::cellPoint(ROWCOL row, ROWCOL col) const {
    return grid_->GetCellPoint(row, col);
}

// Opens the editor, replaces its text and ends the edit as one step; posted tasks run only after
// the end. False without a recorded failure means the grid did not accept the text, which a script
// may be testing for.
bool ScriptedGrid::edit(ROWCOL row, ROWCOL col, std::string text) {
    if (!usable("edit")) return false;
    if (!grid_->userStartEdit(row, col)) {
        toolkit_.recordFailure(context_ + ": no editor opens on cell " + std::to_string(row) + "," +
                               std::to_string(col));
        // Trying to open the editor may have posted tasks even though it failed.
        toolkit_.runPosted();
        return false;
    }
    grid_->userSetEditorText(std::move(text));
    const bool accepted = grid_->userEndEdit();
    toolkit_.runPosted();
    return accepted;
}

void ScriptedGrid::cancelEdit() {
    if (!usable("cancel an edit")) return;
    grid_->userCancelEdit();
    toolkit_.runPosted();
}

// Press and click are two events with the posted tasks run between them, so work posted by the
// press is done before the click arrives. Both use the point taken before the press.
void ScriptedGrid::click(ROWCOL row, ROWCOL col, unsigned keyFlags) {
    if (!usable("click")) return;
    const CPoint point = cellPoint(row, col);
    grid_->userMouseDown(row, col, keyFlags, point);
    toolkit_.runPosted();
    grid_->userClick(row, col, keyFlags, point);
    toolkit_.runPosted();
}

void ScriptedGrid::doubleClick(ROWCOL row, ROWCOL col) {
    if (!usable("double-click")) return;
    grid_->userDoubleClick(row, col, MK_LBUTTON, cellPoint(row, col));
    toolkit_.runPosted();
}

void ScriptedGrid::rightClick(ROWCOL row, ROWCOL col) {
    if (!usable("right-click")) return;
    grid_->userRightClick(row, col, MK_RBUTTON, cellPoint(row, col));
    toolkit_.runPosted();
}

// The answer tells whether the grid used the key; an unused key is not a failure.
bool ScriptedGrid::key(unsigned key, unsigned keyFlags) {
    if (!usable("press a key")) return false;
    const bool used = grid_->userKeyDown(key, keyFlags);
    toolkit_.runPosted();
    return used;
}

void ScriptedGrid::focus() {
    if (!usable("focus")) return;
    grid_->userFocusEnter();
    toolkit_.runPosted();
}

void ScriptedGrid::toggle(ROWCOL row, ROWCOL col) {
    if (!usable("toggle")) return;
    grid_->userToggleCheck(row, col);
    toolkit_.runPosted();
}

// With `add` the press carries the control key as well, so the grid sees the same intent in the
// press and in the range that follows.
void ScriptedGrid::select(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right, bool add) {
    if (!usable("select")) return;
    // A drag starts with a press on its first cell.
    grid_->userMouseDown(top, left, MK_LBUTTON | (add ? MK_CONTROL : 0), cellPoint(top, left));
    toolkit_.runPosted();
    grid_->userSelectRange(top, left, bottom, right, add);
    toolkit_.runPosted();
}

void ScriptedGrid::clearSelection() {
    if (!usable("clear the selection")) return;
    grid_->userClearSelection();
    toolkit_.runPosted();
}

// The position is passed on unchecked; a refusal shows only in the returned value, not as a
// failure.
bool ScriptedGrid::chooseListItem(ROWCOL row, ROWCOL col, int position) {
    if (!usable("choose a list item")) return false;
    const bool stored = grid_->userChooseListItem(row, col, position);
    toolkit_.runPosted();
    return stored;
}

ScriptedDialog::ScriptedDialog(HeadlessToolkit& toolkit, CDialog& dialog)
    : toolkit_(toolkit),
      dialog_(dialog),
      context_("dialog " + std::to_string(dialog.GetTemplateId())) {}

// A script may go on after a step that ended its dialog. Such later steps are recorded and skipped
// instead of reaching an ended dialog.
bool ScriptedDialog::open(const char* action) {
    if (dialog_.IsWindow() && !dialog_.IsEnded()) return true;
    toolkit_.recordFailure(context_ + ": " + action + " after the dialog ended");
    return false;
}

// Null means the failure has already been recorded, either for the ended dialog or for the missing
// control, so callers just return.
CWnd* ScriptedDialog::reach(int id, const char* action) {
    if (!open(action)) return nullptr;
    CWnd* control = dialog_.GetDlgItem(id);
    if (control == nullptr) {
        toolkit_.recordFailure(context_ + ": " + action + ": no control " + std::to_string(id));
    }
    return control;
}

void ScriptedDialog::after() { toolkit_.runPosted(); }

// A refused press, unlike a missing control, still goes on to run the posted tasks; the other
// control steps do the same.
void ScriptedDialog::press(int id) {
    CWnd* control = reach(id, "press");
    if (control == nullptr) return;
    if (!control->userPress()) {
        toolkit_.recordFailure(context_ + ": control " + std::to_string(id) + " cannot be pressed");
    }
    after();
}

void ScriptedDialog::type(int id, std::string_view text) {
    CWnd* control = reach(id, "type");
    if (control == nullptr) return;
    if (!control->userSetText(text)) {
        toolkit_.recordFailure(context_ + ": cannot type into control " + std::to_string(id));
    }
    after();
}

void ScriptedDialog::choose(int comboId, std::string_view text) {
    CWnd* control = reach(comboId, "choose");
    if (control == nullptr) return;
    const auto& items = control->GetItems();
    const auto item = std::find(items.begin(), items.end(), text);
    // The text must equal an item exactly, and its index is what gets selected: "B" in {"A", "B"}
    // selects 1. Of equal items the first is taken. A missing text and a refused selection give
    // the same failure.
    if (item == items.end() || !control->userSelectItem(static_cast<int>(item - items.begin()))) {
        toolkit_.recordFailure(context_ + ": cannot choose \"" + std::string(text) +
                               "\" in control " + std::to_string(comboId));
    }
    after();
}

// Sets the state instead of toggling it, so the step asks for 1 whatever the state was before.
void ScriptedDialog::check(int id) {
    CWnd* control = reach(id, "check");
    if (control == nullptr) return;
    if (!control->userSetCheck(1)) {
        toolkit_.recordFailure(context_ + ": cannot check control " + std::to_string(id));
    }
    after();
}

void ScriptedDialog::uncheck(int id) {
    CWnd* control = reach(id, "uncheck");
    if (control == nullptr) return;
    if (!control->userSetCheck(0)) {
        toolkit_.recordFailure(context_ + ": cannot uncheck control " + std::to_string(id));
    }
    after();
}

void ScriptedDialog::escape() {
    if (!open("escape")) return;
    dialog_.userCancel();
    after();
}

// Takes the same path as escape(); only the wording of a failure differs.
void ScriptedDialog::closeBox() {
    if (!open("close")) return;
    dialog_.userCancel();
    after();
}

void ScriptedDialog::pressEnter() {
    if (!open("press Enter")) return;
    dialog_.userDefaultButton();
    after();
}

void ScriptedDialog::command(unsigned id) {
    if (!open("command")) return;
    dialog_.userCommand(id);
    after();
}

// Returns whether the dialog translated the key. False also covers a dialog that had ended, and
// only that case is recorded.
bool ScriptedDialog::pressKey(unsigned short virtualKey, unsigned char modifiers) {
    if (!open("press a key")) return false;
    const bool translated = dialog_.userKeyDown(virtualKey, modifiers);
    after();
    return translated;
}

// Works only in a file dialog whose script is run, which is the older style; the Explorer style is
// answered from the toolkit's queue. Any other dialog records the same failure as a refused
// directory.
void ScriptedDialog::openDirectory(const std::string& directory) {
    if (!open("open a directory")) return;
    auto* fileDialog = dynamic_cast<CFileDialog*>(&dialog_);
    if (fileDialog == nullptr || !fileDialog->userOpenDirectory(directory)) {
        toolkit_.recordFailure(context_ + ": cannot open directory " + directory);
    }
    after();
}

ScriptedGrid ScriptedDialog::grid(int id) {
    auto* grid = dynamic_cast<CGXGridWnd*>(open("use the grid") ? dialog_.GetDlgItem(id) : nullptr);
    // When the dialog has ended, open() has already recorded it, so the missing grid is reported
    // only for a live dialog.
    if (grid == nullptr && dialog_.IsWindow() && !dialog_.IsEnded()) {
        toolkit_.recordFailure(context_ + ": no grid in control " + std::to_string(id));
    }
    // An object is returned even without a grid, so the script needs no null check: each action on
    // it records its own failure and does nothing.
    return ScriptedGrid(toolkit_, grid, context_ + ", grid " + std::to_string(id));
}
