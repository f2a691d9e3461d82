#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The number at the start of a cell's text, as the grid's number cells hold them: an
// optional sign and the leading decimal digits; 0 for a text that starts with no number.
std::int32_t cellNumber(std::string_view text);

// The decimal text of `number`, as the grid's number cells hold it, made in place: the
// rows of a large table are written without a string per number.
class CellNumberText {
  public:
    explicit CellNumberText(std::int32_t number);
    std::string_view view() const { return {digits_, size_}; }

  private:
    char digits_[11];  // "-2147483648"
    std::size_t size_;
};
