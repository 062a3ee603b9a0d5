// State printers of the painting stack: the manager, the colouring surface and its glitter
// layer, the sticker layer with its stickers, and the effect layer with its spawned effects.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/inventory/StickerItem.h"
#include "core/managers/Manager.h"
#include "core/util/EnumUtils.h"
#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "painting/surfaces/ColoringInputHandler.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/GlitterMask.h"
#include "painting/surfaces/ParticleSpawnEffect.h"
#include "painting/surfaces/RandomizedEffect.h"
#include "painting/surfaces/Snapshot.h"
#include "painting/surfaces/Sticker.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

namespace {

// Whole numbers bare, others with three decimals.
std::string Compact(double value) {
    // The finite and size tests come before llround, whose result is undefined for NaN, infinities
    // and values past the long long range; those go to NumberText instead. So 1080.0 prints as
    // "1080" and 0.5 goes through NumberText.
    if (std::isfinite(value) && std::fabs(value) < 1e9 && value == std::round(value))
        return std::to_string(static_cast<long long>(std::llround(value)));
    return engine::StateFields::NumberText(value);
}

// Two decimals, no negative zero.
std::string Fixed(double value) {
    // Small negative values would print as "-0.00": -0.004 is set to zero first, while -0.006
    // still prints as "-0.01".
    if (std::fabs(value) < 0.005) value = 0.0;
    // The largest float has 39 digits before the point, so with sign, point, two decimals and
    // terminator it needs 44 characters. A larger double would be cut by snprintf, not written
    // past the end.
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Commas without spaces: {1080, 1920} gives "1080,1920" and an empty list gives an empty text.
std::string Joined(std::initializer_list<double> values) {
    std::string text;
    for (double v : values) text += (text.empty() ? "" : ",") + Compact(v);
    return text;
}

// Centre x, centre y and orthographic size, which is half the height of the view. The depth is
// left out because it doesn't change what an orthographic camera frames.
std::string CameraText(const engine::Camera* camera) {
    if (camera == nullptr) return "none";
    const engine::Vector3 p = camera->transform()->position();
    return Joined({p.x, p.y, camera->orthographicSize()});
}

// Names the layers that take input now, in the order in which the manager forwards events to them.
// Several may be listed at once, which shows a tool change that left two layers on. Effects are
// asked only in the colouring place, since the manager initialises that layer nowhere else.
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

// Like the other printers here, this adds one row per matching component on the object and none if
// there are none. A missing camera, rectangle or save id still leaves its field in the row, so the
// columns stay the same.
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
            .Whole("redo", static_cast<long long>(manager->UndoManager().RedoCount()))
            .Word("zoom", Fixed(manager->GetZoomFactor()))
            .Word("pan", Fixed(manager->GetPanPosition().x) + "," + Fixed(manager->GetPanPosition().y))
            .Flag("pinch", manager->CanPinch());
    }
}

void PrintColoring(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringSurface* coloring : object.GetComponents<ColoringSurface>()) {
        // No brush context is a normal state: the row then shows 0 dabs and "none" for brush and
        // colour.
        const BrushContext* context = coloring->CurrentBrushContext();
        out.emplace_back()
            .Flag("stroke", coloring->StrokeStarted())
            .Whole("dabs", context != nullptr ? context->DabCount : 0)
            .Whole("strokes", static_cast<long long>(coloring->Strokes().size()))
            .Whole("index", coloring->CurrentStrokeIndex());
        const std::shared_ptr<engine::RenderTexture>& paint = coloring->PaintTexture();
        const std::string id = context != nullptr ? context->Brush.Id : "";
        // Continues the row begun above. It is fetched again with back(), so no other row may be
        // added between the two halves.
        out.back()
            .Word("rt", paint ? Joined({static_cast<double>(paint->width()), static_cast<double>(paint->height())}) : "none")
            .Word("brush", id.empty() ? "none" : id)
            .Word("color", context != nullptr ? context->Color.ToHexRGBA() : "none")
            .Word("target", coloring->DrawingToStroke() ? "stroke" : "paint");
        // The stroke index of each snapshot in store order, for example "0,8,16"; an empty store
        // prints "none".
        std::string snapshots;
        for (const Snapshot& snapshot : coloring->SnapshotStore().All())
            snapshots += (snapshots.empty() ? "" : ",") + std::to_string(snapshot.StrokeIndex);
        out.back().Word("snapshots", snapshots.empty() ? "none" : snapshots);
    }
}

void PrintGlitter(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (GlitterMask* glitter : object.GetComponents<GlitterMask>()) {
        const std::shared_ptr<engine::Texture2D>& mask = glitter->Mask();
        const engine::ParticleSystem* system = glitter->ParticleSystemA.Get();
        // The mask may be absent, which gives size "none", while the covered count is printed
        // either way. The systems flag reads ParticleSystemA alone and needs its object active in
        // the whole hierarchy, not just switched on itself.
        out.emplace_back()
            .Flag("mask", mask != nullptr)
            .Word("size", mask ? Joined({static_cast<double>(mask->width()), static_cast<double>(mask->height())}) : "none")
            .Whole("covered", glitter->CoveredPixels())
            .Flag("systems", system != nullptr && system->gameObject()->activeInHierarchy());
    }
}

