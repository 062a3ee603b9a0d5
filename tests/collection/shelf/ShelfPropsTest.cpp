// The shelf props on their own: the podium's levels, the lock box's theme sprites and the board's
// colours, a colour text that does not parse included.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection/shelf/PackageLock.h"
#include "collection/shelf/Podium.h"
#include "collection/shelf/ShelfGraphicController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

// Puts shelf components on bare game objects and checks what one or two setter calls do to them,
// with no shelf place opened. Each test wires the component's public fields by hand, calls the
// setter, then reads the outcome from child objects, a sprite renderer or the captured log. The
// engine is built before the test body and dropped after it, and all objects are created between
// the two.
class ShelfPropsTest : public ::testing::Test {
protected:
    void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
    void TearDown() override { engine_.reset(); }

    // Both parts start inactive, so a part found active later was switched on by SetPodiumLevel.
    // The two fields must be set before that call, because the test reads its outcome through
    // them.
    Podium* MakePodium() {
        engine::GameObject* root = engine::GameObject::Create("Podium");
        auto* podium = root->AddComponent<Podium>();
        podium->PodiumLevelTwo = engine::GameObject::Create("Two", root->transform());
        podium->PodiumLevelThree = engine::GameObject::Create("Three", root->transform());
        podium->PodiumLevelTwo->SetActive(false);
        podium->PodiumLevelThree->SetActive(false);
        return podium;
    }

    std::unique_ptr<engine::Engine> engine_;
};

struct PodiumCase {
    int tier;
    bool two, three;
};

// Tier 2 shows the level-three part alone; the starter pet (-1), tier 0 and unknown tiers stand bare.
TEST_F(ShelfPropsTest, ThePodiumShowsOnePartPerTier) {
    // The names run one ahead of the tier: tier 1 shows PodiumLevelTwo and tier 2 shows
    // PodiumLevelThree. Tier 3 checks that a number past the last part shows nothing.
    const std::vector<PodiumCase> cases = {{-1, false, false}, {0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const PodiumCase& c : cases) {
        // A new podium for each case keeps the part shown for tier 1 from still being active when
        // tier 2 is checked.
        Podium* podium = MakePodium();
        podium->SetPodiumLevel(c.tier);
        EXPECT_EQ(podium->PodiumLevelTwo->activeSelf(), c.two) << c.tier;
        EXPECT_EQ(podium->PodiumLevelThree->activeSelf(), c.three) << c.tier;
    }
}

TEST_F(ShelfPropsTest, TheLockBoxIsPrintedForSafariAndWhimsyAndDefaultOtherwise) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4)));
    // Each pair is a theme and the index of its sprite. OceanPets has no sprite of its own and
    // takes index 0, the same as Pets.
    const std::vector<std::pair<InventoryTheme, int>> cases = {
        {InventoryTheme::Pets, 0}, {InventoryTheme::Safari, 1}, {InventoryTheme::WhimsyPets, 2}, {InventoryTheme::OceanPets, 0}};
    for (const auto& [theme, index] : cases) {
        engine::GameObject* object = engine::GameObject::Create("Lock");
        auto* lock = object->AddComponent<PackageLock>();
        lock->themeSprites = sprites;
        // The renderer has to be in place before SetTheme, which puts the chosen sprite on it.
        lock->spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
        lock->SetTheme(theme);
        EXPECT_EQ(lock->spriteRenderer->sprite(), sprites[static_cast<size_t>(index)]) << EnumUtils::ToString(theme);
    }
}

TEST_F(ShelfPropsTest, ALockBoxWithoutTheThemesSpriteKeepsItsSpriteWithAWarning) {
    engine::LogCapture log;
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    engine::GameObject* object = engine::GameObject::Create("Lock");
    auto* lock = object->AddComponent<PackageLock>();
    // One sprite means only index 0 exists, while WhimsyPets asks for index 2.
    lock->themeSprites = {engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4))};
    lock->spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
    lock->SetTheme(InventoryTheme::WhimsyPets);
    // The renderer never had a sprite, so keeping it means null here. A fallback to sprite 0 would
    // fail this check.
    EXPECT_EQ(lock->spriteRenderer->sprite(), nullptr);
    EXPECT_TRUE(log.Contains("[PackageLock] No lock box sprite 2 for WhimsyPets."));
}

TEST_F(ShelfPropsTest, TheBoardColoursItsPartsAndKeepsAColourThatDoesNotParse) {
    engine::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Board");
    auto* board = object->AddComponent<ShelfGraphicController>();
    auto part = [&](const char* name) {
        return engine::Ref<engine::SpriteRenderer>(engine::GameObject::Create(name, object->transform())->AddComponent<engine::SpriteRenderer>());
    };
    board->TopGradient = part("TopGradient");
    board->Top = part("Top");
    board->Front = part("Front");
    board->Edge = part("Edge");
    board->Bottom = part("Bottom");
    board->BottomGradient = part("BottomGradient");
    // The text is RRGGBB without a leading "#": "FF0000" becomes red 1, green 0, blue 0, with
    // alpha 1 although the text gives none. This one call colours both Top and Front.
    board->SwitchTopAndFrontColor("FF0000");
    board->SwitchEdgeColor("00FF00");
    board->SwitchBottomColor("0000FF");
    EXPECT_EQ(board->Top->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(board->Front->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(board->Edge->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(board->Bottom->color(), engine::Color(0, 0, 1, 1));
    // Bad texts: "#" in the table's text doubles it; letters outside hex; empty.
    for (const char* bad : {"#FF00FF", "GGHHII", ""}) {
        // Red from the first call must survive every bad text. If "#FF00FF" were read despite its
        // "#", magenta would show up here.
        board->SwitchTopAndFrontColor(bad);
        EXPECT_EQ(board->Top->color(), engine::Color(1, 0, 0, 1)) << bad;
        EXPECT_EQ(board->Front->color(), engine::Color(1, 0, 0, 1)) << bad;
    }
    EXPECT_TRUE(log.Contains("[PetShelf] Colour 'GGHHII' does not parse; the colour stays."));
}

}  // namespace
