// "TweenDemo": a test scene of the tween engine's demo component. A camera looks at the origin
// from (0, 0, -10); a canvas at the bottom of the screen holds one button per demo operation,
// named after it. Loaded into the running app (or started alone) it adds the tween engine's
// component, an event system and an input module only when none exists yet.

#include <functional>
#include <string>
#include <vector>

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSampleFunctions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace {

using Operation = void (LumoTweenSampleFunctions::*)();

// Pairs a button's object name and label with the member function it runs. The pointer names only
// a function; the object to call it on comes from AddButton's demo argument.
struct DemoButton {
    const char* Name;
    Operation Run;
};

// The order here is the order on screen: entries fill the grid row by row from the top left. With
// 20 entries and four columns the last button sits at the bottom right.
const std::vector<DemoButton> kDemoButtons = {
    {"PlayComps", &LumoTweenSampleFunctions::PlayComps},
    {"InstantPlay", &LumoTweenSampleFunctions::InstantPlay},
    {"ClipEndActionTest", &LumoTweenSampleFunctions::ClipEndActionTest},
    {"ManyClipsTest", &LumoTweenSampleFunctions::ManyClipsTest},
    {"ClipRace", &LumoTweenSampleFunctions::ClipRace},
    {"InstantMoveToTest", &LumoTweenSampleFunctions::InstantMoveToTest},
    {"InstantMoveByTest", &LumoTweenSampleFunctions::InstantMoveByTest},
    {"MoveToTest", &LumoTweenSampleFunctions::MoveToTest},
    {"MoveByTest", &LumoTweenSampleFunctions::MoveByTest},
    {"MoveToWithModifierTest", &LumoTweenSampleFunctions::MoveToWithModifierTest},
    {"LocalMoveToTest", &LumoTweenSampleFunctions::LocalMoveToTest},
    {"LocalMoveByTest", &LumoTweenSampleFunctions::LocalMoveByTest},
    {"LocalMoveByNestedTest", &LumoTweenSampleFunctions::LocalMoveByNestedTest},
    {"InstantScaleTest", &LumoTweenSampleFunctions::InstantScaleTest},
    {"SimpleScaleToTest", &LumoTweenSampleFunctions::SimpleScaleToTest},
    {"SimpleScaleFromTest", &LumoTweenSampleFunctions::SimpleScaleFromTest},
    {"LoopingScaleTest", &LumoTweenSampleFunctions::LoopingScaleTest},
    {"InstanctFunctionTest", &LumoTweenSampleFunctions::InstanctFunctionTest},
    {"NormalFunctionTest", &LumoTweenSampleFunctions::NormalFunctionTest},
    {"ViewComps", &LumoTweenSampleFunctions::ViewComps},
};

// Sizes are in the canvas's reference units. One row takes 4 * 470 + 3 * 12 = 1916 units, which
// fits the reference width of 2048 set in BuildTweenDemo; a wider button or a fifth column would
// not.
constexpr int kColumns = 4;
constexpr float kButtonWidth = 470.0f;
constexpr float kButtonHeight = 64.0f;
constexpr float kGap = 12.0f;
constexpr float kMargin = 24.0f;

// Builds one button from its list index alone, so entries can be added to or removed from the
// table without touching the layout.
void AddButton(const DemoButton& entry, int index, engine::Transform* parent, LumoTweenSampleFunctions* demo) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    engine::RectTransform* rect = engine::RectTransform::Create(entry.Name, parent);
    // Both anchors and the pivot lie at the bottom centre, so the size delta is the button's real
    // size and its position is the offset of its lower edge's middle from the screen's bottom
    // centre.
    rect->SetAnchorMin(engine::Vector2(0.5f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 0.0f));
    rect->SetPivot(engine::Vector2(0.5f, 0.0f));
    rect->SetSizeDelta(engine::Vector2(kButtonWidth, kButtonHeight));
    // Centres the four columns around x = 0: column 0 lands at -1.5 * 482 = -723 and column 3 at
    // 723.
    const float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * (kButtonWidth + kGap);
    // Rounds up so that a partly filled last row still counts: (20 + 3) / 4 gives 5.
    const float rows = static_cast<float>((kDemoButtons.size() + kColumns - 1) / kColumns);
    // Flips the row number because y grows upwards: of five rows, row 0 lies at 24 + 4 * 76 = 328
    // and row 4 at the margin, 24.
    const float y = kMargin + (rows - 1.0f - static_cast<float>(row)) * (kButtonHeight + kGap);
    rect->SetAnchoredPosition(engine::Vector2(x, y));
    rect->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.2f, 0.25f, 0.35f, 0.9f));
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    // The listener holds a Ref and tests it on each click, so a click after the demo component is
    // destroyed does nothing.
    engine::Ref<LumoTweenSampleFunctions> target(demo);
    const Operation run = entry.Run;
    button->onClick().AddListener([target, run] {
        if (target) (target.Get()->*run)();
    });

    // The label stretches over the whole button, less 16 units of width.
    engine::RectTransform* labelRect = engine::RectTransform::Create("Label", rect);
    labelRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    labelRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    labelRect->SetSizeDelta(engine::Vector2(-16.0f, 0.0f));
    auto* label = labelRect->gameObject()->AddComponent<engine::Text>();
    label->SetText(entry.Name);
    label->SetFontSize(28);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Leaves pointer hits to the button's own Image.
    label->SetRaycastTarget(false);
}

void BuildTweenDemo(engine::Scene&) {
    if (engine::Object::FindObjectOfType<LumoTween>(true) == nullptr)
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
    // The input module is tied to the event system: when an event system is found, no module is
    // added.
    if (engine::Object::FindObjectOfType<engine::EventSystem>(true) == nullptr) {
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
    }

    auto* camera = engine::GameObject::Create("TweenDemoCamera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.12f, 0.12f, 0.14f, 1.0f));
    camera->SetDepth(10.0f);

    // Must exist before the buttons, since each listener takes a reference to it.
    auto* demo = engine::GameObject::Create("TweenDemo")->AddComponent<LumoTweenSampleFunctions>();

    engine::Canvas* canvas = engine::Canvas::Create("TweenDemoCanvas", engine::RenderMode::ScreenSpaceOverlay, 50);
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(engine::Vector2(2048.0f, 1536.0f));
    scaler->SetMatchWidthOrHeight(0.5f);
    for (size_t i = 0; i < kDemoButtons.size(); ++i)
        AddButton(kDemoButtons[i], static_cast<int>(i), canvas->transform(), demo);
}

// The constant exists for its initialiser, which registers the scene during static initialisation;
// BuildTweenDemo is only handed over here, not run.
const bool kRegistered = [] {
    engine::SceneManager::Register("TweenDemo", BuildTweenDemo);
    return true;
}();

}  // namespace
