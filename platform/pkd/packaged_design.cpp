/*
 * Answers two kinds of look-up while a design is built and used: pins by name within their part or
 * instance, and properties by name and value. Both start with a cheap guess, a short scan or the
 * last property's followers, and turn to a hash index when that cannot answer.
 */
#include "platform/pkd/packaged_design.h"

namespace pkd {
namespace {
// Up to this many pins are looked through one by one; more are indexed.
constexpr std::size_t kPinsWithoutIndex = 8;
}  // namespace

const Pin* PinnedObject::findPin(std::string_view pinName) const {
    if (pins.size() <= kPinsWithoutIndex) {
        for (const Pin& pin : pins) {
            if (pin.name == pinName) return &pin;
        }
        return nullptr;
    }
    // A file's tenth pin, looked up before it is added, finds nine here and builds the index; from
    // then on addPin must keep it complete.
    if (pinIndex_ == nullptr) {
        pinIndex_ = std::make_unique<ObjectNameIndex>();
        for (std::uint32_t at = 0; at < pins.count; ++at) {
            const std::string_view name = pins[at].name.view();
            pinIndex_->add(hashName(name), at, pinNamed(name));
        }
    }
    const std::uint32_t at = pinIndex_->find(hashName(pinName), pinNamed(pinName));
    return at == ObjectNameIndex::kNone ? nullptr : &pins[at];
}

Pin* PinnedObject::addPin(const Pin& pin, RunArena<Pin>& runs) {
    runs.append(pins, pin);
    if (pinIndex_ != nullptr) {
        const std::string_view name = pin.name.view();
        // The append has already counted the pin, hence count - 1. Without this step findPin would
        // miss it.
        pinIndex_->add(hashName(name), pins.count - 1, pinNamed(name));
    }
    return &pins[pins.count - 1];
}

const Property* PackagedDesign::property(std::string_view name, std::string_view value) {
    const auto holds = [&](const Property* property) {
        return property != nullptr && property->name == name && property->value == value;
    };
    const Property* found = nullptr;
    if (lastProperty_ == nullptr) {
        found = indexedProperty(name, value);
    } else if (auto& followers = lastProperty_->followers; holds(followers[0])) {
        found = followers[0];
    } else {
        found = holds(followers[1]) ? followers[1] : indexedProperty(name, value);
        // The latest follower moves to the front: with followers {C, B}, asking for B gives {B,
        // C}, and asking for a new D gives {D, C}.
        followers[1] = followers[0];
        followers[0] = found;
    }
    lastProperty_ = found;
    return found;
}

const Property* PackagedDesign::indexedProperty(std::string_view name, std::string_view value) {
    const PropertyKey key(name, value);
    if (const Property* known = propertiesByNameAndValue_.find(key)) return known;
    const Property& made =
        properties_.emplace_back(propertyName(name, hashName(name)), propertyTexts_.store(value));
    propertiesByNameAndValue_.add(key, &made);
    return &made;
}

Text PackagedDesign::propertyName(std::string_view name, std::size_t hash) {
    const auto position = static_cast<std::uint32_t>(propertyNames_.size());
    // Only positions recorded earlier are compared, so the new one need not exist yet. When it is
    // answered, the text must be appended at once to land there.
    const std::uint32_t at = propertyNamesByText_.add(
        hash, position, [&](std::uint32_t i) { return propertyNames_[i] == name; });
    if (at != position) return propertyNames_[at];
    return propertyNames_.emplace_back(propertyTexts_.store(name));
}

}  // namespace pkd
