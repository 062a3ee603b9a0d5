#pragma once
// A bubble floating round a pet's head: the component on each bubble object (a speech, button
// or cloud bubble, see the subclasses). The pet's PetBubbleController creates it, registers it in
// a slot (Position) and shows or hides it; the bubble places itself each frame, after all
// updates, at what it follows plus its slot's direction times its offset, keeps its body state
// machine on its side ("IsTop", "IsLeft", "IsRight") and kind ("IsSpeech", "IsThought"), and
// plays its show and hide animations on the tween engine.
//
// Showing: ShowBubble (delay) makes the object active and IsActive true at once; the body pops
// up after the delay and the icon 0.25 to 0.4 s later. Hiding: HideBubble (delay) scales the icon
// away after the delay; 0.25 s later the object is inactive, IsActive false, and OnHideCallback
// runs. A hide of a bubble that is hidden already does nothing. The animations this bubble
// starts are its own: destroying it kills them and no other bubble's.
//
// Ownership: the bubble object sits under its pet and goes with it; callbacks of its sets hold
// an engine::Ref to it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "pets/bubbles/PetBubbleClassType.h"
#include "pets/bubbles/PetBubblePosition.h"
#include "pets/bubbles/PetBubbleType.h"

namespace engine {
class Animator;
class Collider;
class MeshRenderer;
class Transform;
}  // namespace engine
class LumoTweenSet;
class Touchable;

class PetBubble : public engine::Component {
public:
    struct PositionOrientation {
        PetBubblePosition _position = PetBubblePosition::None;
        engine::Vector3 _offset;    // local position of the body
        engine::Vector3 _rotation;  // local Euler angles of the body
    };
    using BubbleCallback = std::function<void(PetBubble*)>;

    // Scene data of the template.
    engine::Ref<engine::Animator> _bubbleAnimator;
    engine::Ref<engine::MeshRenderer> _bubbleRenderer;
    engine::Ref<engine::Transform> _iconTransform;
    engine::Ref<Touchable> _touchable;
    engine::Ref<engine::Collider> _touchCollider;
    PetBubbleClassType _classType = PetBubbleClassType::None;
    PetBubbleClassType _preventsClassType = PetBubbleClassType::None;
    PositionOrientation _defaultBackgroundPositionOrientation;
    std::vector<PositionOrientation> _backgroundPositionOrientations;

    // Run with the bubble, in the order added.
    std::vector<BubbleCallback> OnDisplayCallback;
    std::vector<BubbleCallback> OnHideCallback;

    // The kind this bubble shows (set by the bubble manager).
    PetBubbleType Type = PetBubbleType::None;

    bool IsRequest() const { return _isRequest; }
    void SetIsRequest(bool request) { _isRequest = request; }
    bool IsActive() const { return _isActive; }
    // The older name of IsActive.
    bool Shown() const { return _isActive; }
    PetBubbleClassType PreventsClassType() const { return _preventsClassType; }
    PetBubbleClassType ClassType() const { return _classType; }
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    float ZOffset() const { return _zOffset; }
    void SetZOffset(float zOffset);
    float Scale() const { return _scale; }
    // Uniform local scale.
    void SetScale(float scale);
    virtual float IconScale() const { return _iconScale; }
    virtual void SetIconScale(float scale) { _iconScale = scale; }
    void SetIconPosition(const engine::Vector3& local);
    engine::Collider* TouchCollider() const;
    engine::Transform* Target() const;
    void SetTarget(engine::Transform* target) { _target = target; }
    PetBubblePosition Position() const { return _position; }
    virtual void SetPosition(PetBubblePosition position);
    const engine::Vector3& Direction() const { return _direction; }
    const std::string& AnimatorSide() const { return _bubbleAnimatorSide; }
    const engine::Color& IconColor() const { return _iconColor; }

    void Initialize(engine::Transform* target, float scale, float offset);
    // Where the bubble goes now (its position unchanged without a target).
    void CalculatePosition();
    void SetCustomPosition(PetBubblePosition position, const std::string& animatorSide, const engine::Vector3& direction);
    void SetAttachTransform(engine::Transform* target);
    virtual void ShowBubble(float delay);
    void HideBubble(float delay);
    void SetBubbleAnimatorOn(const std::string& name);
    // The icon set-up of the bubble manager's table.
    virtual void SetIcon(const std::string& iconName, const engine::Color& iconColor, float iconScale);

    // The running show and hide sets (none when not running).
    const std::shared_ptr<LumoTweenSet>& ShowAnim() const { return _showAnim; }
    const std::shared_ptr<LumoTweenSet>& HideAnim() const { return _hideAnim; }

protected:
    virtual void AnimateIn(float delay) = 0;
    virtual void AnimateOut(float delay) = 0;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The shared show set: after the delay the sound, the body and the bubble's scale; after
    // iconWait more the icon grows to its scale. onBody runs at the body's moment.
    void PlayShow(float delay, float iconWait, std::function<void()> onBody);
    // The shared hide set; onClose runs at the end of the delay.
    void PlayHide(float delay, std::function<void()> onClose);
    // The object the icon scales on.
    virtual engine::GameObject* IconObject() const;
    // Added to the placed position (clouds rise in the feeding place).
    virtual engine::Vector3 Lift() const { return engine::Vector3(); }
    static void Kill(std::shared_ptr<LumoTweenSet>& set);
    void RunCallbacks(const std::vector<BubbleCallback>& callbacks);

    engine::Vector3 _currentLocation;
    engine::Ref<engine::Transform> _target;
    float _iconScale = 1.0f;
    std::shared_ptr<LumoTweenSet> _showAnim, _hideAnim;
    float _offset = 0.0f;
    float _zOffset = 0.0f;
    float _scale = 1.0f;
    engine::Color _bubbleColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color _iconColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Vector3 _direction = engine::Vector3(0.0f, 1.0f, 0.0f);
    PetBubblePosition _position = PetBubblePosition::None;
    std::string _bubbleAnimatorSide;
    bool _isActive = false;
    bool _isRequest = false;
};
