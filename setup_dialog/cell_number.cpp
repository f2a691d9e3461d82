/*
 * Converts between numbers and cell text without depending on the locale or allocating memory.
 */
#include "setup_dialog/cell_number.h"

#include <charconv>

std::int32_t cellNumber(std::string_view text) {
    // from_chars accepts a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    static_cast<void>(end);
    // Trailing text is ignored, so "12ab" gives 12; a number too large for 32 bits gives 0.
    return error == std::errc() ? number : 0;
}

CellNumberText::CellNumberText(std::int32_t number) {
    // Nearly every number of a row is a single digit.
    if (number >= 0 && number <= 9) {
        digits_[0] = static_cast<char>('0' + number);
        size_ = 1;
        return;
    }
    size_ = static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, number).ptr -
                                     digits_);
}
