#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The makers of the module's files hand their text to a sink piece by piece, as they
// would to a SafeFileWriter: write(piece) takes a piece and answers whether it was
// taken; room(size) answers where a piece of up to `size` bytes may be made in
// place (nullptr when nothing more is taken), and added(end) takes what was made there,
// up to `end`.

// A sink that appends every piece to a string; a piece made in place is made in the
// string itself: room() grows it by the room asked for, added() trims it to what was
// made.
class StringSink {
  public:
    explicit StringSink(std::string& text) : text_(&text) {}
    bool write(std::string_view piece) {
        text_->append(piece);
        return true;
    }
    char* room(std::size_t size) {
        const std::size_t at = text_->size();
        text_->resize(at + size);
        return text_->data() + at;
    }
    void added(char* end) { text_->resize(static_cast<std::size_t>(end - text_->data())); }

  private:
    std::string* text_;
};

// The text that `putText` hands to a sink, as one string. `putText` is called once, with
// a sink.
template <class PutText>
std::string wholeText(PutText&& putText) {
    std::string text;
    StringSink sink(text);
    putText(sink);
    return text;
}
