#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The lines of a property-flow file that the reader could not use as they stand, so that
// a save would not write them back: a line without "!" or too short for its fields, an
// owner code outside 1 to 4, an empty name or one holding a control byte, and a line
// longer than one read (1023 characters), which is read in pieces.
class DamagedLines {
  public:
    // How many line numbers a message shows.
    static constexpr std::size_t kShownLines = 5;

    // Records the 1-based line `line`; lines come in increasing order.
    void add(std::size_t line);
    std::size_t count() const { return count_; }
    // The first kShownLines line numbers.
    const std::vector<std::size_t>& first() const { return first_; }

  private:
    std::size_t count_ = 0;
    std::vector<std::size_t> first_;
};

// What loading the project's property-flow file came to.
struct FlowFileLoad {
    enum class Outcome {
        Read,        // the file was read; `damaged` lists what could not be used
        Missing,     // there is no file (and no site default could be copied)
        Unreadable,  // something is there that cannot be read: it must not be replaced
    };

    Outcome outcome = Outcome::Missing;
    // The file's path as the file system was given it, in the platform's form.
    std::string path;
    // For Missing and Unreadable: the system's error text.
    std::string reason;
    DamagedLines damaged;

    bool read() const { return outcome == Outcome::Read; }
};

// The one warning that tells the user what `load` found: why the file cannot be read and
// that OK will not replace it, or how many lines are damaged, which ones, and that they
// will not be saved. "" for a file that was read cleanly and for a missing one.
std::string flowFileLoadMessage(const FlowFileLoad& load);
