#include "platform/grid/grid_range.h"

void ShiftForInsertedRows(CGXRange& range, ROWCOL row, ROWCOL count) {
    if (range.top >= row) {
        range.top += count;
        range.bottom += count;
    } else if (range.bottom >= row) {
        range.bottom += count;
    }
}

bool ShiftForRemovedRows(CGXRange& range, ROWCOL first, ROWCOL last) {
    const ROWCOL removed = last - first + 1;
    if (range.bottom < first) return true;
    if (range.top > last) {
        range.top -= removed;
        range.bottom -= removed;
        return true;
    }
    if (range.top >= first && range.bottom <= last) return false;
    // Partly removed: what survives above `first` stays, what survives below `last` moves
    // up to join it.
    range.top = std::min(range.top, first);
    range.bottom = range.bottom > last ? range.bottom - removed : first - 1;
    return true;
}
