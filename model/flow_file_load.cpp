/*
 * Keeps count of the damaged lines met while a property table is read, and words the result of a
 * load as one warning.
 */
#include "model/flow_file_load.h"

void DamagedLines::add(std::size_t line) {
    ++count_;
    // Only the first numbers are kept, but the count goes on, and lineList needs that difference:
    // seven damaged lines keep five numbers and end in "and 2 more".
    if (first_.size() < kShownLines) first_.push_back(line);
}

namespace {

// Expects at least one damaged line; flowFileLoadMessage returns before calling it when the count
// is 0.
std::string lineList(const DamagedLines& damaged) {
    std::string text = damaged.count() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < damaged.first().size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(damaged.first()[i]);
    }
    if (damaged.count() > damaged.first().size()) {
        text += " and " + std::to_string(damaged.count() - damaged.first().size()) + " more";
    }
    return text;
}

}  // namespace

std::string flowFileLoadMessage(const FlowFileLoad& load) {
    switch (load.outcome) {
        case FlowFileLoad::Outcome::Missing:
            return "";
        case FlowFileLoad::Outcome::Unreadable:
            return "Cannot read the property table:\n    " + load.path + "\n" + load.reason +
                   "\n\nThe table starts empty, and OK will not replace this file.";
        case FlowFileLoad::Outcome::Read:
            break;
    }
    const std::size_t count = load.damaged.count();
    if (count == 0) return "";
    return (count == 1 ? std::string("1 line of the property table cannot be read:")
                       : std::to_string(count) + " lines of the property table cannot be read:") +
           "\n    " + load.path + "\n" + lineList(load.damaged) +
           (count == 1 ? "\n\nIt will not be saved." : "\n\nThey will not be saved.");
}
