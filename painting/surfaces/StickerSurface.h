#pragma once
// The sticker layer of a stack, its own input handler. A sticker chosen in a drawer is placed at
// once (also while the layer is inactive) and becomes the current one; touches, drags and lifts
// count only while the layer is active. One finger on the current sticker's core moves it, on
// its handle ring resizes and turns it; two fingers (forwarded by the manager while the state is
// not Rest) pinch it. The state is Rest exactly when there is no current sticker.
//
// Deselecting makes the sticker pending (_toDraw) until DrawSticker finalizes it; a later
// deselection replaces it, and the replaced one is never finalized.

#include <memory>
#include <string>
#include <vector>

#include "core/states/EnumStates.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "painting/surfaces/BaseSurface.h"
#include "painting/surfaces/ISurfaceInputHandler.h"
#include "painting/surfaces/StickerInstance.h"

class LumoTweenSet;
class Sticker;
class StickerItem;

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class SpriteRenderer;
class Texture2D;
}  // namespace engine

class StickerSurface : public BaseSurface, public ISurfaceInputHandler {
public:
    enum class State { Rest = 0, Active = 1, Moving = 2, Scaling = 3, Pinching = 4 };

    // Scene data.
    bool KeepStickersSelectable = false;
    engine::Ref<engine::GameObject> Template;  // kept inactive; new stickers are laid out as it is
    engine::Ref<engine::RectTransform> StickersContainer;
    engine::Ref<engine::RectTransform> CanvasMask;  // pivot at its top-left corner
    engine::Ref<engine::RectTransform> ColoringSurface;
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::GameObject> Cover;
    float StickerStartSize = 120.0f;
    engine::Ref<engine::SpriteRenderer> PageImage;

    void Initialize(SurfaceManager* manager) override;
    void Terminate() override;
    void SurfaceSetup() override;
    void Activate() override;
    void Deactivate() override;

    void OnDown(const engine::Vector3& position) override;
    void OnUp(const engine::Vector3& position) override;
    void OnUpdate(const engine::Vector3&) override {}
    void OnDragStart(const engine::Vector3& position) override;
    void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;
    void OnPinchStart(const engine::Vector3& first, const engine::Vector3& second) override;
    void OnPinchUpdate(const engine::Vector3& first, const engine::Vector3& second) override;
    void OnPinchEnd(const engine::Vector3& first, const engine::Vector3& second) override;

    // Signal handlers.
    void HandleSelectSticker(const StickerItem& item, const engine::Vector2& position);
    void HandleRemoveSticker();

    // Places the chosen item at the screen point less offset x StickerStartSize; none without one.
    Sticker* AddSticker(const engine::Vector3& screenPosition, const engine::Vector2& offset);
    void DeselectSticker();
    void DeselectSticker(Sticker* sticker);
    void DrawSticker();
    void HandleReselectSticker();
    void RemoveSticker(Sticker* sticker);
    void RefreshColoringPage();
    Sticker* FindStickerByGuid(const std::string& guid) const;

    struct StickerTransform {
        engine::Vector2 Position;
        engine::Vector3 EulerAngles;
        engine::Vector2 Size;
    };
    static StickerTransform GetStickerTransform(const Sticker& sticker);
    static int GetStickerOrderIndex(const Sticker& sticker);
    static void SetStickerTransform(Sticker& sticker, const engine::Vector2& position, const engine::Vector3& eulerAngles,
                                    const engine::Vector2& size);
    static void SetStickerOrderIndex(Sticker& sticker, int orderIndex);
    Sticker* CreateStickerInPlace(const std::string& stickerItemId, const std::string& guid,
                                  const engine::Vector2& position, const engine::Vector3& eulerAngles,
                                  const engine::Vector2& size, int orderIndex);

    void SetPageImage(const std::shared_ptr<engine::Texture2D>& texture);
    // The stickers in list order, and back.
    void Serialize(std::vector<StickerInstance>& stickers) const;
    void Deserialize(const std::vector<StickerInstance>& stickers);

    bool HasStickers() const { return !_stickers.empty(); }
    int StickerCount() const { return static_cast<int>(_stickers.size()); }
    State SurfaceState() const { return _state.CurrentState(); }
    Sticker* CurrentSticker() const;
    Sticker* PendingSticker() const;
    // The placed stickers in list order (gone ones skipped).
    std::vector<Sticker*> Stickers() const;

    // Full angle of v: up 360, left 90, down 180, right 270.
    static float FullAngle(const engine::Vector2& v);
    // The handle drag's size from the start size and growth g: the shorter side at least 80, the
    // longer at most 800, proportions kept; a side reaching zero gives the sprite's proportions
    // at 80 on the shorter side.
    static engine::Vector2 HandleDragSize(const engine::Vector2& startSize, float growth, float aspect);
    // The pinch's size: startSize x zoom with the shorter side at least 70.
    static engine::Vector2 PinchSize(const engine::Vector2& startSize, float zoom);

protected:
    void OnDestroy() override;

private:
    void SetState(State state) { _state.SetState(state); }
    void Select(Sticker* sticker);
    void SelectByTouch(Sticker* sticker, const engine::Vector3& screenPosition);
    void StartTransform(Sticker* sticker, const engine::Vector2& localPoint);
    void StickerTransformEnd();
    bool LocalPoint(const engine::RectTransform* rect, const engine::Vector3& screenPosition, engine::Vector2& out) const;
    Sticker* NewSticker(const std::shared_ptr<StickerItem>& item, const std::string& guid);
    void RemoveListeners();

    EnumStates<State> _state;
    std::vector<engine::Ref<Sticker>> _stickers;
    std::shared_ptr<StickerItem> _selectedSticker;
    engine::Vector2 _localOffset;
    engine::Rect _canvasBounds;
    engine::Ref<Sticker> _currentSticker;
    engine::Ref<Sticker> _toDraw;
    std::shared_ptr<LumoTweenSet> _handleAnim;
    engine::Vector2 _startDrag;
    engine::Vector2 _startSize;
    float _startAngle = 0.0f;
    engine::Vector3 _pinch1;
    engine::Vector3 _pinch2;
    float _pinchAngle = 0.0f;
    bool _listening = false;
};

ENUM_NAMES(StickerSurface::State, Rest, Active, Moving, Scaling, Pinching)
