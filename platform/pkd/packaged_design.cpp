#include "platform/pkd/packaged_design.h"

#include <functional>

namespace {
// Up to this many pins are looked through one by one; more are indexed.
constexpr std::size_t kPinsWithoutIndex = 8;
}  // namespace

const pkdObject* pkdObject::findPin(std::string_view pinName) const {
    if (pins.size() <= kPinsWithoutIndex) {
        for (const auto& pin : pins) {
            if (pin->name == pinName) return pin.get();
        }
        return nullptr;
    }
    if (pinIndex_ == nullptr) {
        pinIndex_ = std::make_unique<std::unordered_map<std::string_view, const pkdObject*>>();
        pinIndex_->reserve(pins.size());
        for (const auto& pin : pins) pinIndex_->emplace(pin->name, pin.get());
    }
    const auto found = pinIndex_->find(pinName);
    return found == pinIndex_->end() ? nullptr : found->second;
}

pkdObject* pkdObject::addPin(std::unique_ptr<pkdObject> pin) {
    pkdObject* added = pin.get();
    pins.push_back(std::move(pin));
    if (pinIndex_ != nullptr) pinIndex_->emplace(added->name, added);
    return added;
}

namespace pkd {

std::size_t ObjectNameIndex::locate(std::string_view name, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& candidate = slots_[slot];
        if (candidate.object == nullptr) return slot;
        if (candidate.hash == hash && candidate.object->name == name) return slot;
    }
}

pkdObject* ObjectNameIndex::find(std::string_view name) const {
    if (used_ == 0) return nullptr;
    return slots_[locate(name, std::hash<std::string_view>{}(name))].object;
}

bool ObjectNameIndex::add(pkdObject* object) {
    if ((used_ + 1) * 4 > slots_.size() * 3) grow();
    const std::size_t hash = std::hash<std::string_view>{}(object->name);
    Slot& slot = slots_[locate(object->name, hash)];
    if (slot.object != nullptr) return false;
    slot = Slot{object, hash};
    ++used_;
    return true;
}

void ObjectNameIndex::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.object == nullptr) continue;
        std::size_t at = slot.hash & mask;
        while (slots_[at].object != nullptr) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

}  // namespace pkd
