#pragma once
// What the grooming and the check-up scenes share in building their objects in code: plain and
// boxed objects, particles, the tools' bodies on their rest spots, canvas rectangles, the default
// rig's placement under the pet's holder, and the screen point a state line shows.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CareScene {

constexpr int kObjectLayer = 8;
constexpr int kWallLayer = 10;
constexpr int kIgnoreRaycastLayer = 2;

engine::GameObject* Make(const std::string& name, engine::Transform* parent, const engine::Vector3& at);
// An unlit box of the size and colour on the object.
engine::MeshRenderer* AddBox(engine::GameObject* object, const engine::Vector3& size, const engine::Color& color);
engine::GameObject* Visual(const std::string& name, engine::Transform* parent, const engine::Vector3& at, const engine::Vector3& size,
                           const engine::Color& color);
// Small alpha-blended particles at 20 a second (material `material`, else name + "_FX").
engine::ParticleSystem* Particles(const std::string& name, engine::Transform* parent, const engine::Vector3& at, const engine::Color& color,
                                  bool loop = true, const std::string& material = "");
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, const engine::Vector2& size, const engine::Vector2& anchor,
                            const engine::Vector2& at);
// The rectangle filled with the plain sprite in the colour, not a ray target.
engine::Image* Picture(engine::RectTransform* rect, const engine::Color& color);
// A point of the pet's own space (facing +z) as the default rig under the pet's holder takes it:
// through the pet's placement there (scale 1.33, turned 200 degrees).
engine::Vector3 HolderPoint(const engine::Vector3& at);
// "x,y" of the point on the current place's screen (whole pixels).
std::string ScreenPair(const engine::Vector3& world);

// A tool object `name` on a rest spot at `spot` under `holder`, on "SceneObject", with its
// component T; `model` builds its look under it and gives the turning object. Then its touch box,
// its contact sphere (off the ray layers), a kinematic body and a shadow under the spot.
template <class T, class Place, class Kind>
T* Tool(Place& place, const std::string& name, engine::Transform* holder, const engine::Vector3& spot, Kind kind,
        const engine::Vector3& size, float contactRadius, const std::function<engine::Transform*(T& tool, engine::GameObject& object)>& model);

// The touch box, contact sphere, body and shadow of a tool (the non-template part of Tool).
void AddToolBody(engine::GameObject& object, engine::Transform* home, const engine::Vector3& size, float contactRadius,
                 engine::Ref<engine::Collider>& touch, engine::Ref<engine::Collider>& contact, engine::Ref<engine::SpriteRenderer>& shadow);

template <class T, class Place, class Kind>
T* Tool(Place& place, const std::string& name, engine::Transform* holder, const engine::Vector3& spot, Kind kind,
        const engine::Vector3& size, float contactRadius, const std::function<engine::Transform*(T& tool, engine::GameObject& object)>& model) {
    engine::GameObject* home = Make(name + "Spot", holder, spot);
    engine::GameObject* object = Make(name, home->transform(), engine::Vector3());
    object->SetLayer(kObjectLayer);
    auto* tool = object->AddComponent<T>();
    tool->_location = &place;
    tool->_tool = kind;
    tool->_rotationObject = model(*tool, *object);
    AddToolBody(*object, home->transform(), size, contactRadius, tool->_touchCollider, tool->_hitCollider, tool->_shadow);
    return tool;
}

}  // namespace CareScene
