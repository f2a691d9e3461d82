#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "model/installation_search.h"
#include "model/prop_flow_model.h"
#include "platform/framework/files/file.h"
#include "platform/framework/files/file_operations.h"

namespace {

// Lines are read in pieces of at most this many bytes less one, line break included,
// and each piece is read as a line of its own.
constexpr std::size_t lineBufferSize = 1024;

const char flowFileHeader[] = "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n";

// Where the project keeps its table, relative to the project directory.
const char flowFileName[] = "tqxsetup/propflow.txt";
const char setupDirectoryName[] = "tqxsetup";

// The most a line holds after its name: six 32-bit numbers, each after a "!", then
// the last "!" and the line break.
constexpr std::size_t maxFlowLineTail = 6 * (1 + 11) + 2;

// Appends the line of `entry`: its name and its six numbers, each ended by "!". An
// entry without a name has no line.
void appendFlowLine(std::string& text, const PropFlowEntry& entry) {
    if (entry.name.empty()) return;
    text += entry.name;
    for (std::int32_t field : {entry.owner, entry.definedInDrafton, entry.definedInVantrel,
                               entry.transfer, entry.winningValue, entry.type}) {
        char digits[12];
        const auto result = std::to_chars(std::begin(digits), std::end(digits), field);
        text += '!';
        text.append(digits, result.ptr);
    }
    text += "!\n";
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The next piece of `text` from `position`: up to and including the next line break,
// but never more than lineBufferSize - 1 bytes.
std::string_view nextPiece(std::string_view text, std::size_t& position) {
    std::size_t limit = std::min(text.size(), position + lineBufferSize - 1);
    std::size_t end = position;
    while (end < limit && text[end] != '\n') ++end;
    if (end < limit) ++end;  // the line break belongs to the piece
    std::string_view piece = text.substr(position, end - position);
    position = end;
    return piece;
}

// Copies the site default into a project that has no table yet. Every step may fail
// (the directory may be there already, the copy never replaces a file); the open that
// follows decides.
void copySiteDefault(const std::string& projectDirectory, const std::string& filePath) {
    std::string siteDefault;
    if (findInstallationFile(flowFileName, siteDefault) != 0) return;
    CreateDirectory(projectDirectory + setupDirectoryName);
    CopyFile(siteDefault, filePath, true);
    // The installation's copy may be read-only; the project's own must be writable.
    DWORD attributes = GetFileAttributes(filePath);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        SetFileAttributes(filePath, attributes & ~FILE_ATTRIBUTE_READONLY);
    }
}

}  // namespace

void PropFlowModel::readFlowLine(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t k = line.find('!');
    // The fields stand at fixed places after the first "!"; a line too short to hold
    // them (a blank line, one without "!") is skipped.
    if (k == std::string_view::npos || line.size() < k + 8) return;
    std::string_view name = line.substr(0, k);
    std::int32_t owner = isDigit(line[k + 1]) ? line[k + 1] - '0' : 0;
    if (isReserved(name, owner)) return;

    auto flag = [&](std::size_t offset) {
        char c = line[k + offset];
        return isDigit(c) && c != '0' ? 1 : 0;
    };
    auto* entry = new (pool_) PropFlowEntry;
    ownedEntries_.emplace_back(entry);
    entry->name = name;
    entry->owner = owner;
    entry->definedInDrafton = flag(3);
    entry->definedInVantrel = flag(5);
    entry->transfer = flag(7);
    (entry->transfer == 1 ? transferEntries : nonTransferEntries).append(entry);
    if (owner >= PropertyOwner::Comp && owner <= PropertyOwner::Pin) {
        listForOwner(owner).append(entry);
    }
}

void PropFlowModel::readFlowText(std::string_view text) {
    std::size_t position = 0;
    nextPiece(text, position);  // the header
    while (position < text.size()) readFlowLine(nextPiece(text, position));
}

bool PropFlowModel::loadFlowFile(std::string projectDirectory) {
    std::string filePath = projectDirectory + flowFileName;
    if (!fileExists(filePath)) copySiteDefault(projectDirectory, filePath);
    initReservedNames();

    CFile file;
    std::string contents;
    if (!file.Open(filePath, CFile::modeRead | CFile::typeText) || !file.ReadAll(contents)) {
        std::fputs("Cannot find propflow.txt file\n", stdout);
        std::fflush(stdout);
        return false;
    }
    readFlowText(contents);
    return true;
}

std::string PropFlowModel::flowFileText() const {
    const kclList* const lists[] = {&pinEntries, &functionEntries, &compEntries, &netEntries};
    // One pass to size the text, so that a large table is built without regrowing it.
    std::size_t size = sizeof flowFileHeader - 1;
    for (const kclList* list : lists) {
        for (kclObject* object : *list) size += asEntry(object)->name.size() + maxFlowLineTail;
    }
    std::string text;
    text.reserve(size);
    text += flowFileHeader;
    for (const kclList* list : lists) {
        for (kclObject* object : *list) appendFlowLine(text, *asEntry(object));
    }
    return text;
}

bool PropFlowModel::saveFlowFile(std::string path, SafeFileWriter::WriteFunction write) {
    return writeWholeFile(std::move(path), flowFileText(), std::move(write));
}

bool PropFlowModel::writeWholeFile(std::string path, std::string_view text,
                                   SafeFileWriter::WriteFunction write) {
    SafeFileWriter file(std::move(path), std::move(write));
    return file.open() && file.write(text) && file.commit();
}
