/*
 * Checks reading and writing of hex colours, conversion between float channels and bytes, and
 * arithmetic on colours. Bytes compares a Color32 with four expected numbers and serves both the
 * parsing and the conversion tests. Parsed colours are checked after going through Color32, so a
 * change to its rounding can break the parsing test as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

using engine::Color;
using engine::Color32;

namespace {

::testing::AssertionResult Bytes(const Color32& c, int r, int g, int b, int a) {
    // Returning an AssertionResult rather than a bool lets a failed EXPECT_TRUE print the actual
    // colour next to the expected one.
    if (c.r == r && c.g == g && c.b == b && c.a == a) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << c.ToString() << " != RGBA(" << r << ", " << g << ", " << b << ", " << a
                                         << ")";
}

}  // namespace

TEST(ColorTest, ParsesHexForms) {
    struct Case {
        const char* text;
        int r, g, b, a;
    };
    // Short forms double each digit: "F80" becomes FF 88 00, or 255, 136, 0, and the c in "#f80c"
    // becomes CC, or 204. Without alpha digits the alpha is 255.
    const Case cases[] = {
        {"FF8000", 255, 128, 0, 255},  {"#ff8000", 255, 128, 0, 255}, {"12345678", 0x12, 0x34, 0x56, 0x78},
        {"#aBcDeF80", 0xAB, 0xCD, 0xEF, 0x80}, {"F80", 255, 136, 0, 255}, {"#f80c", 255, 136, 0, 204},
        {"000", 0, 0, 0, 255},         {"#00000000", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // No row expects magenta, so a parser that returns true without writing the output fails.
        Color out = Color::Magenta();
        ASSERT_TRUE(Color::TryParseHex(c.text, out)) << c.text;
        EXPECT_TRUE(Bytes(Color32(out), c.r, c.g, c.b, c.a)) << c.text;
    }
}

TEST(ColorTest, RejectsBadHexAndLeavesOutputUntouched) {
    // Several entries have a valid digit count and fail only on a character: "0xFFFFFF" has eight,
    // "FF-F00" six and "FFF#" four. The explicit length 6 keeps the embedded NUL, since a plain
    // literal would end at "FF".
    const std::string bad[] = {
        "",       "#",       "F",        "FF",      "FFFFF",     "FFFFFFF", "FFFFFFFFF", "##FFF",
        "GGG",    "12345z",  " FFFFFF",  "FFFFFF ", "0xFFFFFF",  "FF-F00",  std::string("FF\0FFF", 6),
        "FFF#",
    };
    for (const std::string& text : bad) {
        Color out(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_FALSE(Color::TryParseHex(text, out)) << '"' << text << '"';
        EXPECT_EQ(out.r, 0.1f);
        EXPECT_EQ(out.g, 0.2f);
        EXPECT_EQ(out.b, 0.3f);
        EXPECT_EQ(out.a, 0.4f);
    }
}

TEST(ColorTest, HexOutputIsUpperCaseAndRoundTrips) {
    EXPECT_EQ(Color(1, 0.5f, 0).ToHexRGB(), "FF8000");
    EXPECT_EQ(Color(1, 0.5f, 0, 0).ToHexRGBA(), "FF800000");
    // 2 and -1 clamp to FF and 00, and 0.0392157 * 255 is about 10, which is 0A.
    EXPECT_EQ(Color(2, -1, 0.0392157f, 1).ToHexRGBA(), "FF000AFF");  // clamped
    Color parsed;
    ASSERT_TRUE(Color::TryParseHex("#1A2B3C4D", parsed));
    EXPECT_EQ(parsed.ToHexRGBA(), "1A2B3C4D");
    EXPECT_EQ(parsed.ToHexRGB(), "1A2B3C");
}

TEST(ColorTest, Color32ConversionRoundsClampsAndGuardsNaN) {
    struct Case {
        float value;
        int byte;
    };
    // Channels are scaled by 255 and rounded, not truncated: 0.998 gives 254.49 and so 254. NaN
    // needs its own row because converting it to an integer is undefined in C++, and 0 is the
    // agreed result.
    const Case cases[] = {
        {0.0f, 0},  {1.0f, 255}, {-0.5f, 0},      {1.5f, 255},     {0.2f, 51},
        {0.5f, 128},  // 127.5 rounds to even
        {0.001f, 0}, {0.003f, 1},  // 0.255 and 0.765
        {0.998f, 254}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Bytes(Color32(Color(c.value, c.value, c.value, c.value)), c.byte, c.byte, c.byte, c.byte))
            << c.value;
    }
    Color back = Color32(51, 0, 255, 128);
    EXPECT_FLOAT_EQ(back.r, 0.2f);
    EXPECT_FLOAT_EQ(back.b, 1.0f);
    EXPECT_FLOAT_EQ(back.a, 128.0f / 255.0f);
    // Every byte survives the trip through Color.
    for (int i = 0; i < 256; ++i) {
        uint8_t v = static_cast<uint8_t>(i);
        ASSERT_TRUE(Bytes(Color32(Color(Color32(v, v, v, v))), i, i, i, i));
    }
}

TEST(ColorTest, ArithmeticLerpAndConstants) {
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color::Clear().a, 0.0f);
    EXPECT_TRUE(Color::Grey() == Color::Gray());
    // This yellow isn't the pure FFFF00.
    EXPECT_EQ(Color::Yellow().ToHexRGB(), "FFEB04");
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    // Lerp clamps t, so 3 acts as 1 and gives the end colour. LerpUnclamped below goes past the
    // end: 0.5 * 2 = 1.
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::Clear(), 3.0f) == Color::Clear());
    EXPECT_TRUE(Color::LerpUnclamped(Color(0, 0, 0, 0), Color(0.5f, 0, 0, 0), 2.0f) == Color(1, 0, 0, 0));
    // Operators work on all four channels, alpha included, and don't clamp: the two opaque colours
    // add up to alpha 2, and the subtraction below leaves alpha 0.
    EXPECT_TRUE(Color::Red() + Color::Blue() == Color(1, 0, 1, 2));
    EXPECT_TRUE(Color::White() - Color::Red() == Color(0, 1, 1, 0));
    EXPECT_TRUE(Color(0.5f, 1, 1, 1) * Color(0.5f, 0.5f, 0, 1) == Color(0.25f, 0.5f, 0, 1));
    EXPECT_TRUE(2.0f * Color(0.25f, 0, 0, 0.5f) == Color(0.5f, 0, 0, 1));
    EXPECT_TRUE(Color(1, 1, 1, 1) / 4.0f == Color(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f) != Color(0.5f, 0.5f, 0.51f));
    EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::Green().Grayscale(), 0.587f, 1e-6f);
}
