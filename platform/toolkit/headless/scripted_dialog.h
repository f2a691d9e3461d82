#pragma once

#include <string>
#include <string_view>

#include "platform/framework/dialog.h"
#include "platform/grid/grid_wnd.h"

class HeadlessToolkit;

// The scripted user's view of one grid: each step calls the grid's user entry points,
// as a real view does, then runs posted tasks. Steps the user could not take (an editor
// that does not open) are recorded as failures.
class ScriptedGrid {
  public:
    ScriptedGrid(HeadlessToolkit& toolkit, CGXGridWnd* grid, std::string context);

    // Starts an edit, types `text` and ends the edit; answers whether the edit was
    // accepted (a refused edit leaves the editor open, as on screen).
    bool edit(ROWCOL row, ROWCOL col, std::string text);
    // Esc in an open editor.
    void cancelEdit();
    // Mouse down and up on a cell (selection start, then the click).
    void click(ROWCOL row, ROWCOL col, unsigned keyFlags = MK_LBUTTON);
    void doubleClick(ROWCOL row, ROWCOL col);
    void rightClick(ROWCOL row, ROWCOL col);
    // A key pressed in the grid (VK_ code, MK_SHIFT / MK_CONTROL); answers whether the
    // grid used it (one it leaves would go to the dialog).
    bool key(unsigned key, unsigned keyFlags = 0);
    // Tab into the grid.
    void focus();
    // Click or Space on a check-box cell.
    void toggle(ROWCOL row, ROWCOL col);
    // Drag from (top, left) to (bottom, right): a press on (top, left), then the range;
    // with `add`, a Ctrl-drag that adds the range.
    void select(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right, bool add = false);
    void clearSelection();
    // Picks item `position` (from 1) of a drop-down cell; answers whether it was stored.
    bool chooseListItem(ROWCOL row, ROWCOL col, int position);

    CGXGridWnd* get() const { return grid_; }

    // The point (client pixels) at the middle of a cell, as the grid lays it out.
    CPoint cellPoint(ROWCOL row, ROWCOL col) const;

  private:
    bool usable(const char* action);

    HeadlessToolkit& toolkit_;
    CGXGridWnd* grid_;
    std::string context_;
};

// The scripted user's view of the dialog that is open: story-like steps that act through
// the user entry points and run posted tasks after each. A step the user could not take
// (a missing, disabled or hidden control, a combo item that is not there, any step after
// the dialog ended) is recorded as a failure and skipped.
class ScriptedDialog {
  public:
    ScriptedDialog(HeadlessToolkit& toolkit, CDialog& dialog);

    void press(int id);
    void type(int id, std::string_view text);
    // Picks the combo-box item `text` from the list.
    void choose(int comboId, std::string_view text);
    void check(int id);
    void uncheck(int id);
    void escape();
    void closeBox();
    void pressEnter();
    // The command of `id` from somewhere other than a control.
    void command(unsigned id);
    // Presses a key with `modifiers` (FSHIFT, FCONTROL, FALT): the dialog's accelerator
    // table turns it into a command or it does nothing. Answers whether it was a
    // command's key.
    bool pressKey(unsigned short virtualKey, unsigned char modifiers = 0);
    // Older file dialog: opens `directory` in its directory list.
    void openDirectory(const std::string& directory);

    // The grid that has taken the place of control `id`; a failure when there is none.
    ScriptedGrid grid(int id);
    // The child window `id` (null when there is none), to read its state.
    CWnd* window(int id) const { return dialog_.GetDlgItem(id); }
    CDialog& dialog() const { return dialog_; }

  private:
    // The control `id` when the user can reach it; records a failure otherwise.
    CWnd* reach(int id, const char* action);
    bool open(const char* action);
    void after();

    HeadlessToolkit& toolkit_;
    CDialog& dialog_;
    std::string context_;
};
