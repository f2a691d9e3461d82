#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/entry_name_index.h"
#include "model/entry_store.h"
#include "model/flow_file_load.h"
#include "model/import_report.h"
#include "model/prop_flow_entry.h"
#include "model/property_owner.h"
#include "platform/framework/files/file_access.h"
#include "platform/framework/files/safe_file_writer.h"
#include "platform/kcl/kcl_list.h"
#include "platform/kcl/kcl_object.h"

struct pkdView;
struct pkdObject;
class SeenNameTexts;

// One array of property names per owner kind.
struct OwnerNameTables {
    std::vector<std::string> pin;
    std::vector<std::string> comp;
    std::vector<std::string> function;
    std::vector<std::string> net;

    // The array of `owner`, or null for a code outside 1 to 4.
    std::vector<std::string>* forOwner(std::int32_t owner);
    const std::vector<std::string>* forOwner(std::int32_t owner) const;
};

// The property-flow table of one dialog run. Every entry the model makes is owned by the
// model and stays valid until the model is destroyed; the lists only refer to entries,
// so removing an entry from a list (as Delete does) never destroys it.
//
// The owner lists are the table: the writers and lookups use them. transferEntries and
// nonTransferEntries record the property-flow file as it was loaded, in file order, and
// no later change updates them.
class PropFlowModel : public kclObject {
  public:
    // An empty model.
    PropFlowModel();
    PropFlowModel(const PropFlowModel&) = delete;
    PropFlowModel& operator=(const PropFlowModel&) = delete;
    ~PropFlowModel() override;

    // Appends the fixed reserved-name table to reservedNames. A second call appends the
    // names again, which changes no lookup.
    void initReservedNames();
    // Whether `name` (ASCII case ignored, otherwise exact) is reserved for `owner`.
    // False for a code outside 1 to 4, and for every name before initReservedNames.
    bool isReserved(std::string_view name, std::int32_t owner) const;
    // The first entry of the owner's list whose name equals `name`, ASCII case ignored;
    // null when there is none. Codes outside 1 to 4 search netEntries.
    PropFlowEntry* findEntry(std::string_view name, std::int32_t owner) const;
    // A new entry named `name`, appended to the list of `owner` (codes outside 1 to 4
    // make a Net entry). Its flags keep the construction values. Neither duplicates nor
    // reserved names are refused.
    PropFlowEntry* createEntry(std::string_view name, std::int32_t owner);
    // findEntry(name, owner), or when that finds none createEntry(name, owner), with one
    // lookup: what the importers do for every name they read.
    PropFlowEntry* findOrCreateEntry(std::string_view name, std::int32_t owner);
    // A new entry with the construction values, owned by the model and listed nowhere;
    // the caller sets it up and lists it.
    PropFlowEntry* newEntry();
    // Appends `entry` to the list of its owner; codes outside 1 to 4 list it nowhere.
    void listEntry(PropFlowEntry* entry);
    // Puts `entry` into the list of its owner so that it stands at `position` (count or
    // more: last), where an undone Delete or owner move brings it back; codes outside 1
    // to 4 list it nowhere.
    void listEntryAt(PropFlowEntry* entry, std::size_t position);
    // Takes `entry` out of the list of its owner; false when it was not listed there.
    bool unlistEntry(PropFlowEntry* entry);
    // Names `entry` `name`. Entries are renamed through the model only, so that
    // findEntry keeps answering from its index.
    void renameEntry(PropFlowEntry* entry, std::string_view name);
    // Gives `entry` the owner `owner` (1 to 4) and moves it from its old owner's list, if
    // it stood there, to the end of the new one's.
    void moveEntry(PropFlowEntry* entry, std::int32_t owner);
    // Removes the owner's prefix ("COMP_" for 1 ...), matched case-sensitively, once,
    // from the front of `name`. Codes outside 1 to 4 change nothing.
    static void stripOwnerPrefix(std::string& name, std::int32_t owner);
    // `name` without the owner's prefix, as stripOwnerPrefix leaves it. Inline, and
    // compared byte by byte rather than through a call for five bytes at most: the
    // extract import asks it of every name it reads.
    static std::string_view withoutOwnerPrefix(std::string_view name, std::int32_t owner) {
        const std::string_view prefix = ownerPrefix(owner);
        if (name.size() < prefix.size()) return name;
        for (std::size_t at = 0; at < prefix.size(); ++at) {
            if (name[at] != prefix[at]) return name;
        }
        return name.substr(prefix.size());
    }
    // `directory` + "/" + `file`, as text: no separator test, no normalisation.
    static std::string joinPath(std::string_view directory, std::string_view file);

