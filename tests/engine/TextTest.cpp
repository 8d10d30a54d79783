/*
 * Checks line breaking, shrinking and growing of text by the sizes of the labels, then the UTF-8
 * and Base64 conversions by their exact results.
 */
#include "StageFixture.h"
#include "engine/core/Base64.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

using TextTest = StageFixture;

TEST_F(TextTest, ChineseWrapsBetweenCharactersButNotBeforeAFullStop) {
    struct Case {
        const char* text;
        float boxWidth;
        int lines;
    };
    // A character is as wide as the font size, so 60 holds three and 59 only two. The full stop
    // may not start a line and takes the third character down with it, which makes three lines. A
    // width of 0 means no wrapping, an empty line counts, and a word too wide for the box is
    // broken.
    for (const Case c : {Case{"一二三四五六", 0, 1},
                         {"一二三四五六", 60, 2},
                         {"一二三四五六", 59, 3},
                         {"一二三。四五", 60, 3},
                         {"一\n\n二", 0, 3},
                         {"WWWWW", 60, 2}}) {
        EXPECT_FLOAT_EQ(Label::create(c.text, bold(20), {.width = c.boxWidth})->height(),
                        24.F * static_cast<float>(c.lines))
            << c.text;
    }
    EXPECT_EQ(Label::create("一二三", regular(20))->width(), 60);
}

TEST_F(TextTest, TextThatOverflowsShrinksAndARichLineGrows) {
    // Four characters at size 40 need 160, so the size drops to 25 to fit 100. A line is 1.2 times
    // the size.
    EXPECT_EQ(Label::create("一二三四", bold(40), {.maxWidth = 100})->size(), Size(100, 25 * 1.2F));

    const TextBox box{.width = 80, .height = 50};
    const TextLayout::Raster raster =
        TextLayout({{"这一段话放不进这么小的格子", bold(30)}}, box).rasterise();
    EXPECT_LE(raster.topLeft.y + raster.image->size().height, box.height + 1);

    const std::vector<TextSpan> spans{{"一二三", bold(25)}, {"四五六", regular(25)}};
    EXPECT_EQ(RichText::create(spans, {.width = 430}, 60)->height(), 60);
    // A width of 50 holds two characters of 25, which makes three lines of 30 and exceeds the
    // minimum of 60.
    EXPECT_FLOAT_EQ(RichText::create(spans, {.width = 50}, 60)->height(), 90);
}

TEST(Utf8, InvalidBytesBecomeReplacementMarks) {
    EXPECT_EQ(utf8::encode(utf8::decode("aé塔😀")), "aé塔😀");
    // Each byte of a broken sequence gives one mark: here a cut-off character, then an overlong
    // NUL, then a surrogate.
    EXPECT_EQ(utf8::decode("\xE5\xA1z"), U"\uFFFD\uFFFDz");
    EXPECT_EQ(utf8::decode("\xC0\x80"), U"\uFFFD\uFFFD");
    EXPECT_EQ(utf8::decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Base64, FollowsTheStandard) {
    for (const auto& [bytes, text] : {std::pair{"", ""},
                                      {"f", "Zg=="},
                                      {"fo", "Zm8="},
                                      {"foo", "Zm9v"},
                                      {"\xFB\xFF\xBF!", "+/+/IQ=="}}) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    // These have a wrong length, too much padding, data after padding and characters outside the
    // alphabet.
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Zg *"})
        EXPECT_EQ(base64::decode(text), std::nullopt) << text;
}
