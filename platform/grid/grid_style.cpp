/*
 * Stores each attribute as an optional, so that "not given" stays distinct from a given default,
 * and merges, compares and hashes styles on that basis. ApplyFrom, SameFormat and Hash each list
 * the attributes by hand, so a new attribute has to be added to all three. The value is the
 * exception: ApplyFrom and Hash include it, SameFormat does not.
 */
#include "platform/grid/grid_style.h"

#include <functional>
#include <utility>

namespace {

// Getters return references, so the empty text they fall back on must outlive the call.
const std::string kEmpty;

// Mixes `value` into `seed` (the boost recipe, good enough for a table of formats).
template <typename T>
void Mix(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <typename T>
void MixOptional(std::size_t& seed, const std::optional<T>& value) {
    // Mixing in the presence flag first lets a missing attribute and one given as 0 or false feed
    // different input to the hash.
    Mix(seed, value.has_value());
    if (value) Mix(seed, *value);
}

template <typename T>
void Take(std::optional<T>& target, const std::optional<T>& given) {
    if (given) target = given;
}

}  // namespace

CGXStyle& CGXStyle::SetValue(std::string value) {
    value_ = std::move(value);
    return *this;
}

// The reference points into this style, so it must not be kept from a temporary style or past a
// later SetValue.
const std::string& CGXStyle::GetValue() const { return value_ ? *value_ : kEmpty; }

CGXStyle& CGXStyle::SetValueType(GridValueType type) {
    valueType_ = type;
    return *this;
}

CGXStyle& CGXStyle::SetControl(GridControl control) {
    control_ = control;
    return *this;
}

CGXStyle& CGXStyle::SetChoiceList(std::string items) {
    choiceList_ = std::move(items);
    return *this;
}

const std::string& CGXStyle::GetChoiceList() const { return choiceList_ ? *choiceList_ : kEmpty; }

// Splits at each newline and keeps empty items: "a\n\nb" gives a, an empty item and b, while "a\n"
// gives only a, because start then equals the size and the loop ends.
std::vector<std::string> CGXStyle::GetChoiceItems() const {
    std::vector<std::string> items;
    const std::string& list = GetChoiceList();
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        items.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

CGXStyle& CGXStyle::SetHorizontalAlignment(GridHorizontalAlignment alignment) {
    horizontalAlignment_ = alignment;
    return *this;
}

CGXStyle& CGXStyle::SetVerticalAlignment(GridVerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    return *this;
}

CGXStyle& CGXStyle::SetBackground(GridColor color) {
    background_ = color;
    return *this;
}

CGXStyle& CGXStyle::SetEnabled(bool enabled) {
    enabled_ = enabled;
    return *this;
}

CGXStyle& CGXStyle::SetBorders(unsigned sides) {
    borders_ = sides;
    return *this;
}

CGXStyle& CGXStyle::SetUserAttribute(unsigned id, std::string text) {
    userAttributes_[id] = std::move(text);
    return *this;
}

const std::string& CGXStyle::GetUserAttribute(unsigned id) const {
    // Uses find because operator[] would insert a missing id, which would also make the style
    // compare unequal to one without it.
    auto found = userAttributes_.find(id);
    return found == userAttributes_.end() ? kEmpty : found->second;
}

void CGXStyle::ApplyFrom(const CGXStyle& given) {
    Take(value_, given.value_);
    Take(valueType_, given.valueType_);
    Take(control_, given.control_);
    Take(choiceList_, given.choiceList_);
    Take(horizontalAlignment_, given.horizontalAlignment_);
    Take(verticalAlignment_, given.verticalAlignment_);
    Take(background_, given.background_);
    Take(enabled_, given.enabled_);
    Take(borders_, given.borders_);
    // Merged id by id; assigning the whole map would lose ids that only this style has.
    for (const auto& [id, text] : given.userAttributes_) userAttributes_[id] = text;
}

CGXStyle CGXStyle::WithoutValue() const {
    CGXStyle format = *this;
    format.value_.reset();
    return format;
}

bool CGXStyle::SameFormat(const CGXStyle& other) const {
    return valueType_ == other.valueType_ && control_ == other.control_ &&
           choiceList_ == other.choiceList_ && horizontalAlignment_ == other.horizontalAlignment_ &&
           verticalAlignment_ == other.verticalAlignment_ && background_ == other.background_ &&
           enabled_ == other.enabled_ && borders_ == other.borders_ &&
           userAttributes_ == other.userAttributes_;
}

// Covers the value too, so two styles that SameFormat matches can hash differently; take
// WithoutValue first when looking up by format.
std::size_t CGXStyle::Hash() const {
    std::size_t seed = 0;
    MixOptional(seed, value_);
    MixOptional(seed, valueType_);
    MixOptional(seed, control_);
    MixOptional(seed, choiceList_);
    MixOptional(seed, horizontalAlignment_);
    MixOptional(seed, verticalAlignment_);
    Mix(seed, background_.has_value());
    if (background_) {
        // Packs the colour into one number, since GridColor has no std::hash: 255, 128, 0 becomes
        // 0xFF8000.
        Mix(seed, (background_->red << 16) | (background_->green << 8) | background_->blue);
    }
    MixOptional(seed, enabled_);
    MixOptional(seed, borders_);
    // The map iterates in id order, so the order in which attributes were set does not affect the
    // hash.
    for (const auto& [id, text] : userAttributes_) {
        Mix(seed, id);
        Mix(seed, text);
    }
    return seed;
}
