#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/ascii_case.h"
#include "model/prop_flow_model.h"
#include "model/property_owner.h"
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

// The state of one merge: the section it is in, the names read but not yet merged, the
// start of a line that the next piece continues, and what a failed read must undo.
class PropFlowModel::ExtractMerge {
  public:
    explicit ExtractMerge(PropFlowModel& model) : model_(model) {
        for (std::int32_t owner = PropertyOwner::Comp; owner <= PropertyOwner::Pin; ++owner) {
            const std::string_view prefix = ownerPrefix(owner);
            for (const std::string& name : *model.reservedNames.forOwner(owner)) {
                // A token that is a reserved name is either its name as it stands, or,
                // when it starts with the owner's prefix, that prefix and the rest of it.
                noteReservedName(owner, name);
                if (name.size() >= prefix.size() &&
                    equalsIgnoringAsciiCase(std::string_view(name).substr(0, prefix.size()),
                                            prefix)) {
                    noteReservedName(owner, std::string_view(name).substr(prefix.size()));
                }
            }
        }
    }

    // Merges the lines of `piece`; the last one, when no line break ends it, waits for
    // the next piece, unless `last`.
    void merge(std::string_view piece, bool last) {
        std::size_t position = 0;
        if (!partial_.empty()) {
            const std::size_t end = piece.find('\n');
            if (end == std::string_view::npos && !last) {
                partial_.append(piece);
                return;
            }
            position = end == std::string_view::npos ? piece.size() : end + 1;
            partial_.append(piece.substr(0, position));
            readLine(partial_);
            mergeWaiting();
            partial_.clear();
        }
        while (position < piece.size()) {
            const std::size_t end = piece.find('\n', position);
            if (end == std::string_view::npos && !last) {
                // The waiting names may stand in this piece, which goes after the call.
                mergeWaiting();
                partial_.assign(piece.substr(position));
                return;
            }
            const std::size_t next = end == std::string_view::npos ? piece.size() : end + 1;
            readLine(piece.substr(position, next - position));
            position = next;
        }
        mergeWaiting();
    }

    // Merges the line that no line break ended.
    void finish() {
        if (!partial_.empty()) merge({}, true);
    }

    // Takes back every change the merge made: the flags it set, the entries it made.
    void undo() {
        for (const auto& [entry, flags] : changed_) {
            entry->definedInDrafton = flags[0];
            entry->definedInVantrel = flags[1];
            entry->transfer = flags[2];
        }
        // The entries made stand last in their owners' lists, as the merge appended
        // them: each list is cut back to the entries it held before, at the cost of the
        // entries made, where unlisting them one by one would have each removal look for
        // its entry.
        for (std::int32_t owner = PropertyOwner::Comp; owner <= PropertyOwner::Pin; ++owner) {
            if (made_[owner] == 0) continue;
            kclList& list = model_.listForOwner(owner);
            // The list's index sees the change and is made again at its next lookup.
            list.truncate(list.count() - made_[owner]);
        }
    }

    ImportReport report;

  private:
    // The first word of `line` (with its line break, if any), merged a few names later.
    void readLine(std::string_view line) {
        const std::string_view token = firstToken(line);
        // An empty token (a tab followed by white space) names nothing.
        if (token.empty()) return;

        const auto keyword =
            std::find_if(std::begin(sectionKeywords), std::end(sectionKeywords),
                         [&](const SectionKeyword& k) { return k.keyword == token; });
        if (keyword != std::end(sectionKeywords)) {
            // The names waiting are of the section that ends here.
            mergeWaiting();
            owner_ = keyword->owner;
            sectionIndex_ = owner_ == noSection ? nullptr : &model_.indexForOwner(owner_);
            return;
        }
        // Stray lines outside every section belong to no owner; taking them as Net names
        // would turn any text before the first section into Net properties.
        if (owner_ == noSection) return;
        const std::string_view name = withoutOwnerPrefix(token, owner_);
        // The one hash of the name serves the reserved-name test and the index.
        const std::uint32_t hash = EntryNameIndex::hashName(name);
        if (mayBeReserved(hash) && model_.isReserved(token, owner_)) return;
        // A bare prefix ("PIN_") leaves no name; it would find the blank row's entry.
        if (name.empty()) return;
        // A longer token would have to be cut, and a cut name is another property.
        if (token.size() > tokenLimit || !isStorableName(name)) {
            report.skipped.add(token);
            return;
        }
        sectionIndex_->prefetch(hash);
        readAhead_[waiting_++] = HashedName{name, hash};
        if (waiting_ == readAhead_.size()) mergeWaiting();
    }

