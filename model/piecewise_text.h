#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The makers of the module's files hand their text to a sink piece by piece, as they
// would to a SafeFileWriter: write(piece) takes a piece and answers whether it was
// taken; room(size) answers where a piece of up to `size` bytes may be made in
// place (nullptr when nothing more is taken), and added(end) takes what was made there,
// up to `end`.

// A sink that hands every piece to `take`; a piece made in place is made in a scratch
// buffer first.
template <class Take>
class PieceSink {
  public:
    explicit PieceSink(Take take) : take_(take) {}
    bool write(std::string_view piece) {
        take_(piece);
        return true;
    }
    char* room(std::size_t size) {
        if (scratch_.size() < size) scratch_.resize(size);
        return scratch_.data();
    }
    void added(char* end) {
        take_(std::string_view(scratch_.data(), static_cast<std::size_t>(end - scratch_.data())));
    }

  private:
    Take take_;
    std::vector<char> scratch_;
};

// The text that `putText` hands to a sink, as one string. `putText` is called with a
// sink; it is run twice, first to size the string, so that a large text is built without
// regrowing it.
template <class PutText>
std::string wholeText(PutText&& putText) {
    std::size_t size = 0;
    PieceSink sizing([&size](std::string_view piece) { size += piece.size(); });
    putText(sizing);
    std::string text;
    text.reserve(size);
    PieceSink joining([&text](std::string_view piece) { text += piece; });
    putText(joining);
    return text;
}
