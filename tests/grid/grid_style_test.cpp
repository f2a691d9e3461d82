/*
 * Tests the cell style as a set of optional attributes: laying one style over another, the
 * defaults read from absent attributes, splitting the choice list, and equality with hashing. The
 * patch cases all start from one style that has every attribute set, so an attribute that a patch
 * wrongly clears or overwrites shows up as an inequality.
 */
#include "platform/grid/grid_style.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// A style that gives every attribute, each with a value other than its default.
CGXStyle FullStyle() {
    // Keep these values different from the defaults and from those in the patch cases below; a
    // patch repeating a value found here would pass even if it were not applied.
    return CGXStyle()
        .SetValue("4")
        .SetValueType(GridValueType::Number)
        .SetControl(GridControl::DropDownList)
        .SetChoiceList("Comp\nFunction\nNet\nPin\n")
        .SetHorizontalAlignment(GridHorizontalAlignment::Center)
        .SetVerticalAlignment(GridVerticalAlignment::Center)
        .SetBackground(GridColor{1, 2, 3})
        .SetEnabled(false)
        .SetBorders(GridBorder::All)
        .SetUserAttribute(51019, "1");
}

// `patch` holds just the attributes to lay over the full style. `expected` is a function, so the
// style it describes is built when the test calls it, separately from the one being patched.
struct PatchCase {
    const char* name;
    CGXStyle patch;
    // Applied to FullStyle() by hand: what the patched style must equal.
    std::function<CGXStyle()> expected;
};

// gtest prints the case by its name, not its bytes (which hold padding).
void PrintTo(const PatchCase& c, std::ostream* out) { *out << c.name; }

class ApplyFromTest : public testing::TestWithParam<PatchCase> {};

// Comparing whole styles checks both halves at once: the given attribute has changed, and the
// others have survived.
TEST_P(ApplyFromTest, ChangesOnlyTheGivenAttribute) {
    CGXStyle style = FullStyle();
    style.ApplyFrom(GetParam().patch);
    EXPECT_EQ(style, GetParam().expected());
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation. The "enabled" case gives true, which is also the default, and must still override
// the false in the full style. Attribute 51020 is added beside 51019, while a second 51019
// replaces the first.
INSTANTIATE_TEST_SUITE_P(
    EachAttribute, ApplyFromTest,
    testing::Values(
        PatchCase{"nothing", CGXStyle(), [] { return FullStyle(); }},
        PatchCase{"value", CGXStyle().SetValue("0"), [] { return FullStyle().SetValue("0"); }},
        // An empty value is a given value, not an absent one.
        PatchCase{"emptyValue", CGXStyle().SetValue(""), [] { return FullStyle().SetValue(""); }},
        PatchCase{"valueType", CGXStyle().SetValueType(GridValueType::Text),
                  [] { return FullStyle().SetValueType(GridValueType::Text); }},
        PatchCase{"control", CGXStyle().SetControl(GridControl::CheckBox),
                  [] { return FullStyle().SetControl(GridControl::CheckBox); }},
        PatchCase{"choices", CGXStyle().SetChoiceList("A\n"),
                  [] { return FullStyle().SetChoiceList("A\n"); }},
        PatchCase{"alignment", CGXStyle().SetHorizontalAlignment(GridHorizontalAlignment::Left),
                  [] { return FullStyle().SetHorizontalAlignment(GridHorizontalAlignment::Left); }},
        PatchCase{"vertical", CGXStyle().SetVerticalAlignment(GridVerticalAlignment::Top),
                  [] { return FullStyle().SetVerticalAlignment(GridVerticalAlignment::Top); }},
        PatchCase{"background", CGXStyle().SetBackground(GridColor{255, 255, 255}),
                  [] {
                      return FullStyle().SetBackground(GridColor{255, 255, 255});
                  }},
        PatchCase{"enabled", CGXStyle().SetEnabled(true),
                  [] { return FullStyle().SetEnabled(true); }},
        PatchCase{"borders", CGXStyle().SetBorders(GridBorder::Top),
                  [] { return FullStyle().SetBorders(GridBorder::Top); }},
        // User attributes are taken over one id at a time.
        PatchCase{"otherUserAttribute", CGXStyle().SetUserAttribute(51020, "0"),
                  [] { return FullStyle().SetUserAttribute(51020, "0"); }},
        PatchCase{"sameUserAttribute", CGXStyle().SetUserAttribute(51019, "0"),
                  [] { return FullStyle().SetUserAttribute(51019, "0"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridStyleTest, AbsentAttributesReadAsDefaults) {
    // An absent value and a given empty one both read as "", so HasValue() is what tells them
    // apart.
    const CGXStyle style;
    EXPECT_FALSE(style.HasValue());
    EXPECT_EQ(style.GetValue(), "");
    EXPECT_EQ(style.GetControl(), GridControl::Edit);
    EXPECT_TRUE(style.GetEnabled());
    EXPECT_FALSE(style.HasUserAttribute(51019));
    EXPECT_EQ(style.GetUserAttribute(51019), "");
}

TEST(GridStyleTest, ChoiceItemsAreEndedByLineFeeds) {
    struct Case {
        const char* list;
        std::vector<std::string> items;
    };
    // The line feed ends an item rather than separating two, so "Pin\n" is not followed by an
    // empty fifth item, while the empty text between two line feeds does count.
    const Case cases[] = {
        {"Comp\nFunction\nNet\nPin\n", {"Comp", "Function", "Net", "Pin"}},
        {"", {}},
        {"A\n\nB\n", {"A", "", "B"}},  // an empty item keeps its place
        {"A\nB", {"A", "B"}},          // a last item without its line feed still counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CGXStyle().SetChoiceList(c.list).GetChoiceItems(), c.items) << c.list;
    }
}

TEST(GridStyleTest, EqualStylesHashEqualAndValueIsPartOfEquality) {
    // The two styles are built separately, so the hash has to depend on their contents and not on
    // the object.
    EXPECT_EQ(FullStyle().Hash(), FullStyle().Hash());
    EXPECT_FALSE(FullStyle() == FullStyle().SetValue("5"));
    // The values "4" and "5" are the sole difference between these styles, so they must compare
    // equal once the value is taken out.
    EXPECT_EQ(FullStyle().WithoutValue(), FullStyle().SetValue("5").WithoutValue());
    EXPECT_FALSE(FullStyle().WithoutValue().HasValue());
}

}  // namespace
