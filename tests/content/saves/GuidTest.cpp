/*
 * Checks that new ids have the version 4 form in lower case, differ from each other and repeat for
 * the same random seed. It also checks that making one draws nothing from the game's own random
 * sequence, and that IsGuid takes the hyphenated form alone. The seed is set after the engine is
 * created, and each run of ids gets an engine of its own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/saves/Guid.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

namespace {

std::vector<std::string> GuidsOfSeed(uint64_t seed, int count) {
    engine::Engine eng;
    engine::Random::SetSeed(seed);
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back(Guid::NewGuid());
    return ids;
}

TEST(GuidTest, NewIdsHaveTheVersionFourFormAndFollowTheSeed) {
    const std::vector<std::string> ids = GuidsOfSeed(7, 50);
    for (const std::string& id : ids) {
        ASSERT_TRUE(Guid::IsGuid(id)) << id;
        // Index 14 opens the third group (8 + 1 + 4 + 1) and holds the version; index 19 opens the
        // fourth and holds the variant.
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos) << id;
    }
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(GuidsOfSeed(7, 50), ids);
    EXPECT_NE(GuidsOfSeed(8, 1)[0], ids[0]);
}

TEST(GuidTest, IdsLeaveTheGameSequenceAlone) {
    engine::Engine eng;
    engine::Random::SetSeed(3);
    const int first = engine::Random::Range(0, 1 << 30);
    engine::Random::SetSeed(3);
    Guid::NewGuid();
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), first);
}

TEST(GuidTest, IsGuidAcceptsExactlyTheHyphenatedForm) {
    // Each refused text but the empty one differs from the first in one way: hyphens, length,
    // separator or a digit that is not hexadecimal.
    const std::pair<const char*, bool> cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {"0f8fad5bd9cb469fa16570867728950e", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950e0", false},
        {"0f8fad5b_d9cb-469f-a165-70867728950e", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950g", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Guid::IsGuid(text), expected) << text;
}

}  // namespace
