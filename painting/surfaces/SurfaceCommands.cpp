// State printers of the painting stack: the manager, the colouring surface and the sticker and
// effect layers.

#include <cmath>
#include <string>
#include <vector>

#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "painting/surfaces/ColoringInputHandler.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"

namespace {

// Whole numbers bare, others with three decimals.
std::string Compact(double value) {
    if (std::isfinite(value) && std::fabs(value) < 1e9 && value == std::round(value))
        return std::to_string(static_cast<long long>(std::llround(value)));
    return engine::StateFields::NumberText(value);
}

std::string Joined(std::initializer_list<double> values) {
    std::string text;
    for (double v : values) text += (text.empty() ? "" : ",") + Compact(v);
    return text;
}

std::string CameraText(const engine::Camera* camera) {
    if (camera == nullptr) return "none";
    const engine::Vector3 p = camera->transform()->position();
    return Joined({p.x, p.y, camera->orthographicSize()});
}

std::string InputText(const SurfaceManager& manager) {
    std::string text;
    auto add = [&text](const char* name) { text += (text.empty() ? "" : ",") + std::string(name); };
    if (const ColoringSurface* coloring = manager.Coloring.Get())
        if (const ColoringInputHandler* handler = coloring->ColoringInputHandler.Get(); handler && handler->InputActive())
            add("coloring");
    if (const StickerSurface* stickers = manager.Stickers.Get(); stickers && stickers->IsActive()) add("stickers");
    if (manager.InColoringPlace())
        if (const EffectSurface* effects = manager.Effects.Get(); effects && effects->InputActive()) add("effects");
    return text.empty() ? "none" : text;
}

void PrintManagers(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (SurfaceManager* manager : object.GetComponents<SurfaceManager>()) {
        const engine::RectTransform* rect = manager->SurfaceRectTransform();
        const engine::Vector2 size = rect != nullptr ? rect->rect().Size() : engine::Vector2();
        const std::string& id = manager->ColoringSavePageId();
        out.emplace_back()
            .Flag("ready", manager->Ready())
            .Flag("skb", manager->InColoringPlace())
            .Word("canvas", Joined({size.x, size.y}))
            .Word("main", CameraText(manager->MainCamera.Get()))
            .Word("capture", CameraText(manager->CaptureCamera.Get()))
            .Word("input", InputText(*manager))
            .Word("saveid", id.empty() ? "none" : id)
            .Whole("undo", static_cast<long long>(manager->UndoManager().UndoCount()))
            .Whole("redo", static_cast<long long>(manager->UndoManager().RedoCount()));
    }
}

void PrintColoring(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringSurface* coloring : object.GetComponents<ColoringSurface>()) {
        const BrushContext* context = coloring->CurrentBrushContext();
        out.emplace_back()
            .Flag("stroke", coloring->StrokeStarted())
            .Whole("dabs", context != nullptr ? context->DabCount : 0)
            .Whole("strokes", static_cast<long long>(coloring->Strokes().size()))
            .Whole("index", coloring->CurrentStrokeIndex());
    }
}

void PrintStickers(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (StickerSurface* stickers : object.GetComponents<StickerSurface>())
        out.emplace_back().Flag("active", stickers->IsActive());
}

void PrintEffects(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (EffectSurface* effects : object.GetComponents<EffectSurface>())
        out.emplace_back().Flag("active", effects->InputActive());
}

const bool kManagerState = engine::StateTable::Add({"SurfaceManager", PrintManagers});
const bool kColoringState = engine::StateTable::Add({"ColoringSurface", PrintColoring});
const bool kStickerState = engine::StateTable::Add({"StickerSurface", PrintStickers});
const bool kEffectState = engine::StateTable::Add({"EffectSurface", PrintEffects});

}  // namespace
