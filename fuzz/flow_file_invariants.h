#pragma once

#include <cstddef>
#include <string>

#include "fuzz/model_tables.h"
#include "model/prop_flow_model.h"

// What any model read from property-flow text must satisfy, whatever the bytes were.
// Answers the first broken rule, or "" when all hold.
inline std::string flowModelProblem(const PropFlowModel& model, std::size_t textSize) {
    std::size_t loaded = model.transferEntries.count() + model.nonTransferEntries.count();
    // Each entry needs at least eight bytes of its own line.
    if (loaded * 8 > textSize) return "more entries than the text can hold";
    for (const kclList* list : {&model.transferEntries, &model.nonTransferEntries}) {
        for (kclObject* object : *list) {
            const PropFlowEntry& e = *asEntry(object);
            bool flagsAreBooleans = (e.definedInDrafton | e.definedInVantrel | e.transfer) <= 1 &&
                                    e.definedInDrafton >= 0 && e.definedInVantrel >= 0 &&
                                    e.transfer >= 0;
            if (!flagsAreBooleans) return "a flag other than 0 or 1";
            if (e.transfer != (list == &model.transferEntries ? 1 : 0)) return "wrong load list";
            if (e.owner < 0 || e.owner > 9) return "an owner that is not one digit";
            if (e.winningValue != 0 || e.type != 0) return "a column that is never read";
            if (e.name.find('!') != std::string::npos || e.name.find('\n') != std::string::npos) {
                return "a name holding a separator or line break";
            }
            if (model.isReserved(e.name, e.owner)) return "a reserved name loaded";
        }
    }
    std::int32_t owner = 0;
    for (const kclList* list :
         {&model.compEntries, &model.functionEntries, &model.netEntries, &model.pinEntries}) {
        ++owner;
        for (kclObject* object : *list) {
            if (asEntry(object)->owner != owner) return "an entry in another owner's list";
        }
        loaded -= list->count();
    }
    if (loaded > model.transferEntries.count() + model.nonTransferEntries.count()) {
        return "more listed entries than loaded";
    }
    return "";
}

// What a table read from any property-flow text must give back when its own files are
// read again: its property-flow file holds the same entries of the owner lists (but those
// without a name, which are not written, and those too long for the reader's first
// 1023-byte piece of their line) and reads back into the same file; its zodID.txt, imported into an
// empty table, names every transferring entry whose name the import can take back,
// first spelling of each name and in list order. Answers the first broken rule, or "".
inline std::string flowRoundTripProblem(const PropFlowModel& model) {
    // A written line is the name and "!O!D!V!T!0!0!\n"; the reader's first piece of it
    // must hold the name and the four fields it reads.
    constexpr std::size_t fieldsRead = 8;
    constexpr std::size_t pieceLimit = 1023;
    auto written = [](const PropFlowEntry& e) {
        return !e.name.empty() && e.name.size() + fieldsRead <= pieceLimit;
    };
    const std::string text = model.flowFileText();
    PropFlowModel reread;
    reread.initReservedNames();
    reread.readFlowText(text);
    if (fuzz_model::ownerListsText(reread) != fuzz_model::ownerListsText(model, written)) {
        return "the property-flow file reads back into other entries";
    }
    if (reread.flowFileText() != text &&
        fuzz_model::ownerListsText(model) == fuzz_model::ownerListsText(model, written)) {
        return "the property-flow file written again differs";
    }

    PropFlowModel imported;
    imported.initReservedNames();
    imported.readExtractText(model.extractFileText());
    // The import reads a token up to a blank, without trailing white space, of at most
    // 49 characters with its prefix, and skips a token reserved for its section.
    static const char* const prefixes[] = {"", "COMP_", "FUNC_", "NET_", "PIN_"};
    bool everyNameComesBack = true;
    auto comesBack = [&](const PropFlowEntry& e) {
        if (e.transfer == 0 || e.name.empty() || e.owner < 1 || e.owner > 4) return false;
        const std::string token = prefixes[e.owner] + e.name;
        const char last = token.back();
        const bool takes = token.size() <= 49 && token.find(' ') == std::string::npos &&
                           last != '\t' && last != '\r' && !model.isReserved(token, e.owner);
        everyNameComesBack = everyNameComesBack && takes;
        return takes;
    };
    // The first spelling of each name per owner, ASCII case ignored, in list order.
    PropFlowModel expected;
    for (const kclList* list : fuzz_model::ownerLists(model)) {
        for (kclObject* object : *list) {
            const PropFlowEntry& e = *asEntry(object);
            if (!comesBack(e) || expected.findEntry(e.name, e.owner) != nullptr) continue;
            PropFlowEntry* copy = expected.createEntry(e.name, e.owner);
            copy->definedInDrafton = copy->definedInVantrel = copy->transfer = 1;
        }
    }
    // A name cut at a blank imports as another name, which may take a spelling first:
    // then every name that comes back must still be there.
    if (everyNameComesBack) {
        if (fuzz_model::ownerListsText(imported) != fuzz_model::ownerListsText(expected)) {
            return "zodID.txt imports back other transferring names";
        }
        return "";
    }
    for (const kclList* list : fuzz_model::ownerLists(expected)) {
        for (kclObject* object : *list) {
            const PropFlowEntry& e = *asEntry(object);
            if (imported.findEntry(e.name, e.owner) == nullptr) {
                return "a transferring name is lost through zodID.txt";
            }
        }
    }
    return "";
}
