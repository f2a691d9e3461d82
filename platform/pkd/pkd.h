#pragma once

// The packaged-design library: loads the packager's three files into a design view and
// enumerates its function instances, their pins, the nets, the package instances and
// the properties of each. Handles are opaque; null stands for "no object" (no view, the
// end of an enumeration) and every operation accepts null, doing nothing or answering
// null/"". Names are owned by the library and stay valid while their view lives.
// docs/packaged-design.md describes the file format and these operations.

#include <cstddef>

#include "platform/pkd/pkd_error.h"

struct pkdView;
struct pkdEnumerator;
// A function instance, an instance pin, a net, a package instance or a property.
struct pkdObject;

// A new, empty design view, or null when no more views may be made (pkdSetMaxViews).
pkdView* pkdSetupDesignView();
// Records the directive `code` with `value` (null for none) on the view. The library
// keeps the directives in call order for pkdDirectiveCount/pkdDirectiveAt; they do not
// change how the files are read.
void pkdSetDirective(pkdView* view, int code, const char* value);
// Replaces the view's contents by the design in the three files; end the view's
// enumerators first. Returns 1 when all three
// were read; otherwise 0, the view holds no objects and pkdLastError tells the first
// problem.
int pkdLoadPackagedFiles(pkdView* view, const char* chipPath, const char* partPath,
                         const char* netPath);
// The outcome of the view's last load (kind None before any load and after a good one).
// Null for a null view.
const pkdError* pkdLastError(const pkdView* view);

// Enumerators. Each Begin makes an enumerator that the caller ends with
// pkdEndEnumeration, also when it yielded nothing; the Next operation of its kind answers
// the objects in file order, then null. Selection values are accepted and ignored: every
// enumerator yields all objects of its kind.
pkdEnumerator* pkdBeginInstances(pkdView* view);
pkdObject* pkdNextInstance(pkdEnumerator* enumerator);
pkdEnumerator* pkdBeginPins(pkdObject* instance, int selection);
pkdObject* pkdNextPin(pkdEnumerator* enumerator);
pkdEnumerator* pkdBeginNets(pkdView* view, int selection, int moreSelection);
pkdObject* pkdNextNet(pkdEnumerator* enumerator);
pkdEnumerator* pkdBeginPackageInstances(pkdView* view);
pkdObject* pkdNextPackageInstance(pkdEnumerator* enumerator);
pkdEnumerator* pkdBeginProperties(const pkdObject* object, int selection);
pkdObject* pkdNextProperty(pkdEnumerator* enumerator);
// Releases the enumerator; null does nothing.
void pkdEndEnumeration(pkdEnumerator* enumerator);

// The physical name of a net; "" for any other object.
const char* pkdNetPhysicalName(const pkdObject* net);
// The name of a property; "" for any other object.
const char* pkdPropertyName(const pkdObject* property);
// The value of a property; "" for any other object.
const char* pkdPropertyValue(const pkdObject* property);
// The name of an instance or pin, the logical name of a net, the reference designator
// of a package instance, the name of a property.
const char* pkdObjectName(const pkdObject* object);

// Releases the view (flags are ignored) and every object of it. End the view's
// enumerators first: like its objects, they must not be used after the view is gone.
void pkdDeleteObject(pkdView* view, int flags);

// The directives recorded on the view, in call order. pkdDirectiveAt answers false for
// an index out of range; `value` is null for a directive set without a value.
std::size_t pkdDirectiveCount(const pkdView* view);
bool pkdDirectiveAt(const pkdView* view, std::size_t index, int* code, const char** value);

// Diagnostics for the process: how many views and enumerators exist now (made and not
// yet released), and a limit on live views (negative: none) under which
// pkdSetupDesignView answers null.
std::size_t pkdLiveHandles();
void pkdSetMaxViews(int maxViews);
