/*
 * Implements a handle interface over a packaged design. A view owns the design and the directives
 * recorded on it; a load fills a fresh design file by file and swaps it in, and the Begin
 * functions then hand out enumerators that point straight into it. The Next functions go through
 * advance, which checks the kind before the untyped pointer is cast back. Enumerators and object
 * handles are plain pointers into the design, so they must be done with before the view is loaded
 * again or deleted.
 */
#include "platform/pkd/pkd.h"

#include <atomic>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pkd/packaged_design.h"
#include "platform/pkd/packaged_file_reader.h"

namespace {

// Counts views and enumerators together, while liveViews counts views alone for the limit. One
// view with two open enumerators makes 3 here and 1 there.
std::atomic<std::size_t> liveHandles{0};
std::atomic<int> liveViews{0};
std::atomic<int> maxViews{-1};

struct Directive {
    int code;
    // Empty when the caller passed null, which keeps that apart from an empty text.
    std::optional<std::string> value;
};

using Kind = pkdObject::Kind;

}  // namespace

struct pkdView {
    pkdView() { ++liveHandles; }
    pkdView(const pkdView&) = delete;
    pkdView& operator=(const pkdView&) = delete;
    ~pkdView() { --liveHandles; }

    // Never null, also after a failed load, so the Begin functions need to check only the view.
    std::unique_ptr<pkd::PackagedDesign> design = std::make_unique<pkd::PackagedDesign>();
    std::vector<Directive> directives;
    pkdError lastError;
};

struct pkdEnumerator {
    // What Next may hand out: a Next of another kind answers null.
    Kind kind;
    // The objects themselves, which the view owns and which outlive the enumerator: a
    // deque of its kind, an array of pins, or an array of pointers to properties.
    const void* items;
    std::size_t count;
    std::size_t next;
};

namespace {

// An import begins and ends an enumeration for every object, hundreds of thousands of
// them: the enumerator ended last is kept for the next Begin instead of going back to
// the heap.
thread_local std::unique_ptr<pkdEnumerator> spareEnumerator;

// Overwrites all four fields, so a reused enumerator keeps nothing of its last use. The count goes
// up here rather than at allocation because a spare waiting for reuse is not live.
pkdEnumerator* beginOver(Kind kind, const void* items, std::size_t count) {
    pkdEnumerator* enumerator =
        spareEnumerator != nullptr ? spareEnumerator.release() : new pkdEnumerator;
    *enumerator = pkdEnumerator{kind, items, count, 0};
    ++liveHandles;
    return enumerator;
}

// The position of the next item of `enumerator`, which it then passes; false when it
// does not enumerate `kind` or has handed out all.
bool advance(pkdEnumerator* enumerator, Kind kind, std::size_t& position) {
    // At the end, next stays equal to count, so further calls go on answering false: with a count
    // of 3 the positions are 0, 1 and 2, and the fourth call fails. An empty run fails here too,
    // before its possibly null items pointer is read.
    if (enumerator == nullptr || enumerator->kind != kind ||
        enumerator->next == enumerator->count) {
        return false;
    }
    position = enumerator->next++;
    return true;
}

// The library's handles are not const: the objects behind them belong to the view.
template <class T>
pkdObject* handle(const T& object) {
    return const_cast<T*>(&object);
}

template <class T>
pkdEnumerator* beginOver(Kind kind, const std::deque<T>& objects) {
    return beginOver(kind, &objects, objects.size());
}

// T must be the type whose deque was passed to beginOver for this kind; the kind test in advance
// is all that guards the cast from the untyped pointer.
template <class T>
pkdObject* nextOf(pkdEnumerator* enumerator, Kind kind) {
    std::size_t position = 0;
    if (!advance(enumerator, kind, position)) return nullptr;
    return handle((*static_cast<const std::deque<T>*>(enumerator->items))[position]);
}

// Calls `use` with `object` as the type its kind says it is.
template <class Use>
auto withObjectType(const pkdObject& object, Use use) {
    // The casts are unchecked, so each kind must stand beside the type its objects really have; a
    // new kind without a case would be treated as a property. The deduced return type also
    // requires `use` to return one type for every object type, which is why the callers' lambdas
    // spell theirs out.
    switch (object.kind) {
        case Kind::Part:
        case Kind::Instance:
            return use(static_cast<const pkd::PinnedObject&>(object));
        case Kind::PartPin:
        case Kind::InstancePin:
            return use(static_cast<const pkd::Pin&>(object));
        case Kind::Package:
            return use(static_cast<const pkd::Package&>(object));
        case Kind::Net:
            return use(static_cast<const pkd::Net&>(object));
        case Kind::Property:
            break;
    }
    return use(static_cast<const pkd::Property&>(object));
}

// The properties of any object; a property has none.
pkd::Properties propertiesOf(const pkdObject& object) {
    return withObjectType(object, [](const auto& typed) -> pkd::Properties {
        // Decided for each type at compile time: a type without a `properties` member gets the
        // empty list, so a caller can still begin and end an enumeration on it.
        if constexpr (requires { typed.properties; }) {
            return typed.properties;
        } else {
            return {};
        }
    });
}

pkd::Text nameOf(const pkdObject& object) {
    return withObjectType(object, [](const auto& typed) -> pkd::Text { return typed.name; });
}

const pkd::Property* asProperty(const pkdObject* object) {
    return object != nullptr && object->kind == Kind::Property
               ? static_cast<const pkd::Property*>(object)
               : nullptr;
}

bool loadFile(pkd::PackagedFile which, const char* path, pkd::PackagedDesign& design,
              pkdError& error) {
    // A std::string must not be built from a null pointer.
    std::string fileName = path == nullptr ? "" : path;
    // Binary mode hands the reader the bytes as they are stored, without line-end translation.
    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open()) {
        error = pkdError{pkdErrorKind::Io, fileName, 0, "cannot open the file"};
        return false;
    }
    return pkd::readPackagedFile(which, in, fileName, design, error);
}

}  // namespace

