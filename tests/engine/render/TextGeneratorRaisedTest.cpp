// <sup> in laid-out text: the tags are not laid out, the marked characters sit higher and are
// smaller, the text around them is placed as without the tags, and a stray closing tag or other
// markup is printed as it stands.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/TextGenerator.h"

namespace {

using namespace engine;

// Lays short strings out with the default font and checks the resulting glyph lists, mostly
// against the same characters laid out without tags. Lay produces the list and Codes turns it back
// into text, which the tests compare first so that an index means the same character in both
// lists. Baselines grow downward, so a raised glyph has the smaller value.
class TextRaisedTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>();
        font = Font::Default();
        // A fatal failure here makes gtest skip the test body, so Lay can dereference the font
        // without a check of its own.
        ASSERT_TRUE(font);
    }
    void TearDown() override { engine_.reset(); }

    std::vector<TextGenerator::PlacedGlyph> Lay(const std::string& text, TextAnchor anchor = TextAnchor::UpperLeft) {
        // The 60 is repeated in the raise expected by the last test, so the two must change
        // together.
        return TextGenerator::Layout(*font, text, 2000.0f, 400.0f, TextGenerator::Anchored(anchor, 60));
    }
    static std::string Codes(const std::vector<TextGenerator::PlacedGlyph>& glyphs) {
        std::string out;
        for (const auto& g : glyphs) out += static_cast<char>(g.codepoint);
        return out;
    }

    std::unique_ptr<Engine> engine_;
    std::shared_ptr<Font> font;
};

TEST_F(TextRaisedTest, TheTagsAreNotLaidOutAndTheMarkedGlyphsSitHigherAndSmaller) {
    const auto plain = Lay("Terrier");
    const auto marked = Lay("Terrier<sup>TM</sup>");
    const auto bare = Lay("TerrierTM");
    ASSERT_EQ(Codes(marked), "TerrierTM");
    ASSERT_EQ(marked.size(), bare.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(marked[i].x, plain[i].x) << i;
        EXPECT_EQ(marked[i].baseline, plain[i].baseline) << i;
        EXPECT_EQ(marked[i].glyph, plain[i].glyph) << i;
    }
    // Indices 7 and 8, the T and the M.
    for (size_t i = plain.size(); i < marked.size(); ++i) {
        EXPECT_LT(marked[i].baseline, bare[i].baseline) << "raised: " << i;
        EXPECT_LT(marked[i].glyph->height, bare[i].glyph->height) << "smaller: " << i;
        EXPECT_LT(marked[i].glyph->advance, bare[i].glyph->advance) << i;
    }
    EXPECT_EQ(marked[plain.size()].x, bare[plain.size()].x) << "the raised text starts where the tag stood";
    EXPECT_EQ(TextGenerator::Lines(*font, "Terrier<sup>TM</sup>", 2000.0f, TextGenerator::Anchored(TextAnchor::UpperLeft, 60)),
              std::vector<std::string>{"TerrierTM"});
}

TEST_F(TextRaisedTest, CentredTextIsCentredOnItsNarrowerWidth) {
    const auto bare = Lay("TerrierTM", TextAnchor::UpperCenter);
    const auto marked = Lay("Terrier<sup>TM</sup>", TextAnchor::UpperCenter);
    ASSERT_EQ(marked.size(), bare.size());
    EXPECT_GT(marked.front().x, bare.front().x) << "a narrower line starts further right";
}

TEST_F(TextRaisedTest, OnlyASupTagIsReadAndAStrayOrUnclosedOneIsHandled) {
    struct Case {
        const char* text;
        const char* laidOut;
        const char* raised;  // per laid-out glyph: 1 raised, 0 on the line
    };
    const int line = Lay("x").front().baseline;
    // Openings and closings are paired: in the nested case c is still raised after the first
    // closing tag, and only d is back on the line. An unclosed tag raises everything to the end of
    // the text.
    for (const Case& c : std::vector<Case>{
             {"a</sup>b", "a</sup>b", "00000000"},
             {"<b>x</b>", "<b>x</b>", "00000000"},
             {"<sub>x</sub>", "<sub>x</sub>", "000000000000"},
             {"<sup", "<sup", "0000"},
             {"ab<sup>cd", "abcd", "0011"},
             {"<sup>a<sup>b</sup>c</sup>d", "abcd", "1110"},
         }) {
        SCOPED_TRACE(c.text);
        const auto glyphs = Lay(c.text);
        ASSERT_EQ(Codes(glyphs), c.laidOut);
        // 60 * 2 / 5 is 24 in integer arithmetic, and b inside two tags is raised by the same 24
        // as a.
        for (size_t i = 0; i < glyphs.size(); ++i)
            EXPECT_EQ(glyphs[i].baseline, c.raised[i] == '1' ? line - 60 * 2 / 5 : line) << i;
    }
}

}  // namespace
