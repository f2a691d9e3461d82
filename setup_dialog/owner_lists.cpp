/*
 * Translates between owner codes, the model's four owner lists, the words for the codes and the
 * number texts of grid cells. Codes outside 1 to 4 yield null or an empty word, and text without a
 * usable number yields 0, which is itself no owner code.
 */
#include "setup_dialog/owner_lists.h"

#include <charconv>

kclList* ownerList(PropFlowModel& model, std::int32_t owner) {
    switch (owner) {
        case PropertyOwner::Comp:
            return &model.compEntries;
        case PropertyOwner::Function:
            return &model.functionEntries;
        case PropertyOwner::Net:
            return &model.netEntries;
        case PropertyOwner::Pin:
            return &model.pinEntries;
        default:
            return nullptr;
    }
}

PropFlowEntry* findListedEntry(const PropFlowModel& model, std::string_view name,
                               std::int32_t owner) {
    if (owner < PropertyOwner::Comp || owner > PropertyOwner::Pin) return nullptr;
    return model.findEntry(name, owner);
}

std::int32_t cellNumber(std::string_view text) {
    // from_chars takes a minus but no plus, so "+3" must lose its sign to give 3.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    static_cast<void>(end);
    // Text after the digits is ignored, so "2x" gives 2; a number too large for 32 bits gives 0.
    return error == std::errc() ? number : 0;
}

std::string_view ownerWord(std::int32_t owner) {
    switch (owner) {
        case PropertyOwner::Comp:
            return "Comp";
        case PropertyOwner::Function:
            return "Function";
        case PropertyOwner::Net:
            return "Net";
        case PropertyOwner::Pin:
            return "Pin";
        default:
            return {};
    }
}
