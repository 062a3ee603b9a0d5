// The event system's calls for the runner: pressing a named element and listing the visible UI.

#include "tests/engine/ui/Fixture.h"

namespace uitest {
namespace {

// Elements are placed in canvas units, while failure reasons and dumps give screen pixels, whose
// numbers are twice as large here. A 100 by 40 button at (100, 100) is therefore reported as (200,
// 200, 200, 80), with its centre at (300, 240).
class UiRunnerCallsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events = MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }

    // The image gives the button its rectangle and is what a press hits. The listener keeps the
    // raw counter pointer, so the counter must still exist whenever the button is pressed.
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, int* clicks) {
        Image* image = MakeImage(name, parent, pos, Vector2(100, 40));
        auto* button = image->gameObject()->AddComponent<Button>();
        button->onClick().AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Anchors at (0, 0) and (1, 1) with no size delta stretch the label over its whole parent, so
    // both have the same centre. With its raycast target off, the label lets a press there through
    // to what lies below.
    static Text* MakeLabel(const std::string& name, Transform* parent, const std::string& text) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchorMin(Vector2(0, 0));
        rt->SetAnchorMax(Vector2(1, 1));
        rt->SetSizeDelta(Vector2(0, 0));
        auto* label = rt->gameObject()->AddComponent<Text>();
        label->SetText(text);
        label->SetRaycastTarget(false);
        return label;
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UiRunnerCallsTest, PressNamedClicksTheElementOrItsParentHandler) {
    int clicks = 0;
    Button* play = MakeButton("Play", canvas->transform(), Vector2(100, 100), &clicks);
    MakeLabel("Label", play->transform(), "Play");
    // Filled beforehand, so the check after the press shows that a success overwrites an old
    // reason.
    std::string why = "stale";
    EXPECT_TRUE(events->PressNamed("Play", why));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(why, "");
    // The label takes no presses itself: the press lands on the button under it.
    EXPECT_TRUE(events->PressNamed("Label", why)) << why;
    EXPECT_EQ(clicks, 2);
    // The pointer is released at once.
    EXPECT_FALSE(events->IsPointerOverGameObject(EventSystem::kScriptPointerId));
}

TEST_F(UiRunnerCallsTest, PressNamedFailsWithAReason) {
    int clicks = 0;
    MakeButton("Play", canvas->transform(), Vector2(100, 100), &clicks);
    Button* hidden = MakeButton("Hidden", canvas->transform(), Vector2(300, 100), &clicks);
    hidden->gameObject()->SetActive(false);
    MakeRect("Empty", canvas->transform(), Vector2(600, 300), Vector2(50, 50));
    // The centre lies at x = (2000 + 50) * 2 = 4100, past the right edge of the 2000 pixel wide
    // screen.
    MakeButton("Offscreen", canvas->transform(), Vector2(2000, 100), &clicks);
    Canvas* popup = MakeCanvas("Popup", 10);
    // Reaches to pixel 800 both ways on a higher canvas, so it hides the centre of Play but not
    // that of Empty at (1250, 650).
    MakeImage("Cover", popup->transform(), Vector2(0, 0), Vector2(400, 400));

    const std::pair<const char*, const char*> cases[] = {
        {"Nope", "no active UI element named \"Nope\""},
        {"Hidden", "no active UI element named \"Hidden\""},
        {"Play", "\"Play\" is covered by \"Cover\" at (300, 240)"},
        {"Empty", "nothing takes a press at the centre of \"Empty\" (1250, 650)"},
        {"Offscreen", "\"Offscreen\" is off the screen at (4100, 240)"},
    };
    for (auto& [name, reason] : cases) {
        std::string why;
        EXPECT_FALSE(events->PressNamed(name, why)) << name;
        EXPECT_EQ(why, reason);
    }
    // The three buttons share this counter, so zero shows that no failed call clicked one of them.
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiRunnerCallsTest, PressNamedTakesTheElementThatCanBePressed) {
    int covered = 0, free = 0;
    MakeButton("Ok", canvas->transform(), Vector2(0, 0), &covered);
    MakeImage("Cover", canvas->transform(), Vector2(0, 0), Vector2(200, 200));
    // As first sibling the free button lies under the covered one, so a search from the top meets
    // the covered Ok first and has to go on. The free centre, (1100, 40), is clear of the cover,
    // which ends at pixel 400.
    MakeButton("Ok", canvas->transform(), Vector2(500, 0), &free)->transform()->SetAsFirstSibling();
    std::string why;
    EXPECT_TRUE(events->PressNamed("Ok", why)) << why;
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(free, 1);
}

