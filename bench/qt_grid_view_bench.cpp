#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <cstdlib>
#include <string>

#include "platform/grid/grid_wnd.h"
#include "platform/toolkit/qt/grid_item_delegate.h"
#include "platform/toolkit/qt/grid_table_model.h"
#include "platform/toolkit/qt/grid_view.h"

namespace {

constexpr ROWCOL kRows = 100'000;
constexpr int kGridId = 1;

QApplication& application() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "qt_grid_view_bench";
    static char* argv[] = {name, nullptr};
    static QApplication instance(argc, argv);
    return instance;
}

// A grid window attached to a parent, as a dialog's custom control is, so that it tells
// its peer what changes.
struct AttachedGrid {
    CWnd parent;
    CGXGridWnd grid;
    AttachedGrid() {
        CWnd::CreateChild(parent, kGridId, WindowKind::Custom, "GXWND", "",
                          WindowStyle::Visible | WindowStyle::HScroll | WindowStyle::VScroll,
                          DialogUnitRect{0, 0, 324, 172});
        grid.SubclassDlgItem(kGridId, &parent);
        grid.Initialize();
    }
};

// The property table: header rows, then names, owner drop-downs and three check boxes.
void fill(CGXGridWnd& grid) {
    grid.SetRowCount(1);
    grid.SetColCount(5);
    grid.SetPainting(false);
    grid.SetFrozenRows(1, 1);
    grid.CoverCells(CGXRange(0, 3, 0, 4));
    grid.WriteStyle(CGXRange(0, 3), CGXStyle().SetValue("Defined In"));
    grid.InsertRows(2, kRows);
    for (ROWCOL row = 2; row < 2 + kRows; ++row) {
        grid.WriteStyle(CGXRange(row, 0), CGXStyle().SetValue(std::to_string(row - 1)));
        grid.WriteStyle(CGXRange(row, 1), CGXStyle().SetValue("PROPERTY_" + std::to_string(row)));
        grid.WriteStyle(CGXRange(row, 2), CGXStyle()
                                              .SetControl(GridControl::DropDownList)
                                              .SetValueType(GridValueType::Number)
                                              .SetChoiceList("Comp\nFunction\nNet\nPin\n")
                                              .SetValue(std::to_string(1 + row % 4)));
        grid.WriteStyle(CGXRange(row, 3, row, 5),
                        CGXStyle().SetControl(GridControl::CheckBox).SetValue("1"));
    }
    grid.SetPainting(true);
    grid.Redraw();
}

// Opening: the view over a full grid, laid out and painted once.
void BM_OpenLargeGrid(benchmark::State& state) {
    application();
    AttachedGrid attached;
    fill(attached.grid);
    for (auto _ : state) {
        GridView view(attached.grid);
        attached.grid.SetPeer(&view);
        view.resize(486, 280);
        benchmark::DoNotOptimize(view.grab());
        attached.grid.SetPeer(nullptr);
    }
}
BENCHMARK(BM_OpenLargeGrid)->Unit(benchmark::kMillisecond);

// A full grid shown in a view of the dialog's size, for the whole benchmark.
struct LargeGridView {
    AttachedGrid attached;
    GridView view{(fill(attached.grid), attached.grid)};
    LargeGridView() {
        attached.grid.SetPeer(&view);
        view.resize(486, 280);
    }
    ~LargeGridView() { attached.grid.SetPeer(nullptr); }
};

// Scrolling: from the top to the last row and back, painting each time.
void BM_ScrollLargeGrid(benchmark::State& state) {
    application();
    LargeGridView shown;
    GridView& view = shown.view;
    for (auto _ : state) {
        view.scrollToBottom();
        benchmark::DoNotOptimize(view.grab());
        view.scrollToTop();
        benchmark::DoNotOptimize(view.grab());
    }
}
BENCHMARK(BM_ScrollLargeGrid)->Unit(benchmark::kMillisecond);

// Editing the last row's name through the view's editor, and showing the stored text.
void BM_EditLastRowOfLargeGrid(benchmark::State& state) {
    application();
    LargeGridView shown;
    GridView& view = shown.view;
    const QModelIndex last = view.gridModel().index(static_cast<int>(kRows) - 1, 0);
    int round = 0;
    for (auto _ : state) {
        view.scrollTo(last);
        view.edit(last);
        auto* editor = qobject_cast<QLineEdit*>(view.delegate().openEditor());
        if (editor == nullptr) {
            state.SkipWithError("no editor opened");
            break;
        }
        shown.attached.grid.userSetEditorText("NAME_" + std::to_string(++round));
        view.delegate().finishEdit();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view.grab());
    }
}
BENCHMARK(BM_EditLastRowOfLargeGrid)->Unit(benchmark::kMillisecond);

}  // namespace
