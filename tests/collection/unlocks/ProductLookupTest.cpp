// The product-code lookup over the shipped pet and shelf tables, with products of the test's own.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "collection/unlocks/ProductLookup.h"
#include "content/saves/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

// Looks up product codes in small tables and checks which pets each code gives, at which tier, and
// which message follows when it gives none. Product makes a row, BuildMap turns rows into a map,
// and Find weighs a row against the pets owned in the save manager at the moment of the call.
// Tests therefore set ownership first and look up afterwards, and can reuse one map as ownership
// changes. Where Find picks at random, the generator is seeded before each call, so a run can be
// repeated.
SKUData Product(const std::string& code, const std::string& theme, std::vector<std::string> pets, int quantity = 0) {
    SKUData row;
    row.Id = code;
    row.SKU = code;
    row.Theme = theme;
    row.PetIds = std::move(pets);
    row.Quantity = quantity;
    return row;
}

class ProductLookupTest : public CollectionTestKit {
protected:
    // The assets are chosen before InitializeAll, and the save manager is fetched after it. A
    // failed ASSERT here makes GoogleTest skip the test body, so no test runs with a null saves
    // pointer.
    void SetUp() override {
        CollectionTestKit::SetUp();
        UseShippedAssets();
        ASSERT_TRUE(InitializeAll());
        saves = Get<SaveManager>("SaveManager");
        ASSERT_NE(saves, nullptr);
        SKUSData table;
        // Each row bends one rule: a quantity of 1 cuts the pets down to one, an empty pet list
        // makes a mystery pack, "nosuchpet" and "Moon" are in no shipped table, and "AbC" mixes
        // upper and lower case.
        table.SKUS = {
            Product("TRIO", "Safari", {"lion", "tiger", "elephant"}),
            Product("TRIO1", "Safari", {"lion", "tiger", "elephant"}, 1),
            Product("MYSTERY", "Safari", {}),
            Product("ODD", "Safari", {"lion", "nosuchpet", "tiger"}),
            Product("NOTHEME", "Moon", {}),
            Product("AbC", "Safari", {"lion"}),
        };
        products = ProductLookup::BuildMap(table);
    }

    // Calling this again for an owned pet replaces its tier, even with a lower one; the mystery
    // pack test relies on that.
    void Own(const std::vector<std::string>& pets, int tier) {
        for (const std::string& pet : pets) saves->UnlockPet(pet, UnlockMethod::Debug, "", tier, false);
    }

    SaveManager* saves = nullptr;
    ProductLookup::ProductMap products;
};

// This must list every Safari pet of the shipped table. One left out would stay locked, and the
// mystery pack would give that pet instead of an upgrade.
const std::vector<std::string> kSafari = {"lion",    "tiger",   "elephant", "giraffe", "zebra", "hippo",
                                          "cheetah", "meerkat", "monkey",   "bison",   "boar",  "rhino"};

TEST_F(ProductLookupTest, NamedProductsGiveNewPetsThenUpgradesOfTierZero) {
    // Each case owns its pets (tier by pet, none = locked) and looks up a product of them.
    struct Case {
        std::vector<std::pair<std::string, int>> pets;
        UnlockResult result;
        std::vector<RevealResult> results;
    };
    // Locked needs a value of its own because -1 is a real tier, used for terrier below. It never
    // reaches the save: the loop skips Own for it.
    constexpr int kLocked = -2;
    // Results are compared in order, new pets first. In the second case zebra is locked and comes
    // at tier 0, then giraffe goes from 0 to 1, while hippo at tier 1 gives nothing. In the last
    // case tiers 1, 2 and -1 all give nothing, so the result is ProductScanned.
    const std::vector<Case> cases = {
        {{{"poodle", kLocked}, {"beagle", kLocked}}, UnlockResult::Success, {{"poodle", 0}, {"beagle", 0}}},
        {{{"giraffe", 0}, {"zebra", kLocked}, {"hippo", 1}}, UnlockResult::Success, {{"zebra", 0}, {"giraffe", 1}}},
        {{{"unicorn", 0}, {"dragon", 2}, {"yeti", 0}}, UnlockResult::Success, {{"unicorn", 1}, {"yeti", 1}}},
        {{{"dolphin", 1}, {"seal", 2}, {"terrier", -1}}, UnlockResult::ProductScanned, {}},
    };
    SKUSData table;
    // Ownership for all cases is set before the first lookup. That works because no pet appears in
    // two cases; a repeated pet would take the tier of the later one.
    for (size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::string> ids;
        for (const auto& [pet, tier] : cases[i].pets) {
            ids.push_back(pet);
            if (tier != kLocked) Own({pet}, tier);
        }
        table.SKUS.push_back(Product("P" + std::to_string(i), "Pets", ids));
    }
    const ProductLookup::ProductMap own = ProductLookup::BuildMap(table);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const ProductLookup::Answer answer = ProductLookup::Find(own, "P" + std::to_string(i));
        EXPECT_TRUE(answer.Listed);
        EXPECT_FALSE(answer.Mystery);
        EXPECT_EQ(answer.Result, cases[i].result);
        EXPECT_EQ(answer.Results, cases[i].results);
    }
}