void PrintStickers(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (StickerSurface* stickers : object.GetComponents<StickerSurface>()) {
        // Current and pending are separate pointers and either may be null; the guid printed here
        // can be matched with the one in the row of the sticker itself.
        const Sticker* current = stickers->CurrentSticker();
        const Sticker* pending = stickers->PendingSticker();
        out.emplace_back()
            .Word("state", EnumUtils::ToString(stickers->SurfaceState()))
            .Whole("count", stickers->StickerCount())
            .Word("current", current != nullptr ? current->StickerGuid : "none")
            .Word("pending", pending != nullptr ? pending->StickerGuid : "none")
            .Flag("active", stickers->IsActive());
    }
}

// Placed stickers only: the inactive template and stickers on their way out are left out.
void PrintSticker(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    if (!object.activeInHierarchy() || object.IsDestroyPending()) return;
    for (Sticker* sticker : object.GetComponents<Sticker>()) {
        // The same helper feeds the manager's off-canvas test, so the printed position and size
        // are the numbers that test works with.
        const StickerSurface::StickerTransform t = StickerSurface::GetStickerTransform(*sticker);
        std::string core = "none";
        // The core is given in screen coordinates, which needs the main camera of the active
        // manager. If the location manager, the active manager, its camera or the core rectangle
        // is missing, the field stays "none".
        const engine::Camera* camera = nullptr;
        if (LocationManager* places = Manager::LocationManager())
            if (SurfaceManager* manager = places->ActiveSurfaceManager.Get()) camera = manager->MainCamera.Get();
        if (const engine::RectTransform* rect = sticker->Core.Get(); rect != nullptr && camera != nullptr) {
            const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(camera, rect->position());
            core = Fixed(p.x) + "," + Fixed(p.y);
        }
        out.emplace_back()
            .Word("item", sticker->StickerItem ? sticker->StickerItem->Id : std::string("none"))
            .Word("guid", sticker->StickerGuid.empty() ? std::string("none") : sticker->StickerGuid)
            .Word("pos", Fixed(t.Position.x) + "," + Fixed(t.Position.y))
            .Word("rot", Fixed(t.EulerAngles.z))
            .Word("size", Fixed(t.Size.x) + "," + Fixed(t.Size.y))
            .Whole("order", StickerSurface::GetStickerOrderIndex(*sticker))
            .Flag("controls", sticker->ControlsShown())
            .Word("core", core);
    }
}

void PrintEffects(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (EffectSurface* effects : object.GetComponents<EffectSurface>()) {
        // A grid entry can outlast its effect object, so only entries whose object reference still
        // tests true are counted, not the size of the grid map.
        int placed = 0;
        for (const auto& [cell, instance] : effects->SpawnEffectGrid())
            if (instance.EffectGameObject) ++placed;
        const auto& effect = effects->CurrentEffect();
        out.emplace_back()
            .Flag("active", effects->InputActive())
            .Word("effect", effect ? effect->Id : std::string("none"))
            .Word("grid", std::to_string(effects->GridSizeX()) + "," + std::to_string(effects->GridSizeY()))
            .Whole("placed", placed)
            .Flag("follow", effects->FollowEffectObject() != nullptr);
    }
}

// The cell of a surface point on the active effect surface (-1 without one).
int CellOf(const engine::Vector3& point) {
    // The surface is looked up on each call, so the cell number belongs to the grid of whichever
    // surface is active when the state is printed.
    const EffectSurface* surface = EffectSurface::Active();
    return surface != nullptr ? surface->GetGridIndex(point) : -1;
}

void PrintRandomized(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (RandomizedEffect* effect : object.GetComponents<RandomizedEffect>()) {
        // A negative index means no variant has been chosen. With five prefabs, index 2 prints
        // "2/5" and -1 prints "none/5".
        const int index = effect->VariantIndex();
        // The local position is taken as a surface point, so the cell is right only while the
        // parent of the effect shares the coordinate space of the surface.
        out.emplace_back()
            .Whole("cell", CellOf(effect->transform()->localPosition()))
            .Whole("order", effect->DrawOrder())
            .Word("variant", (index < 0 ? std::string("none") : std::to_string(index)) + "/" +
                                 std::to_string(effect->EffectPrefabs.size()));
    }
}

// Here the cell comes from the point the effect keeps, not from its transform as for the
// randomized effects.
void PrintParticles(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ParticleSpawnEffect* effect : object.GetComponents<ParticleSpawnEffect>())
        out.emplace_back().Whole("cell", CellOf(effect->Point())).Whole("order", effect->Order());
}

// These constants exist for the calls that initialise them: each adds a printer under its
// component's name while the program starts, so Add has to work before main and in any order
// relative to other files. Everything here is local to this file, so nothing outside can refer to
// it, and a linker taking it from a static library may drop it along with the printers.
const bool kManagerState = engine::StateTable::Add({"SurfaceManager", PrintManagers});
const bool kColoringState = engine::StateTable::Add({"ColoringSurface", PrintColoring});
const bool kGlitterState = engine::StateTable::Add({"GlitterMask", PrintGlitter});
const bool kStickerState = engine::StateTable::Add({"StickerSurface", PrintStickers});
const bool kStickerItemState = engine::StateTable::Add({"Sticker", PrintSticker});
const bool kEffectState = engine::StateTable::Add({"EffectSurface", PrintEffects});
const bool kRandomizedState = engine::StateTable::Add({"RandomizedEffect", PrintRandomized});
const bool kParticleSpawnState = engine::StateTable::Add({"ParticleSpawnEffect", PrintParticles});

}  // namespace