TEST_F(UiRunnerCallsTest, PressLabelledTakesTheInteractableHolderOfTheText) {
    int locked = 0, open = 0;
    Button* off = MakeButton("A", canvas->transform(), Vector2(0, 0), &locked);
    off->SetInteractable(false);
    MakeLabel("Label", off->transform(), "OK");
    Button* on = MakeButton("B", canvas->transform(), Vector2(500, 0), &open);
    MakeLabel("Label", on->transform(), "OK");
    MakeButton("C", canvas->transform(), Vector2(900, 0), &locked)->SetInteractable(false);
    MakeLabel("Label", canvas->transform()->Find("C"), "Later");
    std::string why;
    EXPECT_TRUE(events->PressLabelled("OK", why)) << why;
    EXPECT_EQ(open, 1);
    EXPECT_FALSE(events->PressLabelled("Later", why));
    EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
    EXPECT_FALSE(events->PressLabelled("Nothing", why));
    EXPECT_EQ(why, "no active UI element labelled \"Nothing\"");
    EXPECT_EQ(locked, 0);
}

TEST_F(UiRunnerCallsTest, DumpListsVisibleElementsTopmostFirst) {
    int clicks = 0;
    MakeImage("Bg", canvas->transform(), Vector2(0, 0), Vector2(1000, 500));
    Button* play = MakeButton("Play", canvas->transform(), Vector2(100, 100), &clicks);
    MakeLabel("Label", play->transform(), "Let's \"go\"");
    MakeButton("Locked", canvas->transform(), Vector2(300, 100), &clicks)->SetInteractable(false);
    // This image and the next three each miss the dump for a different reason: zero colour alpha,
    // an inactive object, a group alpha of zero, and a left edge at pixel 2000, just off the
    // screen.
    MakeImage("Ghost", canvas->transform(), Vector2(0, 0), Vector2(10, 10))->SetColor(Color(1, 1, 1, 0));
    MakeImage("Hidden", canvas->transform(), Vector2(0, 0), Vector2(10, 10))->gameObject()->SetActive(false);
    MakeImage("Faded", canvas->transform(), Vector2(0, 0), Vector2(10, 10))
        ->gameObject()
        ->AddComponent<CanvasGroup>()
        ->SetAlpha(0.0f);
    MakeImage("Away", canvas->transform(), Vector2(1000, 0), Vector2(10, 10));
    Canvas* top = MakeCanvas("Top", 3);
    MakeImage("Badge", top->transform(), Vector2(950, 450), Vector2(50, 50));

    // The higher canvas comes first, and within a canvas the last drawn element leads, a child
    // before its parent. Quotes inside a text come out escaped.
    EXPECT_EQ(events->DumpVisibleUI(),
              "Badge rect=(1900, 900, 100, 100) interactable=no\n"
              "Locked rect=(600, 200, 200, 80) interactable=no\n"
              "Label rect=(200, 200, 200, 80) text=\"Let's \\\"go\\\"\" interactable=no\n"
              "Play rect=(200, 200, 200, 80) interactable=yes\n"
              "Bg rect=(0, 0, 2000, 1000) interactable=no\n");

    canvas->gameObject()->SetActive(false);
    top->gameObject()->SetActive(false);
    EXPECT_EQ(events->DumpVisibleUI(), "");
}

}  // namespace
}  // namespace uitest
