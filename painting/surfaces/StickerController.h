#pragma once
// On-screen controls of one sticker, driven by its template's controls: the handle ring resizes
// and turns the sticker (size floor 70), the delete control removes it, and the bottom buttons
// fade out while it is handled. The sticker layer itself never calls it.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class LumoTweenSet;
class Sticker;

namespace engine {
class RectTransform;
}

class StickerController : public engine::Component {
public:
    engine::Vector2 StartScale;
    engine::Ref<engine::RectTransform> ScaleRect;
    engine::Ref<engine::RectTransform> RotationRect;
    engine::Ref<Sticker> CurrentSticker;  // scene data
    std::vector<engine::Ref<engine::RectTransform>> Handles;
    engine::Ref<engine::RectTransform> BottomButtons;

    void DeleteSticker();
    // Starts a handle drag when the point (screen) is on the sticker's handle ring.
    bool IsPointInHandle(const engine::Vector2& position);
    void ShowHideButtons(bool show, bool instant, float time, float delay);
    void MoveController(const engine::Vector2& position);
    void StartManipulation(float pinchAngle);
    void ManipulateController(const engine::Vector2& position);
    void ManipulateController(float zoom, float rotation);
    void SetHandleScale();
    void EndControllerManipulation(const engine::Vector2& position);
    void SetDefaultScale();

    bool Manipulating() const { return _active; }

protected:
    void OnDestroy() override;

private:
    bool LocalPoint(const engine::Vector2& screen, engine::Vector2& local) const;
    void ApplySize(const engine::Vector2& size);
    void ApplyAngles();

    bool _active = false;
    engine::Vector2 _startDrag;
    engine::Vector2 _startSize;
    float _startAngle = 0.0f;
    engine::Vector3 _startStickerAngles;
    std::shared_ptr<LumoTweenSet> _buttonHideTweenSet;
};
