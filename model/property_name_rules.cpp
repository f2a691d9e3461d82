/*
 * Takes a typed property name to the form the table keeps and decides whether an entry may bear
 * it. checkPropertyNameForm looks at the text alone and gives back a normalised, perhaps shortened
 * name; checkNameInTable then holds that name against the model's reserved names and the owner's
 * list. Both answer with a NameRefusal, which nameRefusalMessage turns into text. No state is kept
 * between calls.
 */
#include "model/property_name_rules.h"

#include "model/owner_lists.h"
#include "platform/framework/text.h"

namespace {

std::string quoted(std::string_view text) {
    std::string result = "\"";
    result += text;
    result += '"';
    return result;
}

}  // namespace

std::string normalisePropertyName(std::string_view typed) { return ToUpperAscii(TrimText(typed)); }

bool isValidPropertyName(std::string_view name) {
    if (name.empty()) return false;
    const char first = name.front();
    const bool startsWithLetter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    return startsWithLetter && name.find_first_not_of(propertyNameCharacters) == name.npos;
}

std::string nameRefusalMessage(NameRefusal refusal, std::string_view name) {
    switch (refusal) {
        case NameRefusal::None:
            return {};
        case NameRefusal::Blank:
            return "Blank property names not allowed";
        case NameRefusal::IllegalCharacters:
            return "Illegal characters found in property name " + quoted(name) +
                   "\nProperty names should begin with letter and include\n"
                   "only letters,digits and underscore. This property is not added.";
        case NameRefusal::Reserved:
            return "Ignoring reserved Property.";
        case NameRefusal::Duplicate:
            return "Ignoring duplicate property";
    }
    return {};
}

PropertyNameForm checkPropertyNameForm(std::string_view typed) {
    PropertyNameForm form;
    form.name = normalisePropertyName(typed);
    // Trimming comes first, so a name of blanks alone ends here. Characters are checked before
    // length: a 40-character name with "-" in place 35 is refused, although the cut would have
    // dropped the "-".
    if (form.name.empty()) {
        form.refusal = NameRefusal::Blank;
    } else if (!isValidPropertyName(form.name)) {
        form.refusal = NameRefusal::IllegalCharacters;
    } else if (form.name.size() > maxPropertyNameLength) {
        // Kept apart from form.name because the warning quotes both the full and the cut name.
        const std::string truncated = form.name.substr(0, maxPropertyNameLength);
        form.truncationWarning = "Property names should not exceed 32 characters.\nTruncating " +
                                 quoted(form.name) + " to.\n" + quoted(truncated);
        form.name = truncated;
    }
    return form;
}

NameRefusal checkNameInTable(const PropFlowModel& model, std::string_view name, std::int32_t owner,
                             bool renamesEntry) {
    // A name that is both reserved and listed is reported as Reserved.
    if (model.isReserved(name, owner)) return NameRefusal::Reserved;
    if (renamesEntry && findListedEntry(model, name, owner) != nullptr) {
        return NameRefusal::Duplicate;
    }
    return NameRefusal::None;
}

// Given the entry's present owner, this finds the entry itself and answers Duplicate.
NameRefusal checkOwnerMove(const PropFlowModel& model, std::string_view name,
                           std::int32_t newOwner) {
    // A name reserved for the new owner would be saved as a line that the next load
    // drops (NET_NAME moved to a Pin or Net, REFDES to a Comp).
    return checkNameInTable(model, name, newOwner, true);
}
