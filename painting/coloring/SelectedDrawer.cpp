/*
 * Swaps and recolours one tool model behind a sideways slide of its container. Activate fills the
 * type-to-asset map that SelectTool looks up, so a tool asked for earlier is ignored. SelectTool
 * and SelectColor share one tween set: whichever comes later kills the running set and builds its
 * own, and the visible change is made in the callback given to the outward move. Those callbacks
 * hold Refs and test the drawer before touching it, since it may be gone by then.
 */
#include "painting/coloring/SelectedDrawer.h"

#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "core/util/EnumUtils.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "painting/lists/Tool_Module.h"

// Rebuilds the map from the tools table. When two rows share a ToolType the later one wins, and
// without a table the map stays empty.
void SelectedDrawer::Activate() {
    Tools.clear();
    DataManager* data = Manager::DataManager();
    const ToolsData* table = data ? data->GetData<ToolsData>() : nullptr;
    if (table == nullptr) return;
    for (const ToolData& row : table->Tools) Tools[static_cast<ToolType>(row.ToolType)] = row.Asset;
}

void SelectedDrawer::Reset(DialogController* owner) {
    (void)owner;
    if (Frame) Frame->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

void SelectedDrawer::Tint(engine::GameObject* tool, const engine::Color& color) {
    if (tool == nullptr) return;
    if (auto* panel = tool->GetComponent<Tool_Module>()) panel->SetColor(color);
}

void SelectedDrawer::SelectTool(ToolType tool) {
    auto it = Tools.find(tool);
    if (it == Tools.end() || !ToolContainer) return;
    const std::string asset = it->second;
    // The builder is tested before anything is changed, so a missing prefab leaves the shown tool
    // and its slide as they were.
    engine::Resources::TemplateBuilder build = engine::Resources::LoadTemplate(kToolPrefabs + asset);
    if (!build) {
        engine::Log::Warning("The tool: " + EnumUtils::ToString(tool) + " does not have a prefab: " + asset +
                             " in Resources.");
        return;
    }
    engine::GameObject* made = build(ToolContainer->transform());
    if (made == nullptr) return;
    if (made->GetComponent<Tool_Module>() != nullptr)
        if (engine::RectTransform* rect = engine::RectTransform::Of(made->transform()))
            rect->SetAnchoredPosition(engine::Vector2(260.0f, 0.0f));
    // The new model stays hidden until the callback below has removed the old one, so the two are
    // not shown together.
    made->SetActive(false);
    engine::Ref<SelectedDrawer> self(this);
    engine::Ref<engine::GameObject> next(made);
    if (_change) _change->Kill();
    _change = LumoTween::CreateSet("changeTool");
    LumoTweenTrack* track = _change->Track(0);
    track->AddUIMoveBy(ToolContainer.Get(), engine::Vector3(300.0f, 0.0f, 0.0f), 0.3f, EaseType::EaseInQuad, [self, next] {
        if (!self) return;
        if (self->_selectedTool && self->_selectedTool.Get() != next.Get()) Destroy(self->_selectedTool.Get());
        self->_selectedTool = next;
        if (next) {
            next->SetActive(true);
            // The stored colour carries over to the new model, so a swap keeps the last colour
            // chosen.
            Tint(next.Get(), self->_currentColor);
        }
    });
    // Moves are relative: +300 out and -300 back add up to zero, so a full slide ends where it
    // began.
    track->AddUIMoveBy(ToolContainer.Get(), engine::Vector3(-300.0f, 0.0f, 0.0f), 0.5f, EaseType::EaseOutQuad);
    _change->Play();
}

void SelectedDrawer::SelectColor(const SwatchData& swatch) {
    if (!ToolContainer) return;
    engine::Color color;
    // An unreadable hex value returns here, before the flag, the running set or the stored colour
    // is touched.
    if (!engine::Color::TryParseHex("#" + swatch.Color, color)) return;
    _changingColor = true;
    engine::Ref<SelectedDrawer> self(this);
    if (_change) _change->Kill();
    _change = LumoTween::CreateSet("changeTool", [self] {
        if (self) self->_changingColor = false;
    });
    LumoTweenTrack* track = _change->Track(0);
    track->AddUIMoveBy(ToolContainer.Get(), engine::Vector3(300.0f, 0.0f, 0.0f), 0.2f, EaseType::EaseInQuad, [self, color] {
        if (!self) return;
        Tint(self->_selectedTool.Get(), color);
        self->_currentColor = color;
    });
    track->AddUIMoveBy(ToolContainer.Get(), engine::Vector3(-300.0f, 0.0f, 0.0f), 0.35f, EaseType::EaseOutBack);
    _change->Play();
}

// Only stores the colour; the model on show keeps its tint until a later swap reads the value.
void SelectedDrawer::SetCurrentColor(const SwatchData& swatch) {
    engine::Color color;
    if (engine::Color::TryParseHex("#" + swatch.Color, color)) _currentColor = color;
}

void SelectedDrawer::ToggleOpen() {
    if (!_changingColor) engine::Log::Info("Toggle");
}

void SelectedDrawer::OnDestroy() {
    ColoringDrawer::OnDestroy();
    if (_change) _change->Kill();
    _change.reset();
}
