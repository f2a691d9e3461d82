#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/prop_flow_model.h"

// The rules a property name typed by a user passes before it names an entry, and the
// messages that tell why one is refused. The dialog's Name and Owner cells and the
// command line apply them alike.

// The characters a property name may hold.
inline constexpr std::string_view propertyNameCharacters =
    "abcdefghijklmnopqrstuvwxyz_1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Longer names are cut to this many characters.
inline constexpr std::size_t maxPropertyNameLength = 32;

// A typed name as the table keeps it: without leading and trailing blanks, upper-cased.
std::string normalisePropertyName(std::string_view typed);

// True when every character of `name` is in propertyNameCharacters and the first is an
// ASCII letter. Callers pass no empty name.
bool isValidPropertyName(std::string_view name);

// Why a name was refused; None when it was not.
enum class NameRefusal { None, Blank, IllegalCharacters, Reserved, Duplicate };

// The message that reports `refusal` of the normalised name `name`; empty for None.
std::string nameRefusalMessage(NameRefusal refusal, std::string_view name);

// The form of a typed name: the normalised name, cut to maxPropertyNameLength (the cut
// is reported, not refused), and whether it is blank or holds other characters.
struct PropertyNameForm {
    std::string name;                         // normalised, and cut when it was too long
    std::string truncationWarning;            // the too-long message; empty when nothing was cut
    NameRefusal refusal = NameRefusal::None;  // None, Blank or IllegalCharacters
};
PropertyNameForm checkPropertyNameForm(std::string_view typed);

// Whether the table takes `name` (already through checkPropertyNameForm) for an entry of
// `owner`: Reserved when the name is reserved for the owner, Duplicate when
// `renamesEntry` and the owner's list already has an entry of that name (ASCII case
// ignored, so an entry cannot take the upper-case form of its own name either).
NameRefusal checkNameInTable(const PropFlowModel& model, std::string_view name, std::int32_t owner,
                             bool renamesEntry);

// Whether an entry named `name` may move to `newOwner`: Reserved when the name is
// reserved for that owner, Duplicate when that owner's list already has an entry of the
// name.
NameRefusal checkOwnerMove(const PropFlowModel& model, std::string_view name,
                           std::int32_t newOwner);
