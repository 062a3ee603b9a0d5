// Graphics and canvas groups: combined alpha, interaction through groups, fill amount.

#include <cmath>

#include "engine/ui/UIEvent.h"
#include "tests/engine/ui/Fixture.h"

namespace uitest {
namespace {

using UiGraphicTest = UiTest;

// Expected values are the image's colour alpha times the alpha of each group that still counts.
TEST_F(UiGraphicTest, GroupAlphasMultiplyDownTheTree) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* outer = MakeRect("Outer", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    RectTransform* inner = MakeRect("Inner", outer, Vector2(0, 0), Vector2(50, 50));
    Image* image = MakeImage("Image", inner, Vector2(0, 0), Vector2(10, 10));
    image->SetColor(Color(1, 0, 0, 0.5f));
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.4f);
    // Colour 0.5 times outer 0.5 times inner 0.4 gives 0.1.
    EXPECT_NEAR(image->GetCombinedAlpha(), 0.1f, 1e-6f);

    // Ignoring parents cuts the outer group out of the product: 0.5 * 0.4 = 0.2.
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_NEAR(image->GetCombinedAlpha(), 0.2f, 1e-6f);
    // A disabled group loses its ignore flag along with its alpha, so the outer group counts
    // again: 0.5 * 0.5 = 0.25.
    innerGroup->SetEnabled(false);
    EXPECT_NEAR(image->GetCombinedAlpha(), 0.25f, 1e-6f);
    // The setter clamps 3 to 1, so only the colour's 0.5 is left.
    outerGroup->SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(outerGroup->alpha(), 1.0f);
    EXPECT_NEAR(image->GetCombinedAlpha(), 0.5f, 1e-6f);
}

TEST_F(UiGraphicTest, GroupsDecideWhetherSelectablesAreInteractable) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    auto* button = MakeImage("Button", panel, Vector2(0, 0), Vector2(10, 10))->gameObject()->AddComponent<Button>();
    auto* panelGroup = panel->gameObject()->AddComponent<CanvasGroup>();
    EXPECT_TRUE(button->IsInteractable());
    panelGroup->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    // A group of its own does not free the button while the panel's group still counts; only
    // ignoring the parents does.
    auto* own = button->gameObject()->AddComponent<CanvasGroup>();
    EXPECT_FALSE(button->IsInteractable());
    own->SetIgnoreParentGroups(true);
    EXPECT_TRUE(button->IsInteractable());
    // The button's own flag must hold as well as the groups' flags.
    button->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(UiGraphicTest, FillAmountStaysWithinRange) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* bar = MakeImage("Bar", canvas->transform(), Vector2(0, 0), Vector2(100, 10));
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // NaN has to end at 0, which a clamp made of plain comparisons could miss.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (auto [in, out] : cases) {
        bar->SetFillAmount(in);
        EXPECT_FLOAT_EQ(bar->fillAmount(), out) << in;
    }
}

TEST(UiListenerListTest, ListenersRunInOrderAndChangesWaitForTheNextInvoke) {
    UIEvent<int> event;
    std::vector<int> seen;
    int second = 0;
    // The lambda reads `second` by reference, so it sees the handle assigned below, as long as
    // that happens before the first Invoke.
    event.AddListener([&](int v) {
        seen.push_back(v);
        event.RemoveListener(second);
        event.AddListener([&](int w) { seen.push_back(100 + w); });
    });
    second = event.AddListener([&](int v) { seen.push_back(10 + v); });
    // The removed listener still runs in this call (11), and the one added during it does not.
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 11}));
    seen.clear();
    // The first listener adds another copy here too, but only the copy from the first Invoke runs,
    // hence a single 102.
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 102}));
    EXPECT_FALSE(event.RemoveListener(second));
    EXPECT_EQ(event.AddListener(nullptr), 0);
}

}  // namespace
}  // namespace uitest
