#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "fuzz/model_tables.h"
#include "model/prop_flow_model.h"
#include "model/storable_name.h"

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
            if (e.name.view().find_first_of("!\n") != std::string_view::npos) {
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
// whose names the writers leave out) and reads back into the same file; its zodID.txt, imported
// into an empty table, names every transferring entry whose name the import can take back, first
// spelling of each name and in list order. Answers the first broken rule, or "".
inline std::string flowRoundTripProblem(const PropFlowModel& model) {
    auto written = [](const PropFlowEntry& e) { return isStorableName(e.name); };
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
    // The writer leaves out names that the table cannot hold; the import reads a token up
    // to a blank, of at most 49 characters with its prefix, and skips a token reserved
    // for its section.
    static const char* const prefixes[] = {"", "COMP_", "FUNC_", "NET_", "PIN_"};
    bool everyNameComesBack = true;
    auto comesBack = [&](const PropFlowEntry& e) {
        if (e.transfer == 0 || e.name.empty() || e.owner < 1 || e.owner > 4) return false;
        if (!isStorableName(e.name)) return false;
        const std::string token = prefixes[e.owner] + e.name.str();
        const bool takes = token.size() <= 49 && token.find(' ') == std::string::npos &&
                           !model.isReserved(token, e.owner);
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

// What the damaged-line report of `text` must satisfy, and that the table written from
// `model` reads back whole: no line of it damaged, the same number of listed entries.
// Answers the first broken rule, or "" when all hold.
inline std::string flowReportProblem(const PropFlowModel& model, std::string_view text,
                                     const DamagedLines& damaged) {
    const std::size_t lines =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (damaged.count() > lines) return "more damaged lines than lines";
    if (damaged.first().size() > DamagedLines::kShownLines) return "too many line numbers kept";
    for (std::size_t i = 0; i < damaged.first().size(); ++i) {
        if (damaged.first()[i] < 1 || damaged.first()[i] > lines)
            return "a line number outside the text";
        if (i > 0 && damaged.first()[i] <= damaged.first()[i - 1])
            return "line numbers out of order";
    }
    PropFlowModel again;
    again.initReservedNames();
    if (again.readFlowText(again.flowFileText()).count() != 0)
        return "the empty table reads back damaged";
    const std::string written = model.flowFileText();
    if (again.readFlowText(written).count() != 0) return "a written line reads back damaged";
    std::size_t listed = 0, relisted = 0;
    for (const kclList* list :
         {&model.pinEntries, &model.functionEntries, &model.compEntries, &model.netEntries}) {
        for (kclObject* object : *list) listed += isStorableName(asEntry(object)->name) ? 1 : 0;
    }
    for (const kclList* list :
         {&again.pinEntries, &again.functionEntries, &again.compEntries, &again.netEntries}) {
        relisted += list->count();
    }
    if (listed != relisted) return "the written table reads back other entries";
    return "";
}
