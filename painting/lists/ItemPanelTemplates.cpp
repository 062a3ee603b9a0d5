/*
 * Builds placeholder-free item panels in code and lists them under the template names that screens
 * look up. Each builder makes a square root, adds the panel component to it, then adds child
 * images and stores them in the component's fields, so a panel comes out fully wired but with no
 * item bound. DrawerPanels and ToolDisplays only pair names with builders; nothing is created
 * until a builder is called with a parent.
 */
#include "painting/lists/ItemPanelTemplates.h"

#include <string>

#include "content/tables/ToolsData.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/Effect_Module.h"
#include "painting/lists/Pattern_Module.h"
#include "painting/lists/StampColorModule.h"
#include "painting/lists/StampModule.h"
#include "painting/lists/StickerModule.h"
#include "painting/lists/Swatch_Module.h"
#include "painting/lists/Tool_Module.h"

namespace {

// Side of a panel; the builders derive their child sizes from it, so changing it rescales the
// panels while the margins stay fixed.
constexpr float kPanel = 110.0f;

// The root carries no image of its own; what is visible comes from the children.
engine::RectTransform* Root(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(engine::Vector2(kPanel, kPanel));
    return rect;
}

engine::Image* Child(const char* name, engine::RectTransform* parent, float size, const engine::Color& color) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(engine::Vector2(size, size));
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    // Child images don't catch pointer rays, so they can't take input away from whatever handles
    // it for the list.
    image->SetRaycastTarget(false);
    return image;
}

const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
// The tool types' names, spelled out: the lists are made while screens register, before main.
constexpr const char* kToolNames[] = {"None", "Crayon", "Pencil", "Marker", "Brush", "Bucket", "Sticker",
                                      "Stamp", "Pattern", "Wand", "Eraser", "Pen", "GlitterDot"};
const engine::Color kFrame(1.0f, 1.0f, 1.0f, 0.9f);
const engine::Color kDividerColor(0.4f, 0.4f, 0.5f, 1.0f);

// Child makes squares, so the bar is first 8 by 8 and then stretched to the panel's height. It
// starts hidden until the panel's SetDivider turns it on.
engine::GameObject* Divider(engine::RectTransform* parent) {
    engine::Image* bar = Child("Divider", parent, 8.0f, kDividerColor);
    bar->rectTransform()->SetSizeDelta(engine::Vector2(8.0f, kPanel));
    bar->gameObject()->SetActive(false);
    return bar->gameObject();
}

}  // namespace

// With a 110 panel the highlight is 120 wide and the fill 96, which leaves a 12 unit rim on each
// side when both are centred.
engine::GameObject* ItemPanelTemplates::BuildSwatch(engine::Transform* parent) {
    engine::RectTransform* rect = Root("Swatch", parent);
    auto* panel = rect->gameObject()->AddComponent<Swatch_Module>();
    panel->Highlight = Child("Highlight", rect, kPanel + 10.0f, kFrame)->rectTransform();
    panel->Fill = Child("Fill", rect, kPanel - 14.0f, kWhite);
    return rect->gameObject();
}

engine::GameObject* ItemPanelTemplates::BuildPattern(engine::Transform* parent) {
    engine::RectTransform* rect = Root("Pattern", parent);
    auto* panel = rect->gameObject()->AddComponent<Pattern_Module>();
    panel->Highlight = Child("Highlight", rect, kPanel + 10.0f, kFrame)->rectTransform();
    panel->Fill = Child("Fill", rect, kPanel - 14.0f, kWhite);
    return rect->gameObject();
}

engine::GameObject* ItemPanelTemplates::BuildStamp(engine::Transform* parent) {
    engine::RectTransform* rect = Root("Stamp", parent);
    auto* panel = rect->gameObject()->AddComponent<StampModule>();
    panel->Highlight = Child("Highlight", rect, kPanel + 10.0f, kFrame)->rectTransform();
    // Starts hidden, unlike the swatch, pattern and sticker highlights, which this file leaves
    // active.
    panel->Highlight->gameObject()->SetActive(false);
    panel->Fill = Child("Fill", rect, kPanel - 14.0f, kWhite);
    panel->Divider = Divider(rect);
    return rect->gameObject();
}

// This panel keeps its highlight as an image where the swatch and stamp keep a rect. The outline,
// 102 wide, lies between the fill's 96 and the highlight's 120 and starts hidden.
engine::GameObject* ItemPanelTemplates::BuildStampColor(engine::Transform* parent) {
    engine::RectTransform* rect = Root("StampColor", parent);
    auto* panel = rect->gameObject()->AddComponent<StampColorModule>();
    panel->Highlight = Child("Highlight", rect, kPanel + 10.0f, kFrame);
    panel->Outline = Child("Outline", rect, kPanel - 8.0f, engine::Color(0.6f, 0.6f, 0.6f, 1.0f));
    panel->Outline->gameObject()->SetActive(false);
    panel->Fill = Child("Fill", rect, kPanel - 14.0f, kWhite);
    return rect->gameObject();
}

