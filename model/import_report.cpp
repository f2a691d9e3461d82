/*
 * Collects the names an import left out and words the whole import as one message. A problem is
 * told alone, with its file and reason where the import supplies them; skipped names are told only
 * when there was no problem. SkippedNames keeps all distinct names to tell repeats apart, but only
 * the first few in order for display.
 */
#include "model/import_report.h"

#include "model/storable_name.h"

void SkippedNames::add(std::string_view name) {
    // A name met again, perhaps under another owner, ends here, so it raises neither the count nor
    // the kept list.
    if (!seen_.emplace(name).second) return;
    if (first_.size() < kShownNames) first_.emplace_back(name);
}

namespace {

std::string skippedNamesMessage(const SkippedNames& skipped) {
    const std::size_t count = skipped.count();
    std::string text = count == 1
                           ? "1 name was not imported because the property table cannot hold it"
                           : std::to_string(count) +
                                 " names were not imported because the property table cannot "
                                 "hold them";
    text += "\n(a \"!\", a control character, or too long):";
    for (const std::string& name : skipped.first()) text += "\n    " + quotedNameForMessage(name);
    // With eight distinct names, five are quoted and the text ends in "and 3 more."
    if (count > skipped.first().size()) {
        text += "\nand " + std::to_string(count - skipped.first().size()) + " more.";
    }
    return text;
}

// The file, and the line when there is one, then why.
std::string where(const ImportReport& report) {
    std::string text = "\n    " + report.file;
    if (report.line > 0) text += ", line " + std::to_string(report.line);
    return text + "\n" + report.reason;
}

}  // namespace

std::string importMessage(const ImportReport& report) {
    using Problem = ImportReport::Problem;
    switch (report.problem) {
        case Problem::ExtractFileUnreadable:
            return "Cannot find zodID.txt file" + where(report);
        case Problem::PackagedFileUnreadable:
            return "Cannot find packaged directory" + where(report);
        case Problem::PackagedDesignBroken:
            return "Error while loading packaged files" + where(report) +
                   "\n\nNothing was imported.";
        case Problem::NoDesignView:
            // The import sets neither file nor reason for this problem, so where() would add only
            // blank lines.
            return "Error while loading packaged files";
        case Problem::None:
            break;
    }
    return report.skipped.count() == 0 ? std::string() : skippedNamesMessage(report.skipped);
}
