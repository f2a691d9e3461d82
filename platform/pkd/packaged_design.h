#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/pkd/object_name_index.h"
#include "platform/pkd/property_index.h"
#include "platform/pkd/run_arena.h"
#include "platform/pkd/text_arena.h"

// An object of a packaged design as the library's handles see it: a part or its pin
// definition (chip file), a function instance or its pin, a package instance (part
// file), a net (net file), or a property of any of these. The kind tells which of the
// structures below it is.
struct pkdObject {
    enum class Kind : std::uint8_t { Part, PartPin, Instance, InstancePin, Package, Net, Property };

    explicit pkdObject(Kind objectKind) : kind(objectKind) {}

    Kind kind;
};

namespace pkd {

// A property: one name and value, kept once per design however many objects carry it,
// so that a million property records of a few thousand names cost a pointer each. The
// properties of one name share its text.
struct Property : pkdObject {
    Property(Text propertyName, Text propertyValue)
        : pkdObject(Kind::Property), name(propertyName), value(propertyValue) {}

    Text name;
    Text value;
    // The last two properties asked for right after this one, the latest first: the
    // objects of a file list their properties in much the same order (or in one of a
    // few orders, as objects of a few kinds alternate), so they are tried before the
    // index.
    mutable const Property* followers[2] = {nullptr, nullptr};
};

using Properties = Run<const Property*>;

// A pin of a part (PartPin) or of an instance (InstancePin). An instance pin's name is
// its part pin's.
struct Pin : pkdObject {
    Pin(Kind pinKind, Text pinName) : pkdObject(pinKind), name(pinName) {}

    Text name;
    Properties properties;
};

// A part or an instance: an object with pins, unique by name within it.
struct PinnedObject : pkdObject {
    explicit PinnedObject(Kind objectKind) : pkdObject(objectKind) {}

    Text name;
    Properties properties;
    // In file order.
    Run<Pin> pins;

    // The pin named `pinName`, or null. Objects with many pins answer from an index of
    // their names, made at the first such lookup.
    const Pin* findPin(std::string_view pinName) const;
    // Appends `pin` to pins (and to the index of their names, once there is one) through
    // `runs`, while pins is its open run; answers where it now is.
    Pin* addPin(const Pin& pin, RunArena<Pin>& runs);

  private:
    // How the index of pin names tells whether the pin at a position is named `name`.
    auto pinNamed(std::string_view name) const {
        return [this, name](std::uint32_t at) { return pins[at].name == name; };
    }

    mutable std::unique_ptr<ObjectNameIndex> pinIndex_;
};

struct Part : PinnedObject {
    Part() : PinnedObject(Kind::Part) {}
};

struct Instance : PinnedObject {
    Instance() : PinnedObject(Kind::Instance) {}

    const Part* part = nullptr;
};

struct Package : pkdObject {
    Package() : pkdObject(Kind::Package) {}

    // Its reference designator.
    Text name;
    const Part* part = nullptr;
    Properties properties;
};

struct Net : pkdObject {
    Net() : pkdObject(Kind::Net) {}

    // Its logical name.
    Text name;
    Text physicalName;
    Properties properties;
    // The instance pins it connects, in file order.
    Run<const Pin*> connections;
};

// Objects of one kind in file order, with an index by name (names are unique per kind).
// Objects keep their addresses.
template <class T>
struct NamedObjects {
    std::deque<T> inOrder;
    ObjectNameIndex byName;

    // The object named `name`, or null.
    const T* find(std::string_view name) const {
        const std::uint32_t at = byName.find(hashName(name), named(name));
        return at == ObjectNameIndex::kNone ? nullptr : &inOrder[at];
    }
    // Appends an object named `name` (kept in `texts`) unless the name is taken; null
    // when it is.
    T* add(std::string_view name, TextArena& texts) {
        const auto position = static_cast<std::uint32_t>(inOrder.size());
        if (byName.add(hashName(name), position, named(name)) != position) return nullptr;
        T& object = inOrder.emplace_back();
        object.name = texts.store(name);
        return &object;
    }

  private:
    auto named(std::string_view name) const {
        return [this, name](std::uint32_t at) { return inOrder[at].name == name; };
    }
};

// The contents of the three packaged files. Every object is owned here and keeps its
// address for the life of the design; their texts and runs are kept in arenas.
struct PackagedDesign {
    PackagedDesign() = default;
    PackagedDesign(const PackagedDesign&) = delete;
    PackagedDesign& operator=(const PackagedDesign&) = delete;

    NamedObjects<Part> parts;
    NamedObjects<Instance> instances;
    NamedObjects<Package> packages;
    NamedObjects<Net> nets;

    TextArena texts;
    RunArena<const Property*> propertyRuns;
    RunArena<Pin> pinRuns;
    RunArena<const Pin*> connectionRuns;

    // The design's one property of this name and value, made at its first use.
    const Property* property(std::string_view name, std::string_view value);

  private:
    // The property of this name and value from the index, made at its first use.
    const Property* indexedProperty(std::string_view name, std::string_view value);
    // The text of a property name, stored at its first use.
    Text propertyName(std::string_view name, std::size_t hash);

    // The properties, kept in place by the deque, and their names by position in the
    // index below.
    std::deque<Property> properties_;
    PropertyIndex propertiesByNameAndValue_;
    std::vector<Text> propertyNames_;
    ObjectNameIndex propertyNamesByText_;
    // The texts of the properties, apart from the objects' names: a few thousand of them
    // are met a million times, and packed together they stay in the cache.
    TextArena propertyTexts_;
    // The property that property() answered last, or null.
    const Property* lastProperty_ = nullptr;
};

}  // namespace pkd
