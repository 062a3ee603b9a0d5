#pragma once
// The tap side of a scene object: a tap logs, plays its sound and the general pick-up sound, then
// runs the scene data's Action. Props derive from it and override the hooks.

#include <functional>

#include "content/audio/SoundId.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class SceneObject;
class ScrollScene;

class SceneClickable : public engine::Component {
public:
    std::function<void()> Action;  // scene data; may be empty
    SoundId sound = SoundId::Unkknown;
    engine::Ref<::SceneObject> SceneObject;

    ScrollScene* Scene() const;

    // Links the scene object, then runs Initialize.
    void BaseInitialize(::SceneObject* sceneObject);

    virtual void Initialize() {}
    virtual void OnTap(const engine::Vector3& position, const engine::Vector3& hitPoint);
    virtual void OnTouch(const engine::Vector3& position, const engine::Vector3& hitPoint) {
        (void)position;
        (void)hitPoint;
    }
};
