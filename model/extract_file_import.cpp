#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "model/prop_flow_model.h"
#include "model/storable_name.h"
#include "platform/framework/files/file_access.h"

namespace {

// A name (with its owner prefix) must fit a 50-byte token buffer with its terminator.
constexpr std::size_t tokenLimit = 49;

// No section: lines outside LOGICAL_PIN ... END and the like.
constexpr std::int32_t noSection = 0;

struct SectionKeyword {
    std::string_view keyword;
    std::int32_t owner;
};

// Matched case-sensitively and whole: "end" or "net" are property names.
constexpr SectionKeyword sectionKeywords[] = {
    {"LOGICAL_PIN", PropertyOwner::Pin},
    {"FUNCTION", PropertyOwner::Function},
    {"COMPONENT", PropertyOwner::Comp},
    {"NET", PropertyOwner::Net},
    {"END", noSection},
};

// The next line of `text` from `position`, with its line break. A line is read whole,
// however long: the tail of a long line is no line of its own.
std::string_view nextLine(std::string_view text, std::size_t& position) {
    std::size_t end = text.find('\n', position);
    end = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view line = text.substr(position, end - position);
    position = end;
    return line;
}

bool isTrailingWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first word of a line: from the first character that is not a blank up to the
// next blank, without trailing white space. Empty for a comment, a blank line or an
// indented comment. Tabs are not blanks here, so "\tX" reads as the token "\tX".
std::string_view firstToken(std::string_view line) {
    if (line.empty() || line.front() == '#') return {};
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos || line[start] == '\n' || line[start] == '#') return {};
    std::string_view token = line.substr(start);
    token = token.substr(0, token.find(' '));
    while (!token.empty() && isTrailingWhiteSpace(token.back())) token.remove_suffix(1);
    return token;
}

}  // namespace

ImportReport PropFlowModel::importExtractFile(const std::string& path) {
    std::string contents;
    const FileAccess access = ReadWholeFile(path, contents);
    if (access.outcome != FileAccess::Outcome::Readable) {
        ImportReport report;
        report.problem = ImportReport::Problem::ExtractFileUnreadable;
        report.file = access.resolvedPath;
        report.reason = access.reason;
        return report;
    }
    return readExtractText(contents);
}

ImportReport PropFlowModel::readExtractText(std::string_view text) {
    ImportReport report;
    // The names read but not yet merged. A name's index slot is fetched when it is read
    // and used a few names later, so that the lookups do not wait on memory one by one;
    // the names are merged in the order read, as one at a time would merge them.
    struct ReadName {
        std::string_view name;
        std::int32_t owner;
        std::uint32_t hash;
    };
    std::array<ReadName, 16> readAhead;
    std::size_t waiting = 0;
    const auto mergeWaiting = [&] {
        for (std::size_t i = 0; i < waiting; ++i) {
            PropFlowEntry* entry =
                findOrCreateEntry(readAhead[i].name, readAhead[i].owner, readAhead[i].hash);
            entry->definedInDrafton = 1;
            entry->definedInVantrel = 1;
            entry->transfer = 1;
        }
        waiting = 0;
    };
    std::int32_t owner = noSection;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::string_view token = firstToken(nextLine(text, position));
        // An empty token (a tab followed by white space) names nothing.
        if (token.empty()) continue;

        const auto keyword =
            std::find_if(std::begin(sectionKeywords), std::end(sectionKeywords),
                         [&](const SectionKeyword& k) { return k.keyword == token; });
        if (keyword != std::end(sectionKeywords)) {
            owner = keyword->owner;
            continue;
        }
        // Stray lines outside every section belong to no owner; taking them as Net names
        // would turn any text before the first section into Net properties.
        if (owner == noSection || isReserved(token, owner)) continue;

        const std::string_view name = withoutOwnerPrefix(token, owner);
        // A bare prefix ("PIN_") leaves no name; it would find the blank row's entry.
        if (name.empty()) continue;
        // A longer token would have to be cut, and a cut name is another property.
        if (token.size() > tokenLimit || !isStorableName(name)) {
            report.skipped.add(token);
            continue;
        }
        const std::uint32_t hash = EntryNameIndex::hashName(name);
        prefetchEntry(hash, owner);
        readAhead[waiting++] = ReadName{name, owner, hash};
        if (waiting == readAhead.size()) mergeWaiting();
    }
    mergeWaiting();
    return report;
}
