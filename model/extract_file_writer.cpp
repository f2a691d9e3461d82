#include <cstring>
#include <string>
#include <utility>
#include <vector>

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

std::size_t namesSize(const std::vector<std::string>& names) {
    std::size_t size = 0;
    for (const std::string& name : names) size += nameIndent + name.size() + 1;
    return size;
}

std::size_t transferringSize(const kclList& list) {
    std::size_t size = 0;
    // Only transferring entries are written; the name check is left to the writer, so a
    // name it leaves out only makes the room a little larger.
    for (kclObject* object : list) {
        const PropFlowEntry& entry = *asEntry(object);
        if (entry.transfer != 0) size += nameIndent + longestPrefix + entry.name.size() + 1;
    }
    return size;
}

void appendReserved(std::string& text, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        text += "   ";
        text += name;
        text += '\n';
    }
}

// Transferring entries of `list`, with the owner's prefix, when the property-flow table
// can hold their names too. An entry without a name would give a bare prefix line, which
// names no property; a control byte would break the line or hide in it.
void appendTransferring(std::string& text, const kclList& list, const char* prefix) {
    for (kclObject* object : list) {
        const PropFlowEntry& entry = *asEntry(object);
        if (entry.transfer == 0 || !isStorableName(entry.name)) continue;
        text.append("   ", nameIndent).append(prefix).append(entry.name) += '\n';
    }
}

}  // namespace

std::string PropFlowModel::extractFileText() const {
    const char* const fixedParts[] = {header,           pinTrailer, functionHeader, componentHeader,
                                      componentTrailer, netHeader,  fileEnd};
    // One pass to size the text, so that a large table is built without regrowing it.
    std::size_t size = 0;
    for (const char* part : fixedParts) size += std::strlen(part);
    for (const std::vector<std::string>* names :
         {&reservedNames.pin, &reservedNames.function, &reservedNames.comp, &reservedNames.net}) {
        size += namesSize(*names);
    }
    for (const kclList* list : {&pinEntries, &functionEntries, &compEntries, &netEntries}) {
        size += transferringSize(*list);
    }

    std::string text;
    text.reserve(size);
    text += header;
    appendReserved(text, reservedNames.pin);
    text += pinTrailer;
    appendTransferring(text, pinEntries, "PIN_");
    text += functionHeader;
    appendReserved(text, reservedNames.function);
    appendTransferring(text, functionEntries, "FUNC_");
    text += componentHeader;
    appendReserved(text, reservedNames.comp);
    appendTransferring(text, compEntries, "COMP_");
    text += componentTrailer;
    text += netHeader;
    appendReserved(text, reservedNames.net);
    appendTransferring(text, netEntries, "NET_");
    text += fileEnd;
    return text;
}

bool PropFlowModel::writeExtractFile(std::string path, SafeFileWriter::WriteFunction write) {
    return writeWholeFile(std::move(path), extractFileText(), std::move(write));
}
