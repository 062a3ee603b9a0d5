/*
 * Checks the text parsers, the binary reader and the random string helper in Utils. Bad input
 * never throws here: each function returns a fallback value and writes to the log, so most tests
 * check the result and the captured log together. The fallbacks differ between the parsers, above
 * all for empty and missing text.
 */
#include "core/util/Utils.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"

namespace {

TEST(UtilsTest, StringToIntTable) {
    struct Case {
        std::optional<std::string_view> text;
        int32_t expected;
        bool warns;
    };
    // Blank text is not the same as empty text: \"\" quietly gives the default, while a single
    // space gives the default with a warning. Spaces around a number are accepted.
    const Case cases[] = {
        {"42", 42, false},
        {"  -17 ", -17, false},
        {"+8", 8, false},
        {"2147483647", 2147483647, false},
        {"-2147483648", -2147483647 - 1, false},
        {"", 99, false},            // empty: the default
        {std::nullopt, 0, false},   // missing: 0
        {"2147483648", 99, true},   // overflow
        {"12abc", 99, true},
        {"1.5", 99, true},
        {"+-3", 99, true},
        {" ", 99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? std::string(*c.text) : "<missing>");
        // A new capture for each case, so a warning from one row cannot count for the next.
        engine::LogCapture log;
        // The default 99 differs from 0, which keeps the fallback apart from the result for
        // missing text.
        EXPECT_EQ(Utils::StringToInt(c.text, 99), c.expected);
        EXPECT_EQ(log.Contains("This is not a valid number"), c.warns);
    }
}

// Data texts use the invariant format whatever the device's locale.
TEST(UtilsTest, StringToFloatIsInvariant) {
    struct Case {
        const char* text;
        float expected;
    };
    for (const Case& c : {Case{"1.5", 1.5f}, Case{" -0.25 ", -0.25f}, Case{"+.5", 0.5f}, Case{"3e2", 300.0f},
                          Case{"7", 7.0f}, Case{"1E-3", 0.001f}}) {
        engine::LogCapture log;
        EXPECT_FLOAT_EQ(Utils::StringToFloat(c.text), c.expected) << c.text;
        EXPECT_TRUE(log.Lines().empty()) << c.text;
    }
    // Texts that read as no finite float: infinities, not-a-number, beyond the range of a float.
    for (const char* text : {"1,5", "", "abc", "1.5.2", "1 000", "0x10", "inf", "-Infinity", "nan", "NaN(1)", "1e39"}) {
        engine::LogCapture log;
        // Zero is also a valid result, so the log line is what marks a failure. 1e39 fits a double
        // but is above the largest float, about 3.4e38, and a comma is refused rather than skipped
        // as a separator.
        EXPECT_EQ(Utils::StringToFloat(text), 0.0f) << text;
        EXPECT_TRUE(log.Contains(std::string("This is not a valid Float: ") + text)) << text;
    }
}

TEST(UtilsTest, StringToLong) {
    {
        engine::LogCapture log;
        // Empty text quietly gives 0 here, while StringToFloat logs it as invalid.
        EXPECT_EQ(Utils::StringToLong(""), 0);
        EXPECT_EQ(Utils::StringToLong("0"), 0);
        EXPECT_EQ(Utils::StringToLong(std::nullopt), 0);
        EXPECT_EQ(Utils::StringToLong(" 639336672000000000 "), 639336672000000000LL);
        EXPECT_EQ(Utils::StringToLong("-5"), -5);
        EXPECT_TRUE(log.Lines().empty());
    }
    engine::LogCapture log;
    EXPECT_EQ(Utils::StringToLong("12a4"), 0);
    EXPECT_TRUE(log.Contains("This is not a valid Long: 12a4"));
    // 2^63, one more than the largest 64-bit signed value.
    EXPECT_EQ(Utils::StringToLong("9223372036854775808"), 0);
    EXPECT_EQ(log.Count("This is not a valid Long: "), 2);
}

TEST(UtilsTest, ReadIntFromBinaryIsLittleEndian) {
    // Nine bytes: two whole integers and one byte left over.
    const char bytes[] = {'\x01', '\x02', '\x03', '\x04', '\xFE', '\xFF', '\xFF', '\xFF', '\x07'};
    // The array has no terminating zero, so its length is passed explicitly.
    std::istringstream reader(std::string(bytes, sizeof bytes));
    EXPECT_EQ(Utils::ReadIntFromBinary(reader), 0x04030201);
    // FE FF FF FF reads as 0xFFFFFFFE, which is -2 in two's complement.
    EXPECT_EQ(Utils::ReadIntFromBinary(reader), -2);
    // Captured from here on, so the single error counted below belongs to the short read.
    engine::LogCapture log;
    EXPECT_EQ(Utils::ReadIntFromBinary(reader), 0);  // one byte left
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}

TEST(UtilsTest, RandomStringDrawsLowerCaseLetters) {
    engine::Random::SetSeed(5);
    EXPECT_EQ(Utils::RandomString(0), "");
    EXPECT_EQ(Utils::RandomString(-3), "");
    std::string all;
    for (int i = 0; i < 200; ++i) {
        const std::string text = Utils::RandomString(10);
        ASSERT_EQ(text.size(), 10u);
        all += text;
    }
    // The 2000 characters collected give every glyph ample chance to appear; the check after this
    // one rules out anything else.
    for (char c : Utils::glyphs) EXPECT_NE(all.find(c), std::string::npos) << c;
    EXPECT_EQ(all.find_first_not_of(Utils::glyphs), std::string::npos);
    engine::Random::Reset();
}

}  // namespace