    // Reads `projectDirectory` + "tqxsetup/propflow.txt" after filling the reserved-name
    // table. Only when nothing is at that path is the site default copied there first;
    // a file that is there is never changed (bytes, mode, owner, times). The result says
    // whether the file was read, with its damaged lines, or why not; when it was not,
    // "Cannot find propflow.txt file\n" goes to standard output and the model is empty.
    FlowFileLoad loadFlowFile(std::string projectDirectory);
    // Adds the entries of property-flow text to the model: the first line is the header
    // and is skipped; see docs/file-formats.md for how each line is read. Answers the
    // lines that a save would not write back as they were. Never reads beyond `text`.
    // The loader and the fuzzer use it.
    DamagedLines readFlowText(std::string_view text);
    // The property-flow file that the table makes: the header and a line for every entry
    // of the owner lists whose name a line can carry (isStorableName), in the order Pin,
    // Function, Comp, Net.
    std::string flowFileText() const;
    // Writes flowFileText() through a SafeFileWriter: true only when the complete file
    // replaced the one at `path`; otherwise the old file is left as it was. `write`
    // injects the byte sink (tests).
    bool saveFlowFile(std::string path, SafeFileWriter::WriteFunction write = {});
    // Opens `file` and writes flowFileText() into it, leaving the commit to the caller:
    // false when either fails.
    bool writeFlowText(SafeFileWriter& file) const;
    // The extract control file zodID.txt that the table makes: the fixed sections with
    // the reserved names and the transferring entries of each owner list whose names
    // flowFileText() writes too, so that no control byte reaches the file.
    std::string extractFileText() const;
    // Writes extractFileText() at `path`, safely as saveFlowFile does: true only when the
    // complete file is in place.
    bool writeExtractFile(std::string path, SafeFileWriter::WriteFunction write = {});
    // Opens `file` and writes extractFileText() into it, leaving the commit to the
    // caller: false when either fails.
    bool writeExtractText(SafeFileWriter& file) const;
    // How importExtractFile reads a file: ReadFileInBlocks, or a stand-in of the tests.
    using BlockReader = std::function<FileAccess(const std::string& path, const FileBlockSink&)>;
    // Merges the property lines of the extract control file at `path` into the owner
    // lists: each becomes, or updates, an entry of its section's owner with Drafton,
    // Vantrel and transfer set. The report says ExtractFileUnreadable, with the model
    // unchanged, when the file cannot be read (also when reading fails part way);
    // otherwise what readExtractText skipped. The file is merged block by block as
    // `read` hands it over, so that it is never held whole.
    ImportReport importExtractFile(const std::string& path,
                                   const BlockReader& read = ReadFileInBlocks);
    // Merges extract control text as importExtractFile does, line by line (a line is
    // read whole, however long). Comments, lines outside a section and empty names add
    // nothing; a token over 49 characters, or a name the table cannot hold
    // (isStorableName), is skipped whole and listed in the report. Never reads beyond
    // `text`.
    ImportReport readExtractText(std::string_view text);

    // Merges the property names of the packaged design in `directory` (its three packaged
    // files) into the owner lists: Function names from instances, Pin names from their
    // pins, Net names from nets other than "NC", Comp names from package instances.
    // Excluded and reserved names are skipped, names the table cannot hold are skipped
    // and listed in the report; every name merged ends Drafton 1, Vantrel 0, transfer 0.
    // The model is unchanged when the report has a problem: the directory or one of its
    // files cannot be read, the packaged reader found an error (its first one is
    // reported), or no design view could be made.
    ImportReport importPackagedDesign(const std::string& directory);
    // Appends the fixed table of packager-internal names to importExcludedNames; a
    // second call appends them again, which changes no lookup.
    void initImportExcludedNames();
    // Whether `name` (ASCII case ignored) is in importExcludedNames for `owner`; false
    // for a code outside 1 to 4.
    bool isImportExcluded(std::string_view name, std::int32_t owner) const;
    // Sets the packager's fifteen directives on `view`, in their fixed order.
    static void setPackagerDirectives(pkdView* view);
    // Merges the names of the properties of `object` into the list of `owner`; names the
    // table cannot hold go to `skipped`. Names whose texts are in `seen`, which holds
    // those of this owner merged before in the same import, are passed over; the others
    // are added to it.
    void importObjectProperties(const pkdObject* object, std::int32_t owner, SkippedNames& skipped,
                                SeenNameTexts& seen);

    kclList transferEntries;
    kclList nonTransferEntries;
    OwnerNameTables importExcludedNames;
    kclList pinEntries;
    kclList compEntries;
    kclList functionEntries;
    kclList netEntries;
    OwnerNameTables reservedNames;

  private:
    kclList& listForOwner(std::int32_t owner);
    const kclList& listForOwner(std::int32_t owner) const;
    // The name index of the list of `owner` (the Net list's for other codes), rebuilt
    // first when the list was changed by anyone but the model.
    EntryNameIndex& indexForOwner(std::int32_t owner) const;
    // Notes that the list of `owner` and its index agree again after a change.
    void indexIsCurrent(std::int32_t owner) const;
    // A name with its EntryNameIndex::hashName, which a caller that fetched its index slot
    // ahead has at hand.
    struct HashedName {
        std::string_view name;
        std::uint32_t hash;
    };
    // findOrCreateEntry(names[i].name, owner) into found[i] for each name in turn, with one
    // check of the owner's index for all of them.
    void findOrCreateEntries(std::span<const HashedName> names, std::int32_t owner,
                             PropFlowEntry** found);
    // Merges extract control text handed over in pieces (extract_file_import.cpp).
    class ExtractMerge;
    // Reads one piece of a line; false when it cannot be saved back as it stands.
    bool readFlowLine(std::string_view line);

    // Every entry the model made; the lists and indexes refer to them.
    EntryStore entries_;
    struct ListIndex {
        EntryNameIndex names;
        std::uint64_t listChanges = ~std::uint64_t{0};  // the list's changeCount it matches
    };
    mutable ListIndex indexes_[4] = {{EntryNameIndex(entries_)},
                                     {EntryNameIndex(entries_)},
                                     {EntryNameIndex(entries_)},
                                     {EntryNameIndex(entries_)}};  // Comp, Function, Net, Pin
};
