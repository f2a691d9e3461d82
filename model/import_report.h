#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The names an import found but left out because the property-flow table cannot hold
// them (see isStorableName): each distinct name once, the first few kept in the order
// they were found.
class SkippedNames {
  public:
    // How many of them a message shows.
    static constexpr std::size_t kShownNames = 5;

    void add(std::string_view name);
    // How many distinct names were skipped.
    std::size_t count() const { return seen_.size(); }
    // The first kShownNames of them, in the order found.
    const std::vector<std::string>& first() const { return first_; }

  private:
    std::unordered_set<std::string> seen_;
    std::vector<std::string> first_;
};

// What one import did, for the user. An import with a problem changed nothing in the
// model; one without may still have skipped names.
struct ImportReport {
    enum class Problem {
        None,
        ExtractFileUnreadable,   // the extract file: `file`, `reason`
        PackagedFileUnreadable,  // the packaged directory or one of its files: `file`, `reason`
        PackagedDesignBroken,    // the packaged reader's first error: `file`, `line`, `reason`
        NoDesignView,            // the packaged-design library could make no view
    };

    Problem problem = Problem::None;
    // The resolved path of what could not be read, in the platform's form.
    std::string file;
    // The 1-based line of a broken design's first error; 0 when it is about no line.
    int line = 0;
    // The system's error text, or what the packaged reader found wrong.
    std::string reason;
    SkippedNames skipped;

    // Whether the source was read and merged.
    bool imported() const { return problem == Problem::None; }
};

// The one message that tells the user what `report` holds: the problem, or how many names
// were skipped with the first few quoted. "" when there is nothing to tell.
std::string importMessage(const ImportReport& report);
