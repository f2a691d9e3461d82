#include "model/prop_flow_model.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "model/ascii_case.h"

std::vector<std::string>* OwnerNameTables::forOwner(std::int32_t owner) {
    return const_cast<std::vector<std::string>*>(std::as_const(*this).forOwner(owner));
}

const std::vector<std::string>* OwnerNameTables::forOwner(std::int32_t owner) const {
    switch (owner) {
        case PropertyOwner::Pin:
            return &pin;
        case PropertyOwner::Function:
            return &function;
        case PropertyOwner::Comp:
            return &comp;
        case PropertyOwner::Net:
            return &net;
        default:
            return nullptr;
    }
}

PropFlowModel::PropFlowModel(kclPool* pool) : pool_(pool) {}

PropFlowModel::~PropFlowModel() = default;

void PropFlowModel::initReservedNames() {
    // The properties that the extract control file always lists, so they are never rows.
    const char* const pinNames[] = {
        "NET_NAME",         "REFDES",        "PIN_NUMBER",          "FUNC_LOGICAL_PATH",
        "COMP_DEVICE_TYPE", "FUNC_SCH_SIZE", "FUNC_HAS_FIXED_SIZE", "FUNC_DES"};
    const char* const compNames[] = {"REFDES", "COMP_PARENT_PPT", "COMP_PARENT_PPT_PART",
                                     "COMP_REUSE_ID"};
    const char* const functionNames[] = {"FUNC_LOGICAL_PATH",
                                         "COMP_DEVICE_TYPE",
                                         "REFDES",
                                         "FUNC_PRIM_FILE",
                                         "COMP_PARENT_PPT",
                                         "COMP_PARENT_PPT_PART",
                                         "COMP_PARENT_PART_TYPE",
                                         "FUNC_SCH_SIZE",
                                         "FUNC_HAS_FIXED_SIZE",
                                         "FUNC_DES",
                                         "FUNC_GROUP",
                                         "FUNC_ROOM"};
    const char* const netNames[] = {"NET_NAME", "NET_LOGICAL_PATH"};
    reservedNames.pin.insert(reservedNames.pin.end(), std::begin(pinNames), std::end(pinNames));
    reservedNames.comp.insert(reservedNames.comp.end(), std::begin(compNames), std::end(compNames));
    reservedNames.function.insert(reservedNames.function.end(), std::begin(functionNames),
                                  std::end(functionNames));
    reservedNames.net.insert(reservedNames.net.end(), std::begin(netNames), std::end(netNames));
}

bool PropFlowModel::isReserved(std::string_view name, std::int32_t owner) const {
    const std::vector<std::string>* names = reservedNames.forOwner(owner);
    if (names == nullptr) return false;
    for (const std::string& reserved : *names) {
        if (equalsIgnoringAsciiCase(name, reserved)) return true;
    }
    return false;
}

kclList& PropFlowModel::listForOwner(std::int32_t owner) {
    return const_cast<kclList&>(std::as_const(*this).listForOwner(owner));
}

const kclList& PropFlowModel::listForOwner(std::int32_t owner) const {
    switch (owner) {
        case PropertyOwner::Pin:
            return pinEntries;
        case PropertyOwner::Function:
            return functionEntries;
        case PropertyOwner::Comp:
            return compEntries;
        default:
            return netEntries;
    }
}

PropFlowEntry* PropFlowModel::findEntry(std::string_view name, std::int32_t owner) const {
    const kclList& list = listForOwner(owner);
    if (list.isEmpty()) return nullptr;
    kclIterPtr walk(list.iterator());
    for (; !walk->atEnd(); walk->next()) {
        PropFlowEntry* entry = asEntry(walk->current());
        if (equalsIgnoringAsciiCase(entry->name, name)) return entry;
    }
    return nullptr;
}

PropFlowEntry* PropFlowModel::newEntry() {
    ownedEntries_.push_back(std::make_unique<PropFlowEntry>());
    return ownedEntries_.back().get();
}

PropFlowEntry* PropFlowModel::createEntry(std::string_view name, std::int32_t owner) {
    PropFlowEntry* entry = newEntry();
    entry->name = name;
    bool known = owner >= PropertyOwner::Comp && owner <= PropertyOwner::Pin;
    entry->owner = known ? owner : PropertyOwner::Net;
    listForOwner(entry->owner).append(entry);
    return entry;
}

void PropFlowModel::stripOwnerPrefix(std::string& name, std::int32_t owner) {
    const char* prefix = ownerPrefix(owner);
    if (prefix == nullptr) return;
    std::size_t length = std::strlen(prefix);
    if (name.compare(0, length, prefix) == 0) name.erase(0, length);
}

std::string PropFlowModel::joinPath(std::string_view directory, std::string_view file) {
    std::string path(directory);
    path += '/';
    path += file;
    return path;
}
