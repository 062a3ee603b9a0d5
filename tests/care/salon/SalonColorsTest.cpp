/*
 * Checks three parts of the salon's colours: the averaging of a cluster in HSV, the picker's list
 * insets for a given aspect ratio, and the swatches the picker loads. The first two call plain
 * functions on made-up values. The last starts a few managers, fills an inventory with part of the
 * palette and reads back what the picker kept.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "care/salon/ColorCluster.h"
#include "care/salon/ColorPicker_Ctrl.h"
#include "content/tables/ColorsData.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"
#include "tests/places/PlacesTestKit.h"

namespace {

TEST(ColorClusterAverage, MeansWithHueOnTheCircle) {
    // Hue wraps, so a plain mean fails for the two reds: 0.05 and 0.95 would give 0.5, while the
    // mean on the circle is 0. Hues 0.25 and 0.75 are exactly opposite and have no mean direction,
    // so the first member's hue is expected.
    struct Case {
        const char* name;
        std::vector<HSVColor> members;
        HSVColor want;
    } cases[] = {
        {"One", {{0.3f, 0.4f, 0.5f}}, {0.3f, 0.4f, 0.5f}},
        {"TwoReds", {{0.05f, 0.2f, 1.0f}, {0.95f, 0.4f, 0.0f}}, {0.0f, 0.3f, 0.5f}},
        {"Plain", {{0.2f, 0.0f, 0.0f}, {0.4f, 1.0f, 1.0f}}, {0.3f, 0.5f, 0.5f}},
        {"OppositeTakesTheFirst", {{0.25f, 1.0f, 1.0f}, {0.75f, 0.0f, 0.0f}}, {0.25f, 0.5f, 0.5f}},
        {"NearOneStaysBelowOne", {{0.98f, 0.0f, 0.0f}, {0.96f, 0.0f, 0.0f}}, {0.97f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        ColorCluster cluster;
        cluster.hsvColors = c.members;
        const HSVColor got = cluster.AverageColors();
        // 0 and 1 are the same hue.
        const float dh = std::fabs(got.H - c.want.H);
        // A result of 0.99999 against a wanted 0 differs by 0.99999 directly but by only 0.00001
        // around the circle.
        EXPECT_LT(std::min(dh, 1.0f - dh), 1e-5f) << c.name;
        EXPECT_GE(got.H, 0.0f) << c.name;
        EXPECT_LT(got.H, 1.0f) << c.name;
        EXPECT_NEAR(got.S, c.want.S, 1e-6f) << c.name;
        EXPECT_NEAR(got.V, c.want.V, 1e-6f) << c.name;
        // Averaging must leave the member list as it was.
        EXPECT_EQ(cluster.hsvColors.size(), c.members.size());
    }
}

TEST(ColorClusterAverage, EmptyIsBlackWithAWarning) {
    engine::LogCapture log;
    const HSVColor got = ColorCluster().AverageColors();
    EXPECT_EQ(got.H, 0.0f);
    EXPECT_EQ(got.S, 0.0f);
    EXPECT_EQ(got.V, 0.0f);
    EXPECT_EQ(log.Count("An empty colour cluster has no average"), 1);
}

TEST(ColorPickerInsets, FollowTheAspect) {
    // Both rows equal 160 times the aspect: 160 * 16/9 = 284.444 and 160 * 4/3 = 213.333. The
    // right inset mirrors the left, and the vertical ones stay fixed.
    struct {
        float aspect, x;
    } cases[] = {{1920.0f / 1080.0f, 284.444f}, {4.0f / 3.0f, 213.333f}};
    for (const auto& c : cases) {
        engine::Vector2 lo, hi;
        ColorPicker_Ctrl::ListInsets(c.aspect, lo, hi);
        EXPECT_NEAR(lo.x, c.x, 0.01f);
        EXPECT_EQ(lo.y, 0.0f);
        EXPECT_NEAR(hi.x, -c.x, 0.01f);
        EXPECT_EQ(hi.y, 180.0f);
    }
}

// The shipped palette's EggColors over an inventory that lacks all but the first two.
class PickerDataTest : public PlacesTestKit {
protected:
    PickerDataTest() { Only({"AssetManager", "DataManager", "DialogManager", "LocationManager"}); }
};

TEST_F(PickerDataTest, MissingEggColoursAreLeftOut) {
    ASSERT_TRUE(InitializeAll());
    const ColorsData* colors = Manager::DataManager()->GetData<ColorsData>();
    ASSERT_NE(colors, nullptr);
    // At least three are needed so that one or more is missing from the inventory.
    ASSERT_GE(colors->EggColors.size(), 3u);
    engine::GameObject* stack = engine::GameObject::Create("Stack");
    auto* surfaces = stack->AddComponent<SurfaceManager>();
    surfaces->Assets = stack->AddComponent<ColoringAssets>();
    // Added in reverse, so the checks below show that the strip follows the palette's order and
    // not the inventory's.
    for (int i : {1, 0})
        surfaces->Assets->AddItem(InvType::Color, std::make_shared<SwatchData>("FFFFFF", colors->EggColors[i]));
    Manager::LocationManager()->ActiveSurfaceManager = surfaces;
    auto* picker = engine::GameObject::Create("Picker")->AddComponent<ColorPicker_Ctrl>();
    engine::LogCapture log;
    picker->LoadData();
    ASSERT_EQ(picker->ColorsData().size(), 2u);
    EXPECT_EQ(picker->ColorsData()[0]->Id, colors->EggColors[0]);
    EXPECT_EQ(picker->ColorsData()[1]->Id, colors->EggColors[1]);
    // One message for each missing colour: a palette of five would give three.
    EXPECT_EQ(log.Count("it is left out of the strip"), static_cast<int>(colors->EggColors.size()) - 2);
}

}  // namespace
