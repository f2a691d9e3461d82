#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One object of a packaged design: a part or its pin definition (chip file), a function
// instance or its pin, a package instance (part file), a net (net file), or a property
// of any of these. Which members are used depends on the kind.
struct pkdObject {
    enum class Kind { Part, PartPin, Instance, InstancePin, Package, Net, Property };

    pkdObject(Kind objectKind, std::string objectName)
        : kind(objectKind), name(std::move(objectName)) {}

    Kind kind;
    // The part's, pin's, instance's, package's reference designator, net's logical or
    // property's name.
    std::string name;
    // A property's value; a net's physical name.
    std::string value;
    // The part of an instance or package instance.
    const pkdObject* part = nullptr;
    // In file order.
    std::vector<std::unique_ptr<pkdObject>> properties;
    // The pins of a part or an instance, in file order.
    std::vector<std::unique_ptr<pkdObject>> pins;
    // The instance pins a net connects, in file order.
    std::vector<const pkdObject*> connections;

    // The pin named `pinName` of this part or instance, or null.
    const pkdObject* findPin(const std::string& pinName) const {
        for (const auto& pin : pins)
            if (pin->name == pinName) return pin.get();
        return nullptr;
    }
};

namespace pkd {

// Objects of one kind in file order, with an index by name (names are unique per kind).
struct NamedObjects {
    std::vector<std::unique_ptr<pkdObject>> inOrder;
    std::unordered_map<std::string, pkdObject*> byName;

    // The object named `name`, or null.
    pkdObject* find(const std::string& name) const {
        auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second;
    }
    // Appends `object` unless its name is taken; null when it is.
    pkdObject* add(std::unique_ptr<pkdObject> object) {
        auto [slot, added] = byName.emplace(object->name, object.get());
        if (!added) return nullptr;
        inOrder.push_back(std::move(object));
        return slot->second;
    }
};

// The contents of the three packaged files. Every object is owned here and keeps its
// address for the life of the design.
struct PackagedDesign {
    NamedObjects parts;
    NamedObjects instances;
    NamedObjects packages;
    NamedObjects nets;
};

}  // namespace pkd