pkdView* pkdSetupDesignView() {
    int limit = maxViews.load();
    // A limit of 2 refuses the third view, 0 refuses every view, and a negative limit skips the
    // test.
    if (limit >= 0 && liveViews.load() >= limit) return nullptr;
    ++liveViews;
    return new pkdView;
}

void pkdSetDirective(pkdView* view, int code, const char* value) {
    if (view == nullptr) return;
    view->directives.push_back(
        {code, value == nullptr ? std::nullopt : std::optional<std::string>(value)});
}

int pkdLoadPackagedFiles(pkdView* view, const char* chipPath, const char* partPath,
                         const char* netPath) {
    if (view == nullptr) return 0;
    // The files are read into a separate design, so the view keeps its old one until the outcome
    // is known.
    auto design = std::make_unique<pkd::PackagedDesign>();
    pkdError error;
    // The order matters, since later files refer to objects of earlier ones. The first failure
    // stops the chain, so `error` still describes that file.
    bool loaded = loadFile(pkd::PackagedFile::Chip, chipPath, *design, error) &&
                  loadFile(pkd::PackagedFile::Part, partPath, *design, error) &&
                  loadFile(pkd::PackagedFile::Net, netPath, *design, error);
    // A design read in part would import a part of the names as if they were all of
    // them, so a failed load leaves the view empty.
    view->design = loaded ? std::move(design) : std::make_unique<pkd::PackagedDesign>();
    // Stored after a good load as well, which clears the problem of an earlier one.
    view->lastError = error;
    return loaded ? 1 : 0;
}

const pkdError* pkdLastError(const pkdView* view) {
    return view == nullptr ? nullptr : &view->lastError;
}

pkdEnumerator* pkdBeginInstances(pkdView* view) {
    if (view == nullptr) return nullptr;
    return beginOver(Kind::Instance, view->design->instances.inOrder);
}

pkdObject* pkdNextInstance(pkdEnumerator* enumerator) {
    return nextOf<pkd::Instance>(enumerator, Kind::Instance);
}