// TRIO1 names three pets but has two candidates: tiger is locked and would come at tier 0, lion
// would rise from 0 to 1, and elephant at tier 1 is out. Quantity 1 keeps one of the two.
TEST_F(ProductLookupTest, AQuantityKeepsThatManyChosenAtRandom) {
    Own({"lion"}, 0);
    Own({"elephant"}, 1);
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::SetSeed(seed);
        const ProductLookup::Answer answer = ProductLookup::Find(products, "TRIO1");
        ASSERT_EQ(answer.Results.size(), 1u);
        const RevealResult& only = answer.Results[0];
        EXPECT_TRUE(only == RevealResult("tiger", 0) || only == RevealResult("lion", 1)) << only._id;
        seen.insert(only._id);
    }
    // Both candidates must turn up over the twenty seeds, which shows that the pick is not simply
    // the first in the list.
    EXPECT_EQ(seen, (std::set<std::string>{"lion", "tiger"}));
}

TEST_F(ProductLookupTest, AMysteryPackUpgradesOnlyOnceEveryPetOfItsThemeIsOwned) {
    // Every Safari pet but giraffe owned at tier 0: the one locked pet comes, never an upgrade.
    std::vector<std::string> owned = kSafari;
    // Index 3 is giraffe, so reordering kSafari would change which pet stays locked.
    owned.erase(owned.begin() + 3);
    Own(owned, 0);
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::SetSeed(seed);
        const ProductLookup::Answer answer = ProductLookup::Find(products, "MYSTERY");
        EXPECT_TRUE(answer.Mystery);
        EXPECT_EQ(answer.Results, (std::vector<RevealResult>{{"giraffe", 0}}));
    }
    // All owned, only zebra and rhino at tier 0: one of them upgraded.
    Own(kSafari, 2);
    // These two drop from tier 2 back to 0 and become the only candidates for an upgrade.
    Own({"zebra", "rhino"}, 0);
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::SetSeed(seed);
        const ProductLookup::Answer answer = ProductLookup::Find(products, "MYSTERY");
        ASSERT_EQ(answer.Result, UnlockResult::Success);
        ASSERT_EQ(answer.Results.size(), 1u);
        EXPECT_EQ(answer.Results[0]._tierLevel, 1);
        seen.insert(answer.Results[0]._id);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"zebra", "rhino"}));
    // All above 0: the theme message.
    Own({"zebra", "rhino"}, 1);
    const ProductLookup::Answer answer = ProductLookup::Find(products, "MYSTERY");
    EXPECT_TRUE(answer.Listed);
    // A pack without named pets reports ThemeScanned, where a product with named pets reports
    // ProductScanned.
    EXPECT_EQ(answer.Result, UnlockResult::ThemeScanned);
    EXPECT_TRUE(answer.Results.empty());
}

TEST_F(ProductLookupTest, CodesMatchExactlyAndBadRowsGiveNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(ProductLookup::Find(products, "abc").Listed);
    EXPECT_FALSE(ProductLookup::Find(products, "ABC").Listed);
    EXPECT_TRUE(ProductLookup::Find(products, "AbC").Listed);
    EXPECT_FALSE(ProductLookup::Find(products, "").Listed);

    const ProductLookup::Answer odd = ProductLookup::Find(products, "ODD");
    // The unknown pet is skipped with a log line and the rest of the row still counts, in its
    // order. Nothing is owned in this test, so both pets come at tier 0.
    EXPECT_EQ(odd.Results, (std::vector<RevealResult>{{"lion", 0}, {"tiger", 0}}));
    EXPECT_TRUE(log.Contains("nosuchpet"));

    const ProductLookup::Answer noTheme = ProductLookup::Find(products, "NOTHEME");
    // The row is in the table, but its unknown theme makes the answer read as not listed.
    EXPECT_FALSE(noTheme.Listed);
    const int warning = log.IndexOf("NOTHEME");
    // IndexOf gives -1 when nothing matches, so this stops the test before that value is used as
    // an index.
    ASSERT_NE(warning, -1);
    EXPECT_EQ(log.Lines()[warning].level, engine::LogLevel::Warning);
    EXPECT_NE(log.Lines()[warning].text.find("Moon"), std::string::npos);
}

// The answers are filled in by hand, so MessageOf is checked without a lookup. Each copy of
// allOwned changes only what sets it apart.
TEST_F(ProductLookupTest, EachAnswerThatGivesNothingHasItsMessage) {
    ProductLookup::Answer notListed;
    ProductLookup::Answer allOwned;
    allOwned.Listed = true;
    allOwned.Result = UnlockResult::ProductScanned;
    ProductLookup::Answer themeOwned = allOwned;
    themeOwned.Result = UnlockResult::ThemeScanned;
    themeOwned.Theme = "Safari";
    ProductLookup::Answer success = allOwned;
    success.Result = UnlockResult::Success;
    struct Case {
        const ProductLookup::Answer* answer;
        const char *title, *description;
    };
    const Case cases[] = {
        {&notListed, "Hmm, that's not a pet code",
         "This barcode doesn't belong to one of our pets. Try the barcode on your pet's box."},
        {&allOwned, "You already have these pets!",
         "Every pet in this box is already in your collection and fully upgraded."},
        {&themeOwned, "You found them all!", "You already have every pet of the Safari collection!"},
    };
    for (const Case& c : cases) {
        std::string title, description;
        ASSERT_TRUE(ProductLookup::MessageOf(*c.answer, title, description));
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(description, c.description);
    }
    std::string title, description;
    // Success has no message even with empty Results, so the choice follows Result and not the
    // number of pets.
    EXPECT_FALSE(ProductLookup::MessageOf(success, title, description));
}

}  // namespace
