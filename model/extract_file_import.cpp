#include <algorithm>
#include <string>
#include <string_view>

#include "model/prop_flow_model.h"
#include "platform/framework/files/file.h"

namespace {

// Pieces are read as a 100-byte line buffer would take them: at most 99 bytes, line
// break included. The rest of a longer line is a line of its own.
constexpr std::size_t pieceLimit = 99;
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

std::string_view nextPiece(std::string_view text, std::size_t& position) {
    const std::size_t limit = std::min(text.size(), position + pieceLimit);
    std::size_t end = position;
    while (end < limit && text[end] != '\n') ++end;
    if (end < limit) ++end;  // the line break belongs to the piece
    const std::string_view piece = text.substr(position, end - position);
    position = end;
    return piece;
}

bool isTrailingWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first word of a piece: from the first character that is not a blank up to the
// next blank, without trailing white space. Empty for a comment, a blank line or an
// indented comment. Tabs are not blanks here, so "\tX" reads as the token "\tX".
std::string_view firstToken(std::string_view piece) {
    if (piece.empty() || piece.front() == '#') return {};
    const std::size_t start = piece.find_first_not_of(' ');
    if (start == std::string_view::npos || piece[start] == '\n' || piece[start] == '#') return {};
    std::string_view token = piece.substr(start);
    token = token.substr(0, token.find(' '));
    while (!token.empty() && isTrailingWhiteSpace(token.back())) token.remove_suffix(1);
    return token;
}

}  // namespace

bool PropFlowModel::importExtractFile(const std::string& path) {
    CFile file;
    std::string contents;
    if (!file.Open(path, CFile::modeRead | CFile::typeText) || !file.ReadAll(contents)) {
        return false;
    }
    file.Close();
    readExtractText(contents);
    return true;
}

void PropFlowModel::readExtractText(std::string_view text) {
    std::int32_t owner = noSection;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::string_view token = firstToken(nextPiece(text, position));
        // An empty token (a tab followed by white space) names nothing. A longer token
        // would have to be cut, and a cut name is another property, so it is left out.
        if (token.empty() || token.size() > tokenLimit) continue;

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

        std::string name(token);
        stripOwnerPrefix(name, owner);
        // A bare prefix ("PIN_") leaves no name; it would find the blank row's entry.
        if (name.empty()) continue;
        PropFlowEntry* entry = findEntry(name, owner);
        if (entry == nullptr) entry = createEntry(name, owner);
        entry->definedInDrafton = 1;
        entry->definedInVantrel = 1;
        entry->transfer = 1;
    }
}
