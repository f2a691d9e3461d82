#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "model/entry_walk.h"
#include "model/installation_search.h"
#include "model/piecewise_text.h"
#include "model/prop_flow_model.h"
#include "model/storable_name.h"
#include "platform/framework/files/file_access.h"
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

// Writes the tail of the line of `entry` (its six numbers, each after a "!", then "!"
// and the line break) at `out`, which has room for maxFlowLineTail bytes; answers its
// end.
char* putFlowLineTail(char* out, const PropFlowEntry& entry) {
    const std::int32_t fields[] = {entry.owner,    entry.definedInDrafton, entry.definedInVantrel,
                                   entry.transfer, entry.winningValue,     entry.type};
    const auto isDigitValue = [](std::int32_t field) {
        return static_cast<std::uint32_t>(field) <= 9;
    };
    if (std::all_of(std::begin(fields), std::end(fields), isDigitValue)) {
        // The usual line: fourteen bytes at fixed places, laid down in one copy with the
        // digits then put in.
        static constexpr char usualTail[16] = "!0!0!0!0!0!0!\n";
        std::memcpy(out, usualTail, sizeof usualTail);
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            out[1 + 2 * i] = static_cast<char>('0' + fields[i]);
        }
        return out + sizeof usualTail - 2;
    }
    char* const end = out + maxFlowLineTail;
    for (std::int32_t field : fields) {
        *out++ = '!';
        out = std::to_chars(out, end, field).ptr;
    }
    *out++ = '!';
    *out++ = '\n';
    return out;
}

// Hands the property-flow text of the owner lists of `model` to `sink` (see
// piecewise_text.h): the header, then for every entry its name and its six numbers, each
// ended by "!". An entry whose name a line cannot carry (an empty one among them) has no
// line: it would read back as other entries. Stops when the sink takes no more; answers
// whether every piece was taken.
template <class Sink>
bool putFlowText(const PropFlowModel& model, Sink& sink) {
    if (!sink.write(std::string_view(flowFileHeader, sizeof flowFileHeader - 1))) return false;
    for (const kclList* list :
         {&model.pinEntries, &model.functionEntries, &model.compEntries, &model.netEntries}) {
        const bool taken = visitEntries(*list, [&sink](const PropFlowEntry& entry) {
            if (!isStorableName(entry.name)) return true;
            // The line is made in place: the name is copied once.
            char* line = sink.room(entry.name.copySize() + maxFlowLineTail);
            if (line == nullptr) return false;
            sink.added(putFlowLineTail(entry.name.copyTo(line), entry));
            return true;
        });
        if (!taken) return false;
    }
    return true;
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

// Copies the site default into a project that has no table yet. The directory may be
// there already, and the copy never replaces a file; the read that follows decides.
void copySiteDefault(const std::string& projectDirectory, const std::string& filePath) {
    std::string siteDefault;
    if (findInstallationFile(flowFileName, siteDefault) != 0) return;
    CreateDirectory(projectDirectory + setupDirectoryName);
    if (!CopyFile(siteDefault, filePath, true)) return;
    // The installation's copy may be read-only; the project's own must be writable.
    // Only the copy just made is changed: a file that was there is never touched.
    DWORD attributes = GetFileAttributes(filePath);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        SetFileAttributes(filePath, attributes & ~FILE_ATTRIBUTE_READONLY);
    }
}

}  // namespace

bool PropFlowModel::readFlowLine(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // An empty line holds nothing that a save could lose.
    if (line.empty()) return true;
    std::size_t k = line.find('!');
    // The fields stand at fixed places after the first "!"; a line too short to hold
    // them (one without "!") is skipped.
    if (k == std::string_view::npos || line.size() < k + 8) return false;
    std::string_view name = line.substr(0, k);
    std::int32_t owner = isDigit(line[k + 1]) ? line[k + 1] - '0' : 0;
    // Dropped by rule: the extract control file lists reserved names anyway.
    if (isReserved(name, owner)) return true;

    auto flag = [&](std::size_t offset) {
        char c = line[k + offset];
        return isDigit(c) && c != '0' ? 1 : 0;
    };
    PropFlowEntry* entry = newEntry();
    entry->name = name;
    entry->owner = owner;
    entry->definedInDrafton = flag(3);
    entry->definedInVantrel = flag(5);
    entry->transfer = flag(7);
    (entry->transfer == 1 ? transferEntries : nonTransferEntries).append(entry);
    const bool listed = isOwnerCode(owner);
    if (listed) listForOwner(owner).append(entry);
    // An entry in no owner list, or with a name the writer leaves out, is shown but
    // not saved.
    return listed && isStorableName(name);
}

DamagedLines PropFlowModel::readFlowText(std::string_view text) {
    DamagedLines damaged;
    std::size_t position = 0;
    std::size_t lineNumber = 1;
    bool header = true;
    bool lineDamaged = false;
    while (position < text.size()) {
        const std::string_view piece = nextPiece(text, position);
        // The first piece is the header, skipped unread.
        if (!header && !readFlowLine(piece)) lineDamaged = true;
        header = false;
        if (!piece.empty() && piece.back() != '\n' && position < text.size()) {
            // The line goes on in the next piece: it is too long to come back as it was.
            lineDamaged = true;
            continue;
        }
        if (lineDamaged) damaged.add(lineNumber);
        lineDamaged = false;
        ++lineNumber;
    }
    return damaged;
}

FlowFileLoad PropFlowModel::loadFlowFile(std::string projectDirectory) {
    const std::string filePath = projectDirectory + flowFileName;
    std::string contents;
    FileAccess access = ReadWholeFile(filePath, contents);
    // Only a project without any file gets the site default; a file that is there but
    // cannot be read is left exactly as it is.
    if (access.outcome == FileAccess::Outcome::Missing) {
        copySiteDefault(projectDirectory, filePath);
        access = ReadWholeFile(filePath, contents);
    }
    initReservedNames();

    FlowFileLoad load;
    load.path = access.resolvedPath;
    if (access.outcome != FileAccess::Outcome::Readable) {
        load.outcome = access.outcome == FileAccess::Outcome::Missing
                           ? FlowFileLoad::Outcome::Missing
                           : FlowFileLoad::Outcome::Unreadable;
        load.reason = access.reason;
        std::fputs("Cannot find propflow.txt file\n", stdout);
        std::fflush(stdout);
        return load;
    }
    load.outcome = FlowFileLoad::Outcome::Read;
    load.damaged = readFlowText(contents);
    return load;
}

std::string PropFlowModel::flowFileText() const {
    return wholeText([this](auto& sink) { return putFlowText(*this, sink); });
}

bool PropFlowModel::writeFlowText(SafeFileWriter& file) const {
    // Made straight into the writer's buffer: the whole text is never held at once.
    return file.open() && putFlowText(*this, file);
}

bool PropFlowModel::saveFlowFile(std::string path, SafeFileWriter::WriteFunction write) {
    SafeFileWriter file(std::move(path), std::move(write));
    return writeFlowText(file) && file.commit();
}
