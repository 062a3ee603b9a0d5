/*
 * Checks the panels that show one item each: what they accept as data, how they colour themselves
 * and how they react to being selected. Most tests add a panel component to a fresh object under
 * the owner, wire the child images it paints, and then call SetData, SetColor or Select directly,
 * with no list passing on the touch. Flights and bounces need StepSeconds before their end state
 * can be read. The offset and shade calculations are static, so they are tested on plain values.
 */
#include <functional>

#include "content/inventory/EffectItem.h"
#include "content/inventory/StampItem.h"
#include "painting/lists/Effect_Module.h"
#include "painting/lists/Pattern_Module.h"
#include "painting/lists/StampColorModule.h"
#include "painting/lists/StampModule.h"
#include "painting/lists/StickerModule.h"
#include "painting/lists/Swatch_Module.h"
#include "painting/lists/Tool_Module.h"
#include "tests/painting/lists/ScrollListTestKit.h"

namespace {

using PanelsTest = ScrollListTestKit;

struct BindCase {
    const char* name;
    // AddComponent needs its type at compile time, so each row carries a function that adds its
    // own panel class and returns it as the common base.
    std::function<InfiniteScrollModule*(engine::GameObject*)> add;
    const char* error;
};

const BindCase kBinds[] = {
    {"Swatch", [](engine::GameObject* go) { return go->AddComponent<Swatch_Module>(); }, "Error"},
    {"Pattern", [](engine::GameObject* go) { return go->AddComponent<Pattern_Module>(); },
     "Error: Could not convert data to PatternData."},
    {"Stamp", [](engine::GameObject* go) { return go->AddComponent<StampModule>(); },
     "Error: Could not convert data to StampData."},
    {"StampColor", [](engine::GameObject* go) { return go->AddComponent<StampColorModule>(); },
     "Error: Could not convert data to SwatchData."},
    {"Sticker", [](engine::GameObject* go) { return go->AddComponent<StickerModule>(); },
     "Error: Could not convert data to StickerData."},
    {"Effect", [](engine::GameObject* go) { return go->AddComponent<Effect_Module>(); },
     "Error: Could not convert data to EffectItem."},
    {"Tool", [](engine::GameObject* go) { return go->AddComponent<Tool_Module>(); },
     "Error: Data for this module is null"},
};

class PanelBindTest : public PanelsTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(PanelBindTest, RefusesAnotherItemClass) {
    engine::RectTransform* rect = engine::RectTransform::Create("P", owner->transform());
    InfiniteScrollModule* panel = GetParam().add(rect->gameObject());
    // A stamp is the wrong class for every panel but the stamp's; a swatch for the stamp's.
    Item wrong = std::string(GetParam().name) == "Stamp" ? Item(std::make_shared<SwatchData>("FF0000", "red"))
                                                         : Item(std::make_shared<StampItem>("s", "S", "g", nullptr));
    panel->SetData(wrong);
    EXPECT_EQ(Count(GetParam().error), 1);
    // A refused item leaves the panel unbound, with null data and an empty Id, not half filled.
    // Null data logs the same message as a wrong class, hence the count of 2 further down.
    EXPECT_EQ(panel->BaseData, nullptr);
    EXPECT_EQ(panel->Id(), "");
    panel->SetData(nullptr);
    EXPECT_EQ(Count(GetParam().error), 2);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelBindTest, ::testing::ValuesIn(kBinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelsTest, WhiteStampColourShowsItsOutlineAndAGreyHighlight) {
    // FFFFFE is one step off white in blue alone. It must be treated as an ordinary colour, so
    // only an exact FFFFFF gets the outline and the grey highlight.
    for (const char* hex : {"FFFFFF", "FFFFFE"}) {
        engine::RectTransform* rect = engine::RectTransform::Create("P", owner->transform());
        auto* panel = rect->gameObject()->AddComponent<StampColorModule>();
        auto image = [&](const char* name) {
            engine::RectTransform* child = engine::RectTransform::Create(name, rect);
            return child->gameObject()->AddComponent<engine::Image>();
        };
        panel->Fill = image("Fill");
        panel->Highlight = image("Highlight");
        panel->Outline = image("Outline");
        // The outline starts hidden, so finding it active later proves that SetData turned it on.
        // The images must be wired before SetData, which paints them.
        panel->Outline->gameObject()->SetActive(false);
        panel->SetData(std::make_shared<SwatchData>(hex, "c"));
        const bool white = std::string(hex) == "FFFFFF";
        EXPECT_EQ(panel->Outline->gameObject()->activeSelf(), white) << hex;
        EXPECT_EQ(panel->Highlight->color() == engine::Color(0.75f, 0.75f, 0.75f, 1.0f), white) << hex;
        EXPECT_FALSE(panel->Highlight->gameObject()->activeSelf());
    }
}

TEST_F(PanelsTest, TwoQuickStickerTapsFlyOneSticker) {
    engine::RectTransform* rect = engine::RectTransform::Create("P", owner->transform());
    auto* panel = rect->gameObject()->AddComponent<StickerModule>();
    panel->Parent = owner;
    engine::RectTransform* fill = engine::RectTransform::Create("Fill", rect);
    panel->Fill = fill->gameObject()->AddComponent<engine::Image>();
    StickerData row;
    row.Id = "st1";
    auto item = std::make_shared<StickerItem>(row);
    panel->SetData(item);
    panel->Touch();
    std::string failure;
    panel->Select(failure);
    Step(2);
    // This second Select comes two steps after the first, while the icon is still flying. It must
    // be ignored, so the log still holds one selection.
    panel->Select(failure);
    EXPECT_FALSE(panel->Ready());
    EXPECT_EQ(Count("Select Sticker: "), 1);
    // For the flight the icon moves from the panel to the owner.
    EXPECT_EQ(fill->transform()->parent(), owner->transform());
    StepSeconds(0.8f);
    EXPECT_TRUE(panel->Ready());
    EXPECT_FALSE(item->DragOut);
    // The panel is ready again before the flown icon has gone, so one more step is run before
    // looking for it under the owner.
    Step(1);
    EXPECT_EQ(owner->transform()->Find("Fill"), nullptr);  // the flown icon is gone
    panel->Select(failure);
    EXPECT_EQ(Count("Select Sticker: "), 2);
}

TEST(StickerOffset, SignedFractionsOfTheIcon) {
    struct {
        // Each axis is divided by the icon's size and held within -1 to 1: 25 / 100 gives 0.25,
        // while -300 / 100 gives -3 and becomes -1.
        engine::Vector2 local, want;
    } cases[] = {
        {{25.0f, -50.0f}, {0.25f, -0.5f}},
        {{-100.0f, 100.0f}, {-1.0f, 1.0f}},
        {{-300.0f, 250.0f}, {-1.0f, 1.0f}},  // beyond the icon: clamped
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const engine::Vector2 f = StickerModule::OffsetFraction(c.local, engine::Vector2(100.0f, 100.0f));
        EXPECT_FLOAT_EQ(f.x, c.want.x);
        EXPECT_FLOAT_EQ(f.y, c.want.y);
    }
    // A size of zero must give an offset of 0 instead of a division by zero.
    const engine::Vector2 none = StickerModule::OffsetFraction({5.0f, 5.0f}, {0.0f, 0.0f});
    EXPECT_EQ(none.x, 0.0f);
}

TEST(ToolShade, DarkCrayonAndLightColours) {
    // Dark colours are lightened: the expected values fit a factor of 1.6 with a floor of 0.2 and
    // full alpha, so 0.5 becomes 0.8, 0.2 becomes 0.32 and 0.1 becomes 0.2. A dark crayon keeps
    // its colour. Light colours are multiplied by themselves, alpha included, so 0.6 becomes 0.36
    // and an alpha of 0.5 becomes 0.25.
    struct {
        engine::Color c;
        ToolType type;
        engine::Color want;
    } cases[] = {
        {{0.1f, 0.1f, 0.1f, 1.0f}, ToolType::Marker, {0.2f, 0.2f, 0.2f, 1.0f}},
        {{0.0f, 0.2f, 0.5f, 0.5f}, ToolType::Brush, {0.2f, 0.32f, 0.8f, 1.0f}},
        {{0.1f, 0.1f, 0.1f, 1.0f}, ToolType::Crayon, {0.1f, 0.1f, 0.1f, 1.0f}},
        {{0.5f, 0.5f, 0.5f, 0.5f}, ToolType::Crayon, {0.25f, 0.25f, 0.25f, 0.25f}},
        {{1.0f, 0.6f, 0.0f, 1.0f}, ToolType::Marker, {1.0f, 0.36f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        const engine::Color got = Tool_Module::GetBackgroundShade(c.c, c.type);
        EXPECT_NEAR(got.r, c.want.r, 1e-5f);
        EXPECT_NEAR(got.g, c.want.g, 1e-5f);
        EXPECT_NEAR(got.b, c.want.b, 1e-5f);
        EXPECT_NEAR(got.a, c.want.a, 1e-5f);
    }
}

TEST_F(PanelsTest, YellowToolsKeepTheirBackground) {
    const engine::Color yellow(1.0f, 0.8f, 0.2f, 1.0f);
    const engine::Color red(0.9f, 0.1f, 0.1f, 1.0f);
    // Marker is the contrast case: it takes its background from the colour it is given, while the
    // other five stay yellow whatever SetColor receives.
    for (ToolType type : {ToolType::Eraser, ToolType::Wand, ToolType::Sticker, ToolType::Pattern, ToolType::GlitterDot,
                          ToolType::Marker}) {
        engine::RectTransform* rect = engine::RectTransform::Create("T", owner->transform());
        auto* tool = rect->gameObject()->AddComponent<Tool_Module>();
        tool->BackgroundTint = engine::RectTransform::Create("Bg", rect)->gameObject()->AddComponent<engine::Image>();
        tool->ToolTint = engine::RectTransform::Create("Tint", rect)->gameObject()->AddComponent<engine::Image>();
        // Type must be set before SetColor, because it decides which colours are painted.
        tool->Type = type;
        tool->SetColor(red);
        const bool isYellow = type != ToolType::Marker;
        EXPECT_EQ(tool->BackgroundTint->color() == yellow, isYellow) << static_cast<int>(type);
        // Sticker and Pattern also keep a white tool tint; the remaining types must not end up
        // white when given red.
        const bool whiteTint = type == ToolType::Sticker || type == ToolType::Pattern;
        EXPECT_EQ(tool->ToolTint->color() == engine::Color(1.0f, 1.0f, 1.0f, 1.0f), whiteTint);
    }
}

TEST_F(PanelsTest, ToolPanelWithoutHudStartsWhiteAndBouncesOnTap) {
    engine::RectTransform* rect = engine::RectTransform::Create("T", owner->transform());
    auto* tool = rect->gameObject()->AddComponent<Tool_Module>();
    // With no HUD to supply a colour, Initialize falls back to opaque white.
    tool->Initialize();
    EXPECT_EQ(tool->CurrentColor(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    std::string failure;
    EXPECT_TRUE(tool->Select(failure));
    EXPECT_TRUE(tool->Bouncing());
    StepSeconds(0.6f);
    EXPECT_FALSE(tool->Bouncing());
    // The bounce does not end at the starting size: a selected tool rests at 1.2 times its scale
    // until Unselect brings it back to 1.
    EXPECT_NEAR(rect->localScale().x, 1.2f, 1e-4f);
    tool->Unselect();
    StepSeconds(0.4f);
    EXPECT_NEAR(rect->localScale().x, 1.0f, 1e-4f);
    // Unselect on the panel only shrinks it here; IsSelected still reports true afterwards, so the
    // scale and the flag must not be taken for one state.
    EXPECT_TRUE(tool->IsSelected());
}

}  // namespace
