/*
 * Keeps the entries in one list per owner, with a name index beside each list to answer lookups. A
 * method that changes a list first fetches the index, which is rebuilt if the list's change count
 * has moved, then changes list and index together and records the new count. Entries come from the
 * model's store, so taking one off a list leaves it valid for listing again.
 */
#include "model/prop_flow_model.h"

#include <iterator>
#include <utility>

#include "model/ascii_case.h"

std::vector<std::string>* OwnerNameTables::forOwner(std::int32_t owner) {
    // Casting const away is sound because this overload runs only on a non-const object.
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

PropFlowModel::PropFlowModel() = default;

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

// Each owner has its own table: "refdes" is reserved for Pin, Function and Comp, but not for Net.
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

EntryNameIndex& PropFlowModel::indexForOwner(std::int32_t owner) const {
    // Codes 1 to 4 use slots 0 to 3. Another code, such as 9, becomes Net, the same list that
    // listForOwner falls back to.
    const std::int32_t listed = isOwnerCode(owner) ? owner : PropertyOwner::Net;
    ListIndex& index = indexes_[listed - PropertyOwner::Comp];
    const kclList& list = listForOwner(listed);
    // The recorded count starts at the largest 64-bit value, so the first lookup finds a mismatch
    // and builds the index.
    if (index.listChanges != list.changeCount()) {
        index.names.rebuild(list);
        index.listChanges = list.changeCount();
    }
    return index.names;
}

// Call this only after the index has taken in the same change as the list; otherwise a stale index
// would pass for current and lookups would miss entries.
void PropFlowModel::indexIsCurrent(std::int32_t owner) const {
    const std::int32_t listed = isOwnerCode(owner) ? owner : PropertyOwner::Net;
    indexes_[listed - PropertyOwner::Comp].listChanges = listForOwner(listed).changeCount();
}

PropFlowEntry* PropFlowModel::findEntry(std::string_view name, std::int32_t owner) const {
    return indexForOwner(owner).find(name);
}

PropFlowEntry* PropFlowModel::findOrCreateEntry(std::string_view name, std::int32_t owner) {
    const HashedName hashed{name, EntryNameIndex::hashName(name)};
    PropFlowEntry* found = nullptr;
    findOrCreateEntries({&hashed, 1}, owner, &found);
    return found;
}

// Handles the names in order, so a name repeated in the batch gets the entry made for its first
// occurrence. `found` must have room for one pointer per name.
void PropFlowModel::findOrCreateEntries(std::span<const HashedName> names, std::int32_t owner,
                                        PropFlowEntry** found) {
    const std::int32_t listed = isOwnerCode(owner) ? owner : PropertyOwner::Net;
    // The index is fetched once, before any append; the appends move the list's count, which is
    // recorded only after the loop.
    EntryNameIndex& index = indexForOwner(listed);
    kclList& list = listForOwner(listed);
    for (const HashedName& hashed : names) {
        *found++ = index.findOrAppend(hashed.name, hashed.hash, [&] {
            PropFlowEntry* made = newEntry();
            made->name = hashed.name;
            // Storing the mapped code keeps the entry's owner in agreement with the list it stands
            // in, which unlistEntry relies on.
            made->owner = listed;
            list.append(made);
            return made;
        });
    }
    // Should a new entry fail half way, the index is made again at the next lookup.
    indexIsCurrent(listed);
}

void PropFlowModel::listEntry(PropFlowEntry* entry) {
    if (!isOwnerCode(entry->owner)) return;
    // Fetch the index before appending. Afterwards the counts would differ, and a rebuild would
    // already include the entry that insert is about to add.
    EntryNameIndex& index = indexForOwner(entry->owner);
    kclList& list = listForOwner(entry->owner);
    list.append(entry);
    index.insert(entry, list, true);
    indexIsCurrent(entry->owner);
}

void PropFlowModel::listEntryAt(PropFlowEntry* entry, std::size_t position) {
    if (!isOwnerCode(entry->owner)) return;
    kclList& list = listForOwner(entry->owner);
    // With three entries listed, position 3 or more appends, while position 1 puts the entry
    // before the old second one.
    if (position >= list.count()) {
        listEntry(entry);
        return;
    }
    EntryNameIndex& index = indexForOwner(entry->owner);
    list.insertAt(position, entry);
    // Not appended: the index looks for the first of its namesakes when it has any.
    index.insert(entry, list, false);
    indexIsCurrent(entry->owner);
}

bool PropFlowModel::unlistEntry(PropFlowEntry* entry) {
    if (!isOwnerCode(entry->owner)) return false;
    EntryNameIndex& index = indexForOwner(entry->owner);
    kclList& list = listForOwner(entry->owner);
    // An entry that is not in the list returns here, before the index is asked to drop it.
    if (!list.remove(entry)) return false;
    index.remove(entry, list);
    indexIsCurrent(entry->owner);
    return true;
}

// The index files entries by name, so a listed entry is taken out under its old name and put back
// under the new one. The list itself does not change, so no new count needs recording. An unlisted
// entry only gets the name.
void PropFlowModel::renameEntry(PropFlowEntry* entry, std::string_view name) {
    if (!isOwnerCode(entry->owner)) {
        entry->name = name;
        return;
    }
    EntryNameIndex& index = indexForOwner(entry->owner);
    const kclList& list = listForOwner(entry->owner);
    const bool listed = index.holds(entry, list);
    // Unlike in unlistEntry, the entry still stands in the list at this point.
    if (listed) index.remove(entry, list, true);
    entry->name = name;
    // The entry keeps its place, which need not be the last, so it is not inserted as an appended
    // one.
    if (listed) index.insert(entry, list, false);
}

// Unlisting comes first because it finds the old list through entry->owner. An entry that was
// listed nowhere is still listed under the new owner, and moving to the same owner puts the entry
// last.
void PropFlowModel::moveEntry(PropFlowEntry* entry, std::int32_t owner) {
    unlistEntry(entry);
    entry->owner = owner;
    listEntry(entry);
}

PropFlowEntry* PropFlowModel::newEntry() { return entries_.make(); }

PropFlowEntry* PropFlowModel::createEntry(std::string_view name, std::int32_t owner) {
    PropFlowEntry* entry = newEntry();
    entry->name = name;
    // Mapped here because listEntry would list an entry with an unknown code nowhere.
    entry->owner = isOwnerCode(owner) ? owner : PropertyOwner::Net;
    listEntry(entry);
    return entry;
}

void PropFlowModel::stripOwnerPrefix(std::string& name, std::int32_t owner) {
    // The difference in length is the prefix to erase: "COMP_ROOM" for Comp has 9 characters and
    // leaves "ROOM" with 4, so 5 go. Without the prefix the difference is 0.
    name.erase(0, name.size() - withoutOwnerPrefix(name, owner).size());
}

std::string PropFlowModel::joinPath(std::string_view directory, std::string_view file) {
    std::string path(directory);
    path += '/';
    path += file;
    return path;
}
