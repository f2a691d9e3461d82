#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// How a cell's value is meant: as text, or as a number written in decimal. Values are
// always stored and read back as text; the kind tells editors and choice lists which.
enum class GridValueType { Text, Number };

// The control that shows and edits a cell.
enum class GridControl { Edit, DropDownList, CheckBox };

enum class GridHorizontalAlignment { Left, Center, Right };
enum class GridVerticalAlignment { Top, Center };

// A background colour, red, green and blue from 0 to 255.
struct GridColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const GridColor&, const GridColor&) = default;
};

// Sides of a cell that carry a border line (bits, combined with |).
namespace GridBorder {
inline constexpr unsigned Left = 0x1;
inline constexpr unsigned Top = 0x2;
inline constexpr unsigned Right = 0x4;
inline constexpr unsigned Bottom = 0x8;
inline constexpr unsigned All = Left | Top | Right | Bottom;
}  // namespace GridBorder

// The attributes of a cell, each either given or not. Writing a style to cells sets only
// the attributes it gives (the value among them) and leaves the others as they were; a
// style read back from a cell gives every attribute that was ever written to it.
// Setters answer the style itself so that a style can be built in one expression.
class CGXStyle {
  public:
    CGXStyle& SetValue(std::string value);
    bool HasValue() const { return value_.has_value(); }
    // The value's text; empty when none is given.
    const std::string& GetValue() const;

    CGXStyle& SetValueType(GridValueType type);
    bool HasValueType() const { return valueType_.has_value(); }
    // Text when none is given.
    GridValueType GetValueType() const { return valueType_.value_or(GridValueType::Text); }

    CGXStyle& SetControl(GridControl control);
    bool HasControl() const { return control_.has_value(); }
    // A plain edit when none is given.
    GridControl GetControl() const { return control_.value_or(GridControl::Edit); }

    // The items of a drop-down list, each ended by "\n".
    CGXStyle& SetChoiceList(std::string items);
    bool HasChoiceList() const { return choiceList_.has_value(); }
    const std::string& GetChoiceList() const;
    // The items one by one; a last item without its "\n" counts as an item too.
    std::vector<std::string> GetChoiceItems() const;

    CGXStyle& SetHorizontalAlignment(GridHorizontalAlignment alignment);
    bool HasHorizontalAlignment() const { return horizontalAlignment_.has_value(); }
    GridHorizontalAlignment GetHorizontalAlignment() const {
        return horizontalAlignment_.value_or(GridHorizontalAlignment::Left);
    }

    CGXStyle& SetVerticalAlignment(GridVerticalAlignment alignment);
    bool HasVerticalAlignment() const { return verticalAlignment_.has_value(); }
    GridVerticalAlignment GetVerticalAlignment() const {
        return verticalAlignment_.value_or(GridVerticalAlignment::Top);
    }

    CGXStyle& SetBackground(GridColor color);
    bool HasBackground() const { return background_.has_value(); }
    // White when none is given.
    GridColor GetBackground() const { return background_.value_or(GridColor{255, 255, 255}); }

    CGXStyle& SetEnabled(bool enabled);
    bool HasEnabled() const { return enabled_.has_value(); }
    // Enabled when not given.
    bool GetEnabled() const { return enabled_.value_or(true); }

    // GridBorder sides. Kept for the view; the grid itself draws nothing.
    CGXStyle& SetBorders(unsigned sides);
    bool HasBorders() const { return borders_.has_value(); }
    unsigned GetBorders() const { return borders_.value_or(0); }

    // Numbered texts kept for the control (for example 51019 and 51020).
    CGXStyle& SetUserAttribute(unsigned id, std::string text);
    bool HasUserAttribute(unsigned id) const { return userAttributes_.contains(id); }
    // The text of attribute `id`; empty when it is not given.
    const std::string& GetUserAttribute(unsigned id) const;
    const std::map<unsigned, std::string>& GetUserAttributes() const { return userAttributes_; }

    // Sets on this style every attribute that `given` gives, keeping the others; user
    // attributes are taken over one id at a time.
    void ApplyFrom(const CGXStyle& given);
    // This style without its value: the part that cells can share.
    CGXStyle WithoutValue() const;
    // Whether this style and `other` give the same attributes, their values aside.
    bool SameFormat(const CGXStyle& other) const;
    std::size_t Hash() const;

    friend bool operator==(const CGXStyle&, const CGXStyle&) = default;

  private:
    std::optional<std::string> value_;
    std::optional<GridValueType> valueType_;
    std::optional<GridControl> control_;
    std::optional<std::string> choiceList_;
    std::optional<GridHorizontalAlignment> horizontalAlignment_;
    std::optional<GridVerticalAlignment> verticalAlignment_;
    std::optional<GridColor> background_;
    std::optional<bool> enabled_;
    std::optional<unsigned> borders_;
    std::map<unsigned, std::string> userAttributes_;
};
