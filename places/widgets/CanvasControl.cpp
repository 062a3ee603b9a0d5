/*
 * Readies a canvas template for use: the canvas is required, while a missing camera or scaler is
 * filled in.
 */
#include "places/widgets/CanvasControl.h"

#include "core/managers/Manager.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "places/dialogs/DialogManager.h"

bool CanvasControl::Initialize(const std::string& id) {
    _id = id;
    if (!MyCanvas) return false;
    if (!MyCamera) {
        if (DialogManager* dialogs = Manager::DialogManager()) MyCamera = dialogs->DefaultUICamera();
    } else if (auto* listener = MyCamera->GetComponent<engine::AudioListener>()) {
        listener->SetEnabled(false);
    }
    // With no camera from either source the canvas keeps its current setting, and initialisation
    // still succeeds.
    if (MyCamera) MyCanvas->SetWorldCamera(MyCamera.Get());
    // A scaler already set on the template keeps its own mode and resolution.
    if (!MyScaler) {
        MyScaler = gameObject()->AddComponent<engine::CanvasScaler>();
        MyScaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        MyScaler->SetReferenceResolution(engine::Vector2(kReferenceSize, kReferenceSize));
    }
    _initialized = true;
    return true;
}
