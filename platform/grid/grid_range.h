#pragma once

#include <algorithm>

#include "platform/grid/grid_peer.h"

// A rectangle of grid cells, corners included: rows top..bottom, columns left..right.
struct CGXRange {
    ROWCOL top = 0;
    ROWCOL left = 0;
    ROWCOL bottom = 0;
    ROWCOL right = 0;

    CGXRange() = default;
    // The single cell (row, col).
    CGXRange(ROWCOL row, ROWCOL col) : top(row), left(col), bottom(row), right(col) {}
    CGXRange(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right)
        : top(top), left(left), bottom(bottom), right(right) {}

    // The same cells with the corners ordered, whichever corners were given.
    CGXRange Normalized() const {
        return CGXRange(std::min(top, bottom), std::min(left, right), std::max(top, bottom),
                        std::max(left, right));
    }
    bool Contains(ROWCOL row, ROWCOL col) const {
        return row >= top && row <= bottom && col >= left && col <= right;
    }
    bool Intersects(const CGXRange& other) const {
        return top <= other.bottom && other.top <= bottom && left <= other.right &&
               other.left <= right;
    }
    friend bool operator==(const CGXRange&, const CGXRange&) = default;
};

// Moves `range` for `count` rows inserted so that the first new row is `row`: a range
// from `row` on moves down, a range across `row` grows.
void ShiftForInsertedRows(CGXRange& range, ROWCOL row, ROWCOL count);
// Moves `range` for rows first..last removed: a range below them moves up, a range across
// them shrinks. False when none of its rows remain.
bool ShiftForRemovedRows(CGXRange& range, ROWCOL first, ROWCOL last);
