#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/entry_walk.h"
#include "model/piecewise_text.h"
#include "model/prop_flow_model.h"
#include "model/storable_name.h"

namespace {

// The fixed text of zodID.txt, in pieces between the variable parts. Each piece is a
// run of complete lines.
const char header[] =
    "# moxba generated file\n"
    "\n"
    "# zodID.txt : Extract file used to extract properties for\n"
    "#             back annotation using moxtool. Refer to Vantrel extract\n"
    "#             documentation for more details on the syntax of this file\n"
    "#             and the Extract program.\n"
    "\n"
    "#             The lines starting with # are comments.\n"
    "#             The default version of this file extracts the minimum number\n"
    "#             of properties necessary to ba changes to packaging.\n"
    "#             To extract additional properties the user must remove the\n"
    "#             comment character '#' from the appropriate lines. Or\n"
    "#             add a line with the property name to the appropriate section.\n"
    "\n"
    "#             v2mox looks for this file in the current working directory.\n"
    "#             If it is not found there, it looks for it\n"
    "#             in the hierarchy in the following location:\n"
    "#                 <installation dir>/tools/pcb/text/views\n"
    "\n"
    "\n"
    "# Connection view. File: pinView.dat\n"
    "#\n"
    "LOGICAL_PIN\n"
    "# These properties must not be removed, moved or modified.\n"
    "#  vvvvvvvvvvvvvvvvvvv\n";

const char pinTrailer[] =
    "#  ^^^^^^^^^^^^^^^^^^^\n"
    "# Any other PIN properties to be back annotated show up here.\n";

const char functionHeader[] =
    "END\n"
    "\n"
    "# Function properties view. File: funcView.dat\n"
    "# In order to backannotate function properties you must\n"
    "# include FUNC_LOGICAL_PATH.\n"
    "#\n"
    "FUNCTION\n";

const char componentHeader[] =
    "END\n"
    "\n"
    "# Component properties view. File: compView.dat\n"
    "# In order to backannotate component properties you must\n"
    "# include REFDES\n"
    "#\n"
    "COMPONENT\n";

const char componentTrailer[] =
    "#   The following two properties are needed to feedback ppt\n"
    "#   part selections done in Vantrel.\n"
    "#   You may comment them out if you do not use this functionality.\n"
    "COMP_PARENT_PPT\n"
    "COMP_PARENT_PPT_PART\n"
    "COMP_REUSE_ID\n";

const char netHeader[] =
    "END\n"
    "\n"
    "#\n"
    "# Signal properties view. File: netView.dat\n"
    "# In order to backannotate signal properties you must\n"
    "# include NET_NAME\n"
    "#\n"
    "NET\n";

const char fileEnd[] = "END\n";

// The indent of every name line, and the longest owner prefix ("COMP_", "FUNC_").
constexpr std::size_t nameIndent = 3;
constexpr std::size_t longestPrefix = 5;

// Hands `names` to `sink`, each indented on a line of its own.
template <class Sink>
bool putReserved(const std::vector<std::string>& names, Sink& sink) {
    for (const std::string& name : names) {
        if (!sink.write(std::string_view("   ")) || !sink.write(std::string_view(name)) ||
            !sink.write(std::string_view("\n"))) {
            return false;
        }
    }
    return true;
}

// Hands the transferring entries of `list` to `sink`, indented, with the owner's prefix,
// when the property-flow table can hold their names too. An entry without a name would
// give a bare prefix line, which names no property; a control byte would break the line
// or hide in it.
template <class Sink>
bool putTransferring(const kclList& list, std::string_view prefix, Sink& sink) {
    // The indent and the prefix, laid down in one copy of all their room.
    char lineStart[nameIndent + longestPrefix] = "   ";
    std::memcpy(lineStart + nameIndent, prefix.data(), prefix.size());
    const std::size_t lineStartSize = nameIndent + prefix.size();
    return visitEntries(list, [&](const PropFlowEntry& entry) {
        if (entry.transfer == 0 || !isStorableName(entry.name)) return true;
        // The line is made in place: the name is copied once.
        char* line = sink.room(sizeof lineStart + entry.name.copySize() + 1);
        if (line == nullptr) return false;
        std::memcpy(line, lineStart, sizeof lineStart);
        char* end = entry.name.copyTo(line + lineStartSize);
        *end++ = '\n';
        sink.added(end);
        return true;
    });
}

// Hands the text of zodID.txt for `model` to `sink` (see piecewise_text.h); stops when
// the sink takes no more, and answers whether every piece was taken.
template <class Sink>
bool putExtractText(const PropFlowModel& model, Sink& sink) {
    const OwnerNameTables& reserved = model.reservedNames;
    const auto put = [&sink](const char* text) { return sink.write(std::string_view(text)); };
    return put(header) && putReserved(reserved.pin, sink) && put(pinTrailer) &&
           putTransferring(model.pinEntries, "PIN_", sink) && put(functionHeader) &&
           putReserved(reserved.function, sink) &&
           putTransferring(model.functionEntries, "FUNC_", sink) && put(componentHeader) &&
           putReserved(reserved.comp, sink) && putTransferring(model.compEntries, "COMP_", sink) &&
           put(componentTrailer) && put(netHeader) && putReserved(reserved.net, sink) &&
           putTransferring(model.netEntries, "NET_", sink) && put(fileEnd);
}

}  // namespace

std::string PropFlowModel::extractFileText() const {
    return wholeText([this](auto& sink) { return putExtractText(*this, sink); });
}

bool PropFlowModel::writeExtractText(SafeFileWriter& file) const {
    // Made straight into the writer's buffer: the whole text is never held at once.
    return file.open() && putExtractText(*this, file);
}

bool PropFlowModel::writeExtractFile(std::string path, SafeFileWriter::WriteFunction write) {
    SafeFileWriter file(std::move(path), std::move(write));
    return writeExtractText(file) && file.commit();
}
