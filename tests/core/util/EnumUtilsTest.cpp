/*
 * Registers two enums with ENUM_NAMES and checks listing, stepping, parsing, random choice and
 * name lookup on them. One order underlies the results: members sorted by value as unsigned
 * numbers, whose first entry is also the default and the fallback of a failed parse.
 */
#include "core/util/EnumUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/platform/Random.h"

namespace {

// Sad is -1, which as an unsigned number is the largest value, so it sorts last.
enum class Mood { Sad = -1, Calm = 0, Happy = 1 };

// The 8-bit type limits parsed numbers to 0 to 255, and no member is 0, so the default is Open.
struct Shop {
    enum Hours : uint8_t { Open = 1, Late = 2, Closed = 4 };
};

}  // namespace

// Names are listed out of value order, so the tests show that the order comes from the values.
ENUM_NAMES(Mood, Happy, Sad, Calm)
ENUM_NAMES(Shop::Hours, Closed, Open, Late)

namespace {

TEST(EnumUtilsTest, MembersComeInUnsignedValueOrder) {
    EXPECT_EQ(EnumUtils::GetEnumArray<Mood>(), (std::vector<Mood>{Mood::Calm, Mood::Happy, Mood::Sad}));
    EXPECT_EQ(EnumUtils::GetEnumValues<Mood>(), EnumUtils::GetEnumArray<Mood>());
    EXPECT_EQ(EnumUtils::GetDefaultEnum<Mood>(), Mood::Calm);
    EXPECT_EQ(EnumUtils::GetEnumArray<Shop::Hours>(),
              (std::vector<Shop::Hours>{Shop::Open, Shop::Late, Shop::Closed}));
}

TEST(EnumUtilsTest, NextEnumTakesAPositionAndWraps) {
    EXPECT_EQ(EnumUtils::GetNextEnum<Mood>(-1), Mood::Calm);
    EXPECT_EQ(EnumUtils::GetNextEnum<Mood>(0), Mood::Happy);
    // The argument is an index into the sorted list, not a value: 1 is Happy's value, yet the
    // result is Sad, at index 2. An index outside the list leads to the first member.
    EXPECT_EQ(EnumUtils::GetNextEnum<Mood>(1), Mood::Sad);
    EXPECT_EQ(EnumUtils::GetNextEnum<Mood>(2), Mood::Calm);
    EXPECT_EQ(EnumUtils::GetNextEnum<Mood>(50), Mood::Calm);
    EXPECT_EQ(EnumUtils::GetNextEnum<Mood>(-7), Mood::Calm);
}

TEST(EnumUtilsTest, ParseIgnoresCaseAndAcceptsNumbersAndLists) {
    struct Case {
        const char* text;
        Mood expected;
    };
    for (const Case& c : {Case{"happy", Mood::Happy}, Case{" SAD ", Mood::Sad}, Case{"Calm", Mood::Calm},
                          Case{"1", Mood::Happy}, Case{"-1", Mood::Sad}, Case{"+1", Mood::Happy}}) {
        EXPECT_EQ(EnumUtils::ParseEnum<Mood>(c.text, false), c.expected) << c.text;
    }
    // A number need not name a member, as with the standard parse.
    EXPECT_EQ(EnumUtils::ParseEnum<Mood>("300", false), static_cast<Mood>(300));
    // Listed names are combined into one value, here 1 and 2 into 3, which has no name of its own.
    EXPECT_EQ(EnumUtils::ParseEnum<Shop::Hours>("open, late", false), static_cast<Shop::Hours>(3));
    EXPECT_EQ(EnumUtils::ParseEnum<Shop::Hours>("4", false), Shop::Closed);
}

TEST(EnumUtilsTest, FailedParseGivesDefaultWhenSafe) {
    // "Happy," fails because of the empty item after the comma, and "Open" because it belongs to
    // the other enum.
    for (const char* text : {"", "  ", "Grumpy", "Happy,", "1x", "Open"}) {
        EXPECT_EQ(EnumUtils::ParseEnum<Mood>(text, true), Mood::Calm) << text;
        EXPECT_THROW(EnumUtils::ParseEnum<Mood>(text, false), std::invalid_argument) << text;
    }
    // Out of the underlying type's range.
    EXPECT_EQ(EnumUtils::ParseEnum<Shop::Hours>("256", true), Shop::Open);
    EXPECT_EQ(EnumUtils::ParseEnum<Shop::Hours>("-1", true), Shop::Open);
}

TEST(EnumUtilsTest, RandomEnumReachesEveryMember) {
    // A fixed seed makes the 300 draws repeatable, so the test cannot fail by chance now and then.
    engine::Random::SetSeed(3);
    std::set<Mood> seen;
    for (int i = 0; i < 300; ++i) seen.insert(EnumUtils::GetRandomEnum<Mood>());
    EXPECT_EQ(seen.size(), 3u);
    engine::Random::Reset();
}

TEST(EnumUtilsTest, NamesByTypeName) {
    EXPECT_EQ(EnumUtils::GetEnumStringValues("Mood"), (std::vector<std::string>{"Calm", "Happy", "Sad"}));
    EXPECT_EQ(EnumUtils::GetEnumStringValues("Shop::Hours"), (std::vector<std::string>{"Open", "Late", "Closed"}));
    // The last part of a qualified name is enough to find the enum.
    EXPECT_EQ(EnumUtils::GetEnumStringValues("Hours"), EnumUtils::GetEnumStringValues("Shop::Hours"));
    EXPECT_TRUE(EnumUtils::GetEnumStringValues("NoSuchEnum").empty());
    EXPECT_EQ(EnumUtils::ToString(Mood::Sad), "Sad");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumUtils::ToString(static_cast<Mood>(7)), "7");
}

}  // namespace
