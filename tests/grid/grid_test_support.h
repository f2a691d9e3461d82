#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/wnd.h"
#include "platform/grid/grid_wnd.h"

// A view that writes down what the grid told it, one line per call.
class RecordingGridPeer : public GridPeer {
  public:
    std::vector<std::string> calls;

    void WindowChanged(CWnd&, WindowChange) override {}
    void GridCellsChanged(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) override {
        calls.push_back("cells " + std::to_string(top) + "," + std::to_string(left) + "-" +
                        std::to_string(bottom) + "," + std::to_string(right));
    }
    void GridRowsInserted(ROWCOL row, ROWCOL count) override {
        calls.push_back("inserted " + std::to_string(row) + "+" + std::to_string(count));
    }
    void GridRowsRemoved(ROWCOL first, ROWCOL last) override {
        calls.push_back("removed " + std::to_string(first) + "-" + std::to_string(last));
    }
    void GridCurrentCellChanged() override { calls.push_back("current"); }
    void GridEditorTextChanged() override { calls.push_back("editor"); }
    void GridReset() override { calls.push_back("reset"); }
};

// A grid that writes down its notifications and lets a test replace the answer of the
// edit notifications; everything else runs the grid's own handling.
class RecordingGrid : public CGXGridWnd {
  public:
    std::vector<std::string> calls;
    std::function<bool(ROWCOL, ROWCOL)> editEnded;
    std::function<bool(ROWCOL, ROWCOL)> startEditing;
    // What GetEditorText() answered inside OnCellEditEnded.
    std::string editorTextSeen;
    // The cell's value inside OnCellChanged.
    std::string changedValueSeen;

    bool OnSelectionStart(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) override {
        Record("selectionStart", row, col);
        return CGXGridWnd::OnSelectionStart(row, col, flags, point);
    }
    bool OnCellEditEnded(ROWCOL row, ROWCOL col) override {
        Record("editEnded", row, col);
        editorTextSeen = GetEditorText();
        return editEnded ? editEnded(row, col) : CGXGridWnd::OnCellEditEnded(row, col);
    }
    bool OnStartEditing(ROWCOL row, ROWCOL col) override {
        Record("startEditing", row, col);
        return startEditing ? startEditing(row, col) : CGXGridWnd::OnStartEditing(row, col);
    }
    bool OnCellClick(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) override {
        Record("click", row, col);
        return CGXGridWnd::OnCellClick(row, col, flags, point);
    }
    bool OnCellRightClick(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) override {
        Record("rightClick", row, col);
        return CGXGridWnd::OnCellRightClick(row, col, flags, point);
    }
    bool OnCellDoubleClick(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) override {
        Record("doubleClick", row, col);
        return CGXGridWnd::OnCellDoubleClick(row, col, flags, point);
    }
    void OnCellChanged(ROWCOL row, ROWCOL col) override {
        Record("changed", row, col);
        changedValueSeen = ReadValue(row, col);
    }
    void OnShowScrollBar(int bar, bool show) override {
        calls.push_back(std::string("scrollBar ") + (bar == SB_VERT ? "vert " : "horz ") +
                        (show ? "show" : "hide"));
        CGXGridWnd::OnShowScrollBar(bar, show);
    }

  private:
    void Record(const char* name, ROWCOL row, ROWCOL col) {
        calls.push_back(std::string(name) + " " + std::to_string(row) + "," + std::to_string(col));
    }
};

// A grid attached to control 1392 of a parent window, as a dialog attaches it, with the
// property table's shape: header rows 0 and 1, columns 0 to 5, data rows from row 2.
class GridFixture {
  public:
    static constexpr int kGridControlId = 1392;

    GridFixture() {
        CWnd::CreateChild(parent, kGridControlId, WindowKind::Custom, "GXWND", "Property Flow",
                          WindowStyle::Visible | WindowStyle::Border | WindowStyle::HScroll |
                              WindowStyle::VScroll,
                          DialogUnitRect{15, 48, 324, 172});
        grid.SubclassDlgItem(kGridControlId, &parent);
        grid.Initialize();
        grid.SetRowCount(1);
        grid.SetColCount(5);
        grid.SetFrozenRows(1, 1);
        grid.calls.clear();
    }

    // Appends one data row per text, the text going to column 1.
    void AddRows(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const ROWCOL row = grid.GetRowCount() + 1;
            grid.InsertRows(row, 1);
            grid.WriteStyle(CGXRange(row, 1), CGXStyle().SetValue(name));
        }
    }
    // Column `col` of every data row, top to bottom.
    std::vector<std::string> Column(ROWCOL col) const {
        std::vector<std::string> values;
        for (ROWCOL row = 2; row <= grid.GetRowCount(); ++row) {
            values.push_back(grid.ReadValue(row, col));
        }
        return values;
    }
    // Attaches a recording view (as a toolkit does when it shows the grid).
    RecordingGridPeer& AttachPeer() {
        grid.SetPeer(&peer);
        return peer;
    }

    RecordingGridPeer peer;
    CWnd parent;
    RecordingGrid grid;
};