engine::GameObject* ItemPanelTemplates::BuildSticker(engine::Transform* parent) {
    engine::RectTransform* rect = Root("Sticker", parent);
    auto* panel = rect->gameObject()->AddComponent<StickerModule>();
    panel->Highlight = Child("Highlight", rect, kPanel + 10.0f, kFrame)->rectTransform();
    panel->Fill = Child("Fill", rect, kPanel - 14.0f, kWhite);
    panel->Divider = Divider(rect);
    return rect->gameObject();
}

engine::GameObject* ItemPanelTemplates::BuildEffect(engine::Transform* parent) {
    engine::RectTransform* rect = Root("Effect", parent);
    auto* panel = rect->gameObject()->AddComponent<Effect_Module>();
    panel->Highlight = Child("Highlight", rect, kPanel + 10.0f, kFrame)->rectTransform();
    panel->Fill = Child("Fill", rect, kPanel - 14.0f, kWhite);
    return rect->gameObject();
}

// The tint hangs under ToolContainer rather than the root, so moving or scaling the container
// carries it along: 80 wide inside a container of 90. Type is not set here; ToolDisplays sets it
// on the panels it makes.
engine::GameObject* ItemPanelTemplates::BuildTool(engine::Transform* parent) {
    engine::RectTransform* rect = Root("Tool", parent);
    auto* panel = rect->gameObject()->AddComponent<Tool_Module>();
    panel->Frame = Child("Frame", rect, kPanel + 10.0f, kWhite);
    panel->FrameMask = Child("FrameMask", rect, kPanel + 4.0f, kWhite);
    panel->BackgroundTint = Child("BackgroundTint", rect, kPanel - 6.0f, kWhite);
    panel->Highlight = Child("Highlight", rect, kPanel + 16.0f, engine::Color(0.25f, 0.8f, 0.5f, 0.5f))->gameObject();
    panel->Highlight->SetActive(false);
    engine::RectTransform* container = engine::RectTransform::Create("ToolContainer", rect);
    container->SetSizeDelta(engine::Vector2(kPanel - 20.0f, kPanel - 20.0f));
    panel->ToolContainer = container;
    panel->ToolTint = Child("ToolTint", container, kPanel - 30.0f, kWhite);
    return rect->gameObject();
}

// Names must match the strings used for lookup exactly; note that PatternSwatch and EffectSwatch
// have no underscore.
std::vector<DialogController::ModuleTemplate> ItemPanelTemplates::DrawerPanels() {
    std::vector<DialogController::ModuleTemplate> list = {
        {"Tool_Swatch", &BuildTool},           {"PatternSwatch", &BuildPattern},
        {"Stamp_Swatch", &BuildStamp},         {"StampColor_Swatch", &BuildStampColor},
        {"Sticker_Swatch", &BuildSticker},     {"EffectSwatch", &BuildEffect},
    };
    // These seven types share one builder and differ only in name, such as Crayon_Swatch. Stamp,
    // Sticker and Pattern have their own entries above, and Wand and Eraser get none.
    for (ToolType type : {ToolType::Crayon, ToolType::Pencil, ToolType::Marker, ToolType::Brush, ToolType::Bucket,
                          ToolType::Pen, ToolType::GlitterDot})
        list.push_back({std::string(kToolNames[static_cast<int>(type)]) + "_Swatch", &BuildSwatch});
    return list;
}

std::vector<DialogController::ModuleTemplate> ItemPanelTemplates::ToolDisplays() {
    std::vector<DialogController::ModuleTemplate> list;
    // Runs over the numeric range from Crayon to GlitterDot, so it relies on the enum having no
    // gaps and on GlitterDot being last; None is left out. Index 1 in the name table gives
    // Tool_Crayon.
    for (int t = static_cast<int>(ToolType::Crayon); t <= static_cast<int>(ToolType::GlitterDot); ++t) {
        const ToolType type = static_cast<ToolType>(t);
        // The type is captured by value because the builder runs long after this loop has ended.
        // It is written once BuildTool has returned, so code running while the component is being
        // added doesn't see it yet.
        list.push_back({std::string("Tool_") + kToolNames[t], [type](engine::Transform* parent) {
                            engine::GameObject* made = BuildTool(parent);
                            made->GetComponent<Tool_Module>()->Type = type;
                            return made;
                        }});
    }
    return list;
}
