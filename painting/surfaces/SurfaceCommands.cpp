// State printers of the painting stack: the manager, the colouring surface, its glitter layer and
// the sticker and effect layers; and the `signal` makers for colours and stamps, which name an
// item of the active place's colouring inventory by its id.

#include <cmath>
#include <string>
#include <vector>

#include "content/inventory/InvType.h"
#include "content/inventory/StampItem.h"
#include "content/tables/ColorsData.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/signals/SignalMakers.h"
#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "painting/surfaces/ColoringInputHandler.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/GlitterMask.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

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
        const std::shared_ptr<engine::RenderTexture>& paint = coloring->PaintTexture();
        const std::string id = context != nullptr ? context->Brush.Id : "";
        out.back()
            .Word("rt", paint ? Joined({static_cast<double>(paint->width()), static_cast<double>(paint->height())}) : "none")
            .Word("brush", id.empty() ? "none" : id)
            .Word("color", context != nullptr ? context->Color.ToHexRGBA() : "none")
            .Word("target", coloring->DrawingToStroke() ? "stroke" : "paint");
    }
}

void PrintGlitter(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (GlitterMask* glitter : object.GetComponents<GlitterMask>()) {
        const std::shared_ptr<engine::Texture2D>& mask = glitter->Mask();
        const engine::ParticleSystem* system = glitter->ParticleSystemA.Get();
        out.emplace_back()
            .Flag("mask", mask != nullptr)
            .Word("size", mask ? Joined({static_cast<double>(mask->width()), static_cast<double>(mask->height())}) : "none")
            .Whole("covered", glitter->CoveredPixels())
            .Flag("systems", system != nullptr && system->gameObject()->activeInHierarchy());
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
const bool kGlitterState = engine::StateTable::Add({"GlitterMask", PrintGlitter});
const bool kStickerState = engine::StateTable::Add({"StickerSurface", PrintStickers});
const bool kEffectState = engine::StateTable::Add({"EffectSurface", PrintEffects});


ColoringAssets* ActiveAssets() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* surfaces = places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
    return surfaces != nullptr ? surfaces->Assets.Get() : nullptr;
}

template <typename T>
std::shared_ptr<T> NamedItem(InvType type, const char* what, const std::vector<std::string>& words, std::string& why) {
    if (words.size() != 1) {
        why = "needs one id";
        return nullptr;
    }
    ColoringAssets* assets = ActiveAssets();
    if (assets == nullptr) {
        why = "no colouring inventory is open";
        return nullptr;
    }
    std::shared_ptr<T> item = assets->GetItem<T>(type, words[0]);
    if (!item) why = std::string("there is no ") + what + " \"" + words[0] + "\"";
    return item;
}

template <SignalType Kind>
bool SendSwatch(const std::vector<std::string>& words, std::string& why) {
    const std::shared_ptr<SwatchData> swatch = NamedItem<SwatchData>(InvType::Color, "colour", words, why);
    if (!swatch) return false;
    Signal::Send<Kind>(*swatch);
    return true;
}

bool SendStamp(const std::vector<std::string>& words, std::string& why) {
    const std::shared_ptr<StampItem> stamp = NamedItem<StampItem>(InvType::Stamp, "stamp", words, why);
    if (!stamp) return false;
    Signal::Send<SignalType::SelectStamp>(*stamp);
    return true;
}

const bool kColorMaker = SignalMakers::Add(SignalType::SelectColor, "COLOR_ID", &SendSwatch<SignalType::SelectColor>);
const bool kStampColorMaker =
    SignalMakers::Add(SignalType::SelectStampColor, "COLOR_ID", &SendSwatch<SignalType::SelectStampColor>);
const bool kStampMaker = SignalMakers::Add(SignalType::SelectStamp, "STAMP_ID", &SendStamp);

}  // namespace
