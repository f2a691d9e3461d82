#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text that `putText` hands out piece by piece, as one string. `putText` is called
// with a function that takes a piece (std::string_view) and answers true; it is run
// twice, first to size the string, so that a large text is built without regrowing it.
template <class PutText>
std::string wholeText(PutText&& putText) {
    std::size_t size = 0;
    putText([&size](std::string_view piece) {
        size += piece.size();
        return true;
    });
    std::string text;
    text.reserve(size);
    putText([&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}
