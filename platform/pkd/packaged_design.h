#pragma once

#include <memory>
#include <string>
#include <string_view>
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

    // The pin named `pinName` of this part or instance, or null. Objects with many pins
    // answer from an index of their names, made at the first such lookup.
    const pkdObject* findPin(std::string_view pinName) const;
    // Appends `pin` to pins (and to the index of their names, once there is one).
    pkdObject* addPin(std::unique_ptr<pkdObject> pin);

  private:
    mutable std::unique_ptr<std::unordered_map<std::string_view, const pkdObject*>> pinIndex_;
};

namespace pkd {

// The objects of one kind by name: open addressing over the objects' own names, which
// stay put with their objects, so that a design of a million objects is indexed
// without a node per name.
class ObjectNameIndex {
  public:
    pkdObject* find(std::string_view name) const;
    // Records `object` under its name; false (nothing recorded) when the name is taken.
    bool add(pkdObject* object);

  private:
    struct Slot {
        pkdObject* object = nullptr;  // null: free
        std::size_t hash = 0;
    };
    std::size_t locate(std::string_view name, std::size_t hash) const;
    void grow();

    std::vector<Slot> slots_;  // a power of two in size, or empty
    std::size_t used_ = 0;
};

// Objects of one kind in file order, with an index by name (names are unique per kind).
struct NamedObjects {
    std::vector<std::unique_ptr<pkdObject>> inOrder;
    ObjectNameIndex byName;

    // The object named `name`, or null.
    pkdObject* find(std::string_view name) const { return byName.find(name); }
    // Appends `object` unless its name is taken; null when it is.
    pkdObject* add(std::unique_ptr<pkdObject> object) {
        if (!byName.add(object.get())) return nullptr;
        inOrder.push_back(std::move(object));
        return inOrder.back().get();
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
