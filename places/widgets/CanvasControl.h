#pragma once
// The component of every canvas template: the canvas, its scaler and camera, and the screens the
// dialog manager has registered on it. Initialised once, when the dialog manager creates the
// canvas.

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
}  // namespace engine
class DialogController;

class CanvasControl : public engine::Component {
public:
    static constexpr float kReferenceSize = 2048.0f;

    // The dialog manager orders this canvas's screens by their SortingOrder instead of putting the
    // newest on top.
    bool UseDialogSortOrder = false;
    engine::Ref<engine::Canvas> MyCanvas;
    engine::Ref<engine::CanvasScaler> MyScaler;
    engine::Ref<engine::Camera> MyCamera;
    // Screen id -> the screen registered on this canvas; kept by the dialog manager.
    std::map<std::string, engine::Ref<DialogController>> Dialogs;

    // Whether the canvas is usable: false without a canvas. Without a camera it takes the dialog
    // manager's default UI camera (a camera of its own has its audio listener switched off);
    // without a scaler it gets one that scales with the screen against 2048 x 2048.
    bool Initialize(const std::string& id);

    bool Initialized() const { return _initialized; }
    const std::string& ID() const { return _id; }

private:
    bool _initialized = false;
    std::string _id;
};