    // Given the hash of a token's name (the token without the owner's prefix): false for
    // most tokens that are not reserved for the section's owner, and true for every one
    // that is. Names equal but for case hash alike, and the table of reserved names does
    // not change while the merge runs.
    bool mayBeReserved(std::uint32_t nameHash) const {
        return (reservedHashes_[owner_][(nameHash >> 6) & 3] >> (nameHash & 63) & 1) != 0;
    }

    void noteReservedName(std::int32_t owner, std::string_view name) {
        const std::uint32_t hash = EntryNameIndex::hashName(name);
        reservedHashes_[owner][(hash >> 6) & 3] |= std::uint64_t{1} << (hash & 63);
    }

    // A name's index slot is fetched when it is read and used a few names later, so that
    // the lookups do not wait on memory one by one; the names, all of the section's owner,
    // are merged in the order read, as one at a time would merge them.
    void mergeWaiting() {
        if (waiting_ == 0) return;
        std::array<PropFlowEntry*, kReadAhead> found;
        const std::uint32_t entriesBefore = model_.entries_.count();
        model_.findOrCreateEntries({readAhead_.data(), waiting_}, owner_, found.data());
        made_[owner_] += model_.entries_.count() - entriesBefore;
        for (std::size_t i = 0; i < waiting_; ++i) {
            PropFlowEntry* entry = found[i];
            if (entry->definedInDrafton != 1 || entry->definedInVantrel != 1 ||
                entry->transfer != 1) {
                changed_.push_back(
                    {entry, {entry->definedInDrafton, entry->definedInVantrel, entry->transfer}});
            }
            entry->definedInDrafton = 1;
            entry->definedInVantrel = 1;
            entry->transfer = 1;
        }
        waiting_ = 0;
    }

    // Names read before the first of them is merged: at a million distinct names, 32 let
    // more of the slots arrive in time than 8 or 16 did, and 64 did no better.
    static constexpr std::size_t kReadAhead = 32;

    PropFlowModel& model_;
    std::int32_t owner_ = noSection;
    // The index of the section's list, whose slots readLine fetches ahead. It stays the
    // same object while the merge adds to it.
    const EntryNameIndex* sectionIndex_ = nullptr;
    std::array<HashedName, kReadAhead> readAhead_;
    std::size_t waiting_ = 0;
    std::string partial_;
    // Entries the merge found with other flags, and the flags they had. Each entry is
    // changed at most once, as afterwards its flags are all set.
    std::vector<std::pair<PropFlowEntry*, std::array<std::int32_t, 3>>> changed_;
    // Per owner code, the entries the merge made and appended to the owner's list.
    std::size_t made_[PropertyOwner::Pin + 1] = {};
    // Per owner code, a bit for each reserved name's hash (256 bits, by its low 8).
    std::array<std::uint64_t, 4> reservedHashes_[PropertyOwner::Pin + 1] = {};
};

ImportReport PropFlowModel::importExtractFile(const std::string& path, const BlockReader& read) {
    ExtractMerge merge(*this);
    const FileAccess access =
        read(path, [&](std::string_view block) { merge.merge(block, false); });
    if (access.outcome != FileAccess::Outcome::Readable) {
        merge.undo();
        ImportReport report;
        report.problem = ImportReport::Problem::ExtractFileUnreadable;
        report.file = access.resolvedPath;
        report.reason = access.reason;
        return report;
    }
    merge.finish();
    return std::move(merge.report);
}

ImportReport PropFlowModel::readExtractText(std::string_view text) {
    ExtractMerge merge(*this);
    merge.merge(text, true);
    return std::move(merge.report);
}
