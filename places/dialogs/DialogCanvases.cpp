// The templates of the dialog framework's container "UI" and its four canvases. Every canvas
// sorts its screens by their SortingOrder except "FixedHeightCanvas" and "PerspectiveCanvas",
// whose newest screen is on top; the overlay order puts the modal canvas above the others.
// Scalers come from CanvasControl (2048 x 2048 reference) except on "FixedHeightCanvas", which
// matches the screen's height.

#include "engine/assets/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "places/dialogs/DialogManager.h"
#include "places/widgets/CanvasControl.h"

namespace {

struct CanvasLook {
    const char* Id;
    engine::RenderMode Mode;
    int SortingOrder;
    bool UseDialogSortOrder;
    bool FixedHeight;
};

engine::GameObject* BuildCanvas(const CanvasLook& look, engine::Transform* parent) {
    engine::Canvas* canvas = engine::Canvas::Create(look.Id, look.Mode, look.SortingOrder, parent);
    if (canvas == nullptr) return nullptr;
    engine::GameObject* object = canvas->gameObject();
    object->AddComponent<engine::CanvasGroup>();
    auto* control = object->AddComponent<CanvasControl>();
    control->MyCanvas = canvas;
    control->UseDialogSortOrder = look.UseDialogSortOrder;
    if (look.FixedHeight) {
        auto* scaler = object->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(engine::Vector2(CanvasControl::kReferenceSize, CanvasControl::kReferenceSize));
        scaler->SetMatchWidthOrHeight(1.0f);
        control->MyScaler = scaler;
    }
    return object;
}

bool AddCanvas(const CanvasLook& look) {
    return engine::ContentCatalog::AddStandardTemplate(
        look.Id, [look](engine::Transform* parent) { return BuildCanvas(look, parent); });
}

const bool kContainer = engine::ContentCatalog::AddStandardTemplate(
    DialogManager::kContainerKey,
    [](engine::Transform* parent) { return engine::GameObject::Create(DialogManager::kContainerKey, parent); });

const bool kCanvases =
    AddCanvas({DialogManager::kDefaultCanvasId, engine::RenderMode::ScreenSpaceOverlay, 10, true, false}) &&
    AddCanvas({"PerspectiveCanvas", engine::RenderMode::ScreenSpaceCamera, 20, false, false}) &&
    AddCanvas({"FixedHeightCanvas", engine::RenderMode::ScreenSpaceOverlay, 30, false, true}) &&
    AddCanvas({"ModalCanvas", engine::RenderMode::ScreenSpaceOverlay, 40, true, false});

}  // namespace
