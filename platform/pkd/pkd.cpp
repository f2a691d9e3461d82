#include "platform/pkd/pkd.h"

#include <atomic>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/pkd/packaged_design.h"
#include "platform/pkd/packaged_file_reader.h"

namespace {

std::atomic<std::size_t> liveHandles{0};
std::atomic<int> liveViews{0};
std::atomic<int> maxViews{-1};

struct Directive {
    int code;
    std::optional<std::string> value;
};

using Kind = pkdObject::Kind;

}  // namespace

struct pkdView {
    pkdView() { ++liveHandles; }
    pkdView(const pkdView&) = delete;
    pkdView& operator=(const pkdView&) = delete;
    ~pkdView() { --liveHandles; }

    std::unique_ptr<pkd::PackagedDesign> design = std::make_unique<pkd::PackagedDesign>();
    std::vector<Directive> directives;
    pkdError lastError;
};

struct pkdEnumerator {
    explicit pkdEnumerator(Kind itemKind) : kind(itemKind) { ++liveHandles; }
    pkdEnumerator(const pkdEnumerator&) = delete;
    pkdEnumerator& operator=(const pkdEnumerator&) = delete;
    ~pkdEnumerator() { --liveHandles; }

    // What Next may hand out: a Next of another kind answers null.
    Kind kind;
    // The objects themselves: the view owns them and outlives its enumerators.
    std::span<const std::unique_ptr<pkdObject>> items;
    std::size_t next = 0;
};

namespace {

pkdEnumerator* beginOver(Kind kind, const std::vector<std::unique_ptr<pkdObject>>& objects) {
    auto* enumerator = new pkdEnumerator(kind);
    enumerator->items = objects;
    return enumerator;
}

pkdObject* nextOf(pkdEnumerator* enumerator, Kind kind) {
    if (enumerator == nullptr || enumerator->kind != kind ||
        enumerator->next == enumerator->items.size()) {
        return nullptr;
    }
    return enumerator->items[enumerator->next++].get();
}

bool loadFile(pkd::PackagedFile which, const char* path, pkd::PackagedDesign& design,
              pkdError& error) {
    std::string fileName = path == nullptr ? "" : path;
    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open()) {
        error = pkdError{pkdErrorKind::Io, fileName, 0, "cannot open the file"};
        return false;
    }
    if (!pkd::readPackagedFile(which, in, fileName, design, error)) return false;
    if (in.bad()) {
        error = pkdError{pkdErrorKind::Io, fileName, 0, "cannot read the file"};
        return false;
    }
    return true;
}

}  // namespace

pkdView* pkdSetupDesignView() {
    int limit = maxViews.load();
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
    auto design = std::make_unique<pkd::PackagedDesign>();
    pkdError error;
    bool loaded = loadFile(pkd::PackagedFile::Chip, chipPath, *design, error) &&
                  loadFile(pkd::PackagedFile::Part, partPath, *design, error) &&
                  loadFile(pkd::PackagedFile::Net, netPath, *design, error);
    // A design read in part would import a part of the names as if they were all of
    // them, so a failed load leaves the view empty.
    view->design = loaded ? std::move(design) : std::make_unique<pkd::PackagedDesign>();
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

pkdObject* pkdNextInstance(pkdEnumerator* enumerator) { return nextOf(enumerator, Kind::Instance); }

pkdEnumerator* pkdBeginPins(pkdObject* instance, int /*selection*/) {
    if (instance == nullptr || instance->kind != Kind::Instance) return nullptr;
    return beginOver(Kind::InstancePin, instance->pins);
}

pkdObject* pkdNextPin(pkdEnumerator* enumerator) { return nextOf(enumerator, Kind::InstancePin); }

pkdEnumerator* pkdBeginNets(pkdView* view, int /*selection*/, int /*moreSelection*/) {
    if (view == nullptr) return nullptr;
    return beginOver(Kind::Net, view->design->nets.inOrder);
}

pkdObject* pkdNextNet(pkdEnumerator* enumerator) { return nextOf(enumerator, Kind::Net); }

pkdEnumerator* pkdBeginPackageInstances(pkdView* view) {
    if (view == nullptr) return nullptr;
    return beginOver(Kind::Package, view->design->packages.inOrder);
}

pkdObject* pkdNextPackageInstance(pkdEnumerator* enumerator) {
    return nextOf(enumerator, Kind::Package);
}

pkdEnumerator* pkdBeginProperties(const pkdObject* object, int /*selection*/) {
    if (object == nullptr) return nullptr;
    return beginOver(Kind::Property, object->properties);
}

pkdObject* pkdNextProperty(pkdEnumerator* enumerator) { return nextOf(enumerator, Kind::Property); }

void pkdEndEnumeration(pkdEnumerator* enumerator) { delete enumerator; }

const char* pkdNetPhysicalName(const pkdObject* net) {
    return net != nullptr && net->kind == Kind::Net ? net->value.c_str() : "";
}

const char* pkdPropertyName(const pkdObject* property) {
    return property != nullptr && property->kind == Kind::Property ? property->name.c_str() : "";
}

const char* pkdPropertyValue(const pkdObject* property) {
    return property != nullptr && property->kind == Kind::Property ? property->value.c_str() : "";
}

const char* pkdObjectName(const pkdObject* object) {
    return object == nullptr ? "" : object->name.c_str();
}

void pkdDeleteObject(pkdView* view, int /*flags*/) {
    if (view == nullptr) return;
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
    if (value != nullptr) *value = directive.value ? directive.value->c_str() : nullptr;
    return true;
}

std::size_t pkdLiveHandles() { return liveHandles.load(); }

void pkdSetMaxViews(int limit) { maxViews = limit; }