pkdEnumerator* pkdBeginPins(pkdObject* instance, int /*selection*/) {
    // The kind must be tested before the cast. A part also has pins, but is refused here.
    if (instance == nullptr || instance->kind != Kind::Instance) return nullptr;
    const pkd::Run<pkd::Pin>& pins = static_cast<const pkd::Instance*>(instance)->pins;
    return beginOver(Kind::InstancePin, pins.first, pins.size());
}

pkdObject* pkdNextPin(pkdEnumerator* enumerator) {
    std::size_t position = 0;
    if (!advance(enumerator, Kind::InstancePin, position)) return nullptr;
    return handle(static_cast<const pkd::Pin*>(enumerator->items)[position]);
}

pkdEnumerator* pkdBeginNets(pkdView* view, int /*selection*/, int /*moreSelection*/) {
    if (view == nullptr) return nullptr;
    return beginOver(Kind::Net, view->design->nets.inOrder);
}

pkdObject* pkdNextNet(pkdEnumerator* enumerator) { return nextOf<pkd::Net>(enumerator, Kind::Net); }

pkdEnumerator* pkdBeginPackageInstances(pkdView* view) {
    if (view == nullptr) return nullptr;
    return beginOver(Kind::Package, view->design->packages.inOrder);
}

pkdObject* pkdNextPackageInstance(pkdEnumerator* enumerator) {
    return nextOf<pkd::Package>(enumerator, Kind::Package);
}

pkdEnumerator* pkdBeginProperties(const pkdObject* object, int /*selection*/) {
    if (object == nullptr) return nullptr;
    const pkd::Properties properties = propertiesOf(*object);
    // The local list is only a pointer and a count; the enumerator keeps the address of the array
    // behind it, not of the local.
    return beginOver(Kind::Property, properties.first, properties.size());
}

pkdObject* pkdNextProperty(pkdEnumerator* enumerator) {
    std::size_t position = 0;
    if (!advance(enumerator, Kind::Property, position)) return nullptr;
    // The items are pointers, since one property can belong to many objects; hence one more
    // dereference than for pins.
    return handle(*static_cast<const pkd::Property* const*>(enumerator->items)[position]);
}

void pkdEndEnumeration(pkdEnumerator* enumerator) {
    if (enumerator == nullptr) return;
    --liveHandles;
    // One spare is kept per thread. With nested enumerations, the inner one ended first becomes
    // the spare, and the outer one is deleted if the spare is still there when it ends.
    if (spareEnumerator == nullptr) {
        spareEnumerator.reset(enumerator);
    } else {
        delete enumerator;
    }
}

const char* pkdNetPhysicalName(const pkdObject* net) {
    return net != nullptr && net->kind == Kind::Net
               ? static_cast<const pkd::Net*>(net)->physicalName.data
               : "";
}

const char* pkdPropertyName(const pkdObject* property) {
    const pkd::Property* asked = asProperty(property);
    return asked == nullptr ? "" : asked->name.data;
}

const char* pkdPropertyValue(const pkdObject* property) {
    const pkd::Property* asked = asProperty(property);
    return asked == nullptr ? "" : asked->value.data;
}

const char* pkdObjectName(const pkdObject* object) {
    return object == nullptr ? "" : nameOf(*object).data;
}

void pkdDeleteObject(pkdView* view, int /*flags*/) {
    if (view == nullptr) return;
    // Only the view count is lowered here; the destructor lowers liveHandles.
    --liveViews;
    delete view;
}

std::size_t pkdDirectiveCount(const pkdView* view) {
    return view == nullptr ? 0 : view->directives.size();
}

bool pkdDirectiveAt(const pkdView* view, std::size_t index, int* code, const char** value) {
    if (view == nullptr || index >= view->directives.size()) return false;
    const Directive& directive = view->directives[index];
    if (code != nullptr) *code = directive.code;
    // Points into the view's own copy, so read it before another directive is recorded, which may
    // move the stored strings.
    if (value != nullptr) *value = directive.value ? directive.value->c_str() : nullptr;
    return true;
}

std::size_t pkdLiveHandles() { return liveHandles.load(); }

// Views that already exist are unaffected, even when there are more of them than the new limit.
void pkdSetMaxViews(int limit) { maxViews = limit; }
