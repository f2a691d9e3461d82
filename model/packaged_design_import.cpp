#include <iterator>

#include "model/ascii_case.h"
#include "model/packaged_source_check.h"
#include "model/prop_flow_model.h"
#include "model/property_owner.h"
#include "model/seen_name_texts.h"
#include "model/storable_name.h"
#include "platform/framework/files/file_access.h"
#include "platform/framework/files/windows_path.h"
#include "platform/pkd/pkd.h"

namespace {

// The packaged reader reports a file that it cannot open or read, a directory among
// them, only as an Io error; this finds the first source that cannot be read. Checked
// only once the load failed or no view could be made, to name the file and the system's
// reason.
bool findUnreadableSource(const std::string& directory, ImportReport& report) {
    const FileAccess access = checkPackagedSource(directory);
    if (access.outcome == FileAccess::Outcome::Readable) return false;
    report.problem = ImportReport::Problem::PackagedFileUnreadable;
    report.file = access.resolvedPath;
    report.reason = access.reason;
    return true;
}

}  // namespace

void PropFlowModel::initImportExcludedNames() {
    // Properties that the packager itself adds or that describe the part rather than the
    // design; carrying them back would overwrite what the library defines.
    const char* const pinNames[] = {"NO_LOAD_CHECK", "NO_IO_CHECK", "ALLOW_CONNECT",
                                    "PIN_GROUP",     "TQX_PN",      "PN"};
    const char* const compNames[] = {"FAMILY",
                                     "CLASS",
                                     "PART_NAME",
                                     "PHYS_DEF_PREFIX",
                                     "PART_NUMBER",
                                     "JEDEC_TYPE",
                                     "DESCRIPTION",
                                     "ALT_SYMBOLS",
                                     "BODY_NAME",
                                     "POWER_PINS",
                                     "SCH_MODIFIED_PART",
                                     "TECH",
                                     "DEFAULT_SIGNAL_MODEL"};
    const char* const functionNames[] = {"TQX_SEC", "TQX_LOCATION", "SEC",         "LOCATION",
                                         "XY",      "PATH",         "DRAWING",     "PACK_TYPE",
                                         "TQX_LIB", "PRIM_FILE",    "PART_NUMBER", "SIZE"};
    auto append = [](std::vector<std::string>& names, auto first, auto last) {
        names.insert(names.end(), first, last);
    };
    append(importExcludedNames.pin, std::begin(pinNames), std::end(pinNames));
    append(importExcludedNames.comp, std::begin(compNames), std::end(compNames));
    append(importExcludedNames.function, std::begin(functionNames), std::end(functionNames));
}

bool PropFlowModel::isImportExcluded(std::string_view name, std::int32_t owner) const {
    const std::vector<std::string>* names = importExcludedNames.forOwner(owner);
    if (names == nullptr) return false;
    for (const std::string& excluded : *names) {
        if (equalsIgnoringAsciiCase(name, excluded)) return true;
    }
    return false;
}

void PropFlowModel::setPackagerDirectives(pkdView* view) {
    struct Directive {
        int code;
        const char* value;
    };
    static constexpr Directive directives[] = {
        {5, "!#%&()*+-_/=>.:?@[]^`|0123456789"},
        {6, "31"},
        {27, "1"},
        {9, "./ppt "},
        {10, "31"},
        {14, "LOCATION"},
        {15, "SEC"},
        {16, "PN"},
        {17, "TQX_LOCATION"},
        {18, "TQX_SEC"},
        {19, "TQX_PIN"},
        {21, "TRUE"},
        {24, "PACK_IGNORE"},
        {25, "PACK_SHORT"},
        {32, nullptr},
    };
    for (const Directive& directive : directives)
        pkdSetDirective(view, directive.code, directive.value);
}

void PropFlowModel::importObjectProperties(const pkdObject* object, std::int32_t owner,
                                           SkippedNames& skipped, SeenNameTexts& seen) {
    pkdEnumerator* properties = pkdBeginProperties(object, 2);
    while (pkdObject* property = pkdNextProperty(properties)) {
        const char* name = pkdPropertyName(property);
        // What follows gives the same outcome each time a name is met: once is enough.
        if (!seen.insert(name)) continue;
        if (isImportExcluded(name, owner) || isReserved(name, owner)) continue;
        // A quoted packaged name may hold "!" or a tab, or run to thousands of
        // characters; the table would read it back as other entries.
        if (!isStorableName(name)) {
            skipped.add(name);
            continue;
        }
        PropFlowEntry* entry = findOrCreateEntry(name, owner);
        // A packaged design knows only the schematic side, so whatever the table said
        // before, the name is now defined in Drafton only and does not transfer.
        entry->definedInDrafton = 1;
        entry->definedInVantrel = 0;
        entry->transfer = 0;
    }
    pkdEndEnumeration(properties);
}

ImportReport PropFlowModel::importPackagedDesign(const std::string& directory) {
    ImportReport report;
    pkdView* view = pkdSetupDesignView();
    if (view == nullptr) {
        // A source that cannot be read is told before a missing view.
        if (!findUnreadableSource(directory, report))
            report.problem = ImportReport::Problem::NoDesignView;
        return report;
    }
    setPackagerDirectives(view);
    // The library takes the platform's paths, as the file system would be given them.
    const std::string resolved = ResolveWindowsPath(directory);
    // A design that cannot be read whole is not imported at all: a part of its names
    // would look like all of them.
    if (pkdLoadPackagedFiles(view, joinPath(resolved, kPackagedFiles[0]).c_str(),
                             joinPath(resolved, kPackagedFiles[1]).c_str(),
                             joinPath(resolved, kPackagedFiles[2]).c_str()) != 1) {
        if (!findUnreadableSource(directory, report)) {
            const pkdError& error = *pkdLastError(view);
            report.problem = ImportReport::Problem::PackagedDesignBroken;
            report.file = error.file;
            report.line = error.line;
            report.reason = error.message;
        }
        pkdDeleteObject(view, 0);
        return report;
    }
    initImportExcludedNames();

    SeenNameTexts seenFunctionNames, seenPinNames, seenNetNames, seenCompNames;
    pkdEnumerator* instances = pkdBeginInstances(view);
    while (pkdObject* instance = pkdNextInstance(instances)) {
        importObjectProperties(instance, PropertyOwner::Function, report.skipped,
                               seenFunctionNames);
        pkdEnumerator* pins = pkdBeginPins(instance, 15);
        while (pkdObject* pin = pkdNextPin(pins)) {
            importObjectProperties(pin, PropertyOwner::Pin, report.skipped, seenPinNames);
        }
        pkdEndEnumeration(pins);
    }
    pkdEndEnumeration(instances);

    pkdEnumerator* nets = pkdBeginNets(view, 15, 0xF00);
    while (pkdObject* net = pkdNextNet(nets)) {
        // The packager gathers unconnected pins on nets named NC; they carry no design
        // properties worth a row.
        if (std::string_view(pkdNetPhysicalName(net)) == "NC") continue;
        importObjectProperties(net, PropertyOwner::Net, report.skipped, seenNetNames);
    }
    pkdEndEnumeration(nets);

    pkdEnumerator* packages = pkdBeginPackageInstances(view);
    while (pkdObject* package = pkdNextPackageInstance(packages))
        importObjectProperties(package, PropertyOwner::Comp, report.skipped, seenCompNames);
    pkdEndEnumeration(packages);

    pkdDeleteObject(view, 0);
    return report;
}
