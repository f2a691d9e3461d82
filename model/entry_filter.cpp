#include "model/entry_filter.h"

#include "platform/framework/text.h"

int ownerFilterCode(std::string_view text) {
    if (text == "All") return filterAny;
    if (text == "Comp") return PropertyOwner::Comp;
    if (text == "Function") return PropertyOwner::Function;
    if (text == "Net") return PropertyOwner::Net;
    if (text == "Pin") return PropertyOwner::Pin;
    return filterNone;
}

int transferFilterCode(std::string_view text) {
    if (text == "All") return filterAny;
    if (text == "Transfer") return 1;
    if (text == "Non-Transfer") return 0;
    return filterNone;
}

std::string nameFilterWildcard(std::string_view text) { return ToUpperAscii(text) + "*"; }
