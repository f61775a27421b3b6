/*
 * Follows a label's text from markup to screen: RichText::Parse turns it into characters with
 * their own scale, tint and weight, TextLayout breaks them into lines, and a Text component
 * shrinks them to fit, finds links, hides letters and paints. Parsing and breaking are tested
 * without a canvas; the TextTest cases that need a label build it with Show and read sizes, hits
 * or vertices. One more test holds the text files against the fonts and sprites.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/font.h"
#include "engine/canvas/painter.h"
#include "support/canvas_test.h"

using namespace Engine;

namespace
{

// Breaks markup, with a base font size of 40, at a width given in ems, and returns the plain text
// of each line. A line holds only a range of characters, so each is cut from a copy of the whole
// source, which also keeps the names of inline sprites.
std::vector<std::string> LinesOf(std::string_view markup, float ems)
{
    const TextLayout layout(RichText::Parse(markup, 40));
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Break(ems).Lines)
    {
        RichText part = layout.Source();
        part.Characters = {part.Characters.begin() + line.Begin, part.Characters.begin() + line.End};
        lines.push_back(part.Plain());
    }
    return lines;
}

}

TEST(RichTextTest, TagsNestAndAnythingElseIsText)
{
    const RichText text = RichText::Parse("a<color=#FF000080><size=50%>b<size=80>c</size></color>d</size><b>e</b>", 40);
    ASSERT_EQ(text.Plain(), "abcde");
    const auto& letters = text.Characters;
    // The base size is 40, so 80 is a scale of 2, and closing it returns to the 50% around it. The
    // closing color tag comes while that outer size is still open, and ends the tint without
    // touching the scale.
    EXPECT_EQ((std::vector{letters[0].Scale, letters[1].Scale, letters[2].Scale, letters[3].Scale, letters[4].Scale}),
              (std::vector{1.0f, 0.5f, 2.0f, 0.5f, 1.0f}));
    EXPECT_EQ(letters[2].Tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(letters[3].Tint);
    EXPECT_TRUE(letters[4].Bold);

    for (const char* literal : {"1 < 2 > 0", "<size=big>", "<color=#12>", "<b", "<>", "</x>", "<size=>"})
        EXPECT_EQ(RichText::Parse(literal, 40).Plain(), literal);
    // Closing tags of a known kind vanish even with nothing open, and the two bytes of an
    // unfinished UTF-8 sequence become one replacement character.
    EXPECT_EQ(RichText::Parse("</b></color>x\xE3\x81", 40).Plain(), "x\uFFFD");
}

TEST(TextLayoutTest, BreaksWhereEachLanguageAllows)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(LinesOf("one two three", 4.5f), (Lines{"one two", "three"}));
    EXPECT_EQ(LinesOf("one <nobr>two one</nobr>", 4.5f), (Lines{"one", "two one"}));
    EXPECT_EQ(LinesOf("a\n\nb", 9), (Lines{"a", "", "b"}));
    EXPECT_EQ(LinesOf("pay <sprite name=Hard> 100", 4), (Lines{"pay", "[Hard] 100"}));
    // Three letters fit, but the full stop may not begin a line, so the third letter goes down
    // with it.
    EXPECT_EQ(LinesOf("あいう。えお", 3.2f), (Lines{"あい", "う。え", "お"}));
}

using TextTest = CanvasTest;

TEST_F(TextTest, ShrinksToFitAndOwnsUpWhenItCannot)
{
    auto& text = *Show("{rect: {size: [300, 70]}, Text: {size: 60, text: Tennis}}").GetComponentInChildren<Text>();
    EXPECT_EQ(text.ShownFontSize(), 60);

    text.SetText("Skateboarding");
    EXPECT_LT(text.ShownFontSize(), 50);
    EXPECT_FALSE(text.Overflows());
    EXPECT_LE(text.ScreenBounds().Width, 150.5f);

    text.SetText("Skateboarding and skydiving for everyone in the whole town");
    EXPECT_EQ(text.ShownFontSize(), 32);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, OnlyALabelWithALinkTakesTouchesAndFindsIt)
{
    Node& label = Show("{rect: {size: [1000, 100]}, Text: {text: MMMM MMMM}}");
    auto& text = label.RequireComponent<Text>();
    EXPECT_EQ(Canvas::HitTest({300, 480}), nullptr);

    text.SetText("MMMM <link=\"https://example.com/a?b=c\">MMMM</link>");
    // The text is centred on x 270, so 300 falls on the second word, which is the link, and 240 on
    // the first.
    EXPECT_EQ(Canvas::HitTest({300, 480}), &label);
    EXPECT_EQ(text.LinkAt({300, 480}), "https://example.com/a?b=c");
    EXPECT_EQ(text.LinkAt({240, 480}), std::nullopt);
}

TEST_F(TextTest, HidingCharactersLeavesTheOthersInPlace)
{
    auto& text = Show("{Text: {text: <b>ab</b> cd}}").RequireComponent<Text>();
    const auto whole = PaintAll().Vertices();
    text.SetMaxVisibleCharacters(4);
    const auto part = PaintAll().Vertices();
    // The limit of 4 counts a, b, the space and c, but not the tags. The space paints nothing, so
    // three of the four letters remain.
    ASSERT_EQ(part.size(), whole.size() * 3 / 4);
    EXPECT_EQ(part.back().Position, whole[part.size() - 1].Position);
}

TEST_F(TextTest, TheFontsCoverEveryTextAndEveryInlineSpriteExists)
{
    for (const std::string& file : Resources::List("texts", ".yaml"))
    {
        const RichText text = RichText::Parse(*Resources::ReadFile("texts/" + file + ".yaml"), 40);
        // The whole file is parsed as markup, keys included, so their characters need a glyph too.
        for (const RichCharacter& character : text.Characters)
            EXPECT_TRUE(character.Code < ' ' || character.Code == U'\u200B' || character.Sprite >= 0 ||
                        Font::HasGlyph(character.Code))
                << file << " uses U+" << std::hex << static_cast<int>(character.Code);
        // A name holding a brace is not looked up; any other may be found under inline/ or by its
        // bare name.
        for (const std::string& name : text.Sprites)
            EXPECT_TRUE(name.find('{') != std::string::npos || Sprite::Find("inline/" + name) || Sprite::Find(name))
                << file << ": " << name;
    }
}

TEST_F(TextTest, AChangedLabelPaintsAsOneMadeThatWay)
{
    // An image first, so that the letters continue its batch.
    constexpr const char* Label = R"(
children:
  - {rect: {size: [100, 100]}, Image: {sprite: kit/Round}}
  - name: Label
    position: [30, -20, 0]
    rect: {size: [600, 200]}
    Text: {text: 'Tennis <sprite name=Hard> 5', size: 60, outline: '#000000', shadow: '#00000080'}
)";
    using Change = std::function<void(Node&, Text&)>;
    const std::vector<std::pair<std::string, Change>> changes = {
        {"nothing", [](Node&, Text&) {}},
        {"text", [](Node&, Text& text) { text.SetText("Golf <b>12</b>"); }},
        {"tint",
         [](Node&, Text& text) {
             text.SetTint({1, 0.5f, 0, 1});
         }},
        {"opacity", [](Node&, Text& text) { text.SetAlpha(0.5f); }},
        {"style",
         [](Node&, Text& text) {
             text.SetStyle({.Outline = Color{0, 0, 1, 1}});
         }},
        {"hidden letters", [](Node&, Text& text) { text.SetMaxVisibleCharacters(3); }},
        {"alignment", [](Node&, Text& text) { text.SetAlignment(Alignment::Left); }},
        {"pivot",
         [](Node& node, Text&) {
             RectTransform::Of(node).SetPivot({0, 1});
         }},
        {"size",
         [](Node& node, Text&) {
             RectTransform::Of(node).SetSize({300, 100});
         }},
        {"scale", [](Node& node, Text&) { node.SetLocalScale(Vector3(0.4f)); }},
        {"place",
         [](Node& node, Text&) {
             node.SetLocalPosition({-100, 50, 0});
         }},
    };
    for (const auto& [name, change] : changes)
        ExpectRepaintedAsNew(Label, name, [&](Node& shown) {
            // The change must go to the label, not to the root, which holds the image as well.
            Node& label = *shown.Find("Label");
            change(label, label.RequireComponent<Text>());
        });
}
