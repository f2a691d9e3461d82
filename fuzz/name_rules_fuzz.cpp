// The name rules of typed property names, fed an owner byte, a flags byte, the typed
// text, then after a zero byte the names already in that owner's list (one per line).
// Checks that the form rules and the table rules give the answers they promise with their
// messages, and that an accepted name survives both files of the table.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/prop_flow_model.h"
#include "model/property_name_rules.h"
#include "model/storable_name.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // Gives owners 1 to 4, which also index the prefixes below: byte 6 gives 6 % 4 + 1 = 3, the
    // "NET_" owner.
    const std::int32_t owner = data[0] % 4 + 1;
    const bool renamesEntry = (data[1] & 1) != 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = input.find('\0');
    // Without a zero byte, split is npos, so the whole input is the typed name and the table text
    // stays empty.
    const std::string_view typed = input.substr(0, split);
    const std::string_view table =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    const std::string normal = normalisePropertyName(typed);
    if (normalisePropertyName(normal) != normal) fail("normalising twice changes the name");
    if (!normal.empty() && (isBlank(normal.front()) || isBlank(normal.back()))) {
        fail("a blank left at an end");
    }
    for (char c : normal) {
        // Only ASCII letters are tested; other bytes pass through unjudged.
        if (c >= 'a' && c <= 'z') fail("a lower-case letter left");
    }

    const PropertyNameForm form = checkPropertyNameForm(typed);
    const bool valid = isValidPropertyName(normal);
    // Only a valid name is expected to be cut. A name with illegal characters must come back at
    // its full length, however long it is.
    const bool cut = valid && normal.size() > maxPropertyNameLength;
    if (form.name != (cut ? normal.substr(0, maxPropertyNameLength) : normal)) {
        fail("the checked name is not the normalised one");
    }
    // The two sides must differ: a warning exactly when the name was cut.
    if (form.truncationWarning.empty() == cut) fail("a cut without its warning");
    // Blank is tested first, so an empty name is refused as blank whatever isValidPropertyName
    // says of it.
    const NameRefusal expectedForm = normal.empty() ? NameRefusal::Blank
                                     : !valid       ? NameRefusal::IllegalCharacters
                                                    : NameRefusal::None;
    if (form.refusal != expectedForm) fail("the form refusal is wrong");
    if (nameRefusalMessage(form.refusal, form.name).empty() !=
        (form.refusal == NameRefusal::None)) {
        fail("a refusal without its message");
    }
    // From here on form.name is a non-empty, accepted name, possibly a shortened one, so the
    // checks below use it and not normal.
    if (form.refusal != NameRefusal::None) return 0;
    if (!isValidPropertyName(form.name) || !isStorableName(form.name)) {
        fail("an accepted name the table cannot hold");
    }

    PropFlowModel model;
    model.initReservedNames();
    std::size_t start = 0;
    // The <= lets the empty line after a final line break count, so empty table text still hands
    // over one empty name. With "A\nB" the names are "A" and "B", then start is 4, past the size
    // of 3. Names go in as they stand, not normalised.
    while (start <= table.size()) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos) end = table.size();
        model.createEntry(table.substr(start, end - start), owner);
        start = end + 1;
    }
    const bool reserved = model.isReserved(form.name, owner);
    const bool present = model.findEntry(form.name, owner) != nullptr;
    const NameRefusal inTable = checkNameInTable(model, form.name, owner, renamesEntry);
    // Reserved wins over duplicate. A name already in the list is refused only when renaming;
    // otherwise the answer is None even though the entry exists.
    const NameRefusal expectedTable = reserved                  ? NameRefusal::Reserved
                                      : renamesEntry && present ? NameRefusal::Duplicate
                                                                : NameRefusal::None;
    if (inTable != expectedTable) fail("the table refusal is wrong");
    // A move to another owner has no such exception: a name present there is refused whatever
    // renamesEntry says.
    const NameRefusal move = checkOwnerMove(model, form.name, owner);
    if (move != (reserved  ? NameRefusal::Reserved
                 : present ? NameRefusal::Duplicate
                           : NameRefusal::None)) {
        fail("the owner move refusal is wrong");
    }
    // A present name stops here too, since the entry found may be spelled in another case and
    // would fail the exact name comparison below.
    if (inTable != NameRefusal::None || present) return 0;

    // Accepted: the entry comes back from the property-flow file, and from zodID.txt
    // unless its prefixed name is itself reserved.
    PropFlowEntry* entry = model.createEntry(form.name, owner);
    // The transfer flag has to be 1, because zodID.txt names only transferring entries.
    entry->definedInDrafton = entry->definedInVantrel = entry->transfer = 1;
    PropFlowModel reread;
    reread.initReservedNames();
    reread.readFlowText(model.flowFileText());
    const PropFlowEntry* back = reread.findEntry(form.name, owner);
    if (back == nullptr || back->name != form.name || back->transfer != 1) {
        fail("an accepted name does not come back from the property-flow file");
    }
    static const char* const prefixes[] = {"", "COMP_", "FUNC_", "NET_", "PIN_"};
    PropFlowModel imported;
    imported.initReservedNames();
    imported.readExtractText(model.extractFileText());
    // For owner 4 and the name "PN" the token tested is "PIN_PN".
    const bool tokenReserved = model.isReserved(prefixes[owner] + form.name, owner);
    // Found and reserved must be opposites, so this fails both when a free token is lost and when
    // a reserved one is imported.
    if ((imported.findEntry(form.name, owner) != nullptr) == tokenReserved) {
        fail("an accepted name does not come back from zodID.txt");
    }
    return 0;
}
