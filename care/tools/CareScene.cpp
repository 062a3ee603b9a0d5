/*
 * Builds scene objects in code, with Make as the common first step that puts a named object under
 * a parent. Visual and Particles add something to draw, while Rect and Picture do the same for
 * canvas elements. AddToolBody completes a tool whose component and model already exist, and fills
 * that component's collider and shadow references through its reference parameters. HolderPoint
 * and ScreenPair create nothing; they only convert points.
 */
#include "care/tools/CareScene.h"

#include <cmath>
#include <cstdio>

#include "core/managers/Manager.h"
#include "engine/assets/Resources.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace CareScene {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The position is set after parenting and is local, so the parent's turn and scale apply to it.
GameObject* Make(const std::string& name, Transform* parent, const Vector3& at) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    return object;
}

engine::MeshRenderer* AddBox(GameObject* object, const Vector3& size, const Color& color) {
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Box(size));
    // Each box gets its own material, named after the object, so recolouring one leaves the others
    // alone.
    auto material = engine::Material::Create(engine::Shader::Find("Unlit/Color"), object->name());
    material->SetColor("_Color", color);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

GameObject* Visual(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size, const Color& color) {
    GameObject* object = Make(name, parent, at);
    AddBox(object, size, color);
    return object;
}

// With a rate of 20 a second and a life of 0.5 s, about 10 particles are alive at once, and at
// speed 1 each travels about 0.5 units.
engine::ParticleSystem* Particles(const std::string& name, Transform* parent, const Vector3& at, const Color& color, bool loop,
                                  const std::string& material) {
    GameObject* object = Make(name, parent, at);
    auto* ps = object->AddComponent<engine::ParticleSystem>();
    ps->main().loop = loop;
    ps->main().startLifetime = 0.5f;
    ps->main().startSpeed = 1.0f;
    ps->main().startSize = 0.08f;
    ps->main().startColor = color;
    ps->emission().rateOverTime = 20.0f;
    // The particle system may already have brought its renderer along; one is added only when
    // missing, so the object does not end up with two.
    auto* renderer = object->GetComponent<engine::ParticleSystemRenderer>();
    if (renderer == nullptr) renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(
        engine::Material::Create(engine::Shader::Find("Particles/Alpha Blended"), material.empty() ? name + "_FX" : material));
    return ps;
}

// Both anchors sit on the same point, which makes the size delta the real size: (200, 80) stays
// 200 by 80 whatever the parent measures. `at` is then the offset from that anchor.
engine::RectTransform* Rect(const std::string& name, Transform* parent, const engine::Vector2& size, const engine::Vector2& anchor,
                            const engine::Vector2& at) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

engine::Image* Picture(engine::RectTransform* rect, const Color& color) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath));
    image->SetRaycastTarget(false);
    return image;
}

// Turns the point about y, then scales all three axes; no offset is added. With c about -0.940 and
// s about -0.342, the point (0, 1, 1) becomes roughly (-0.455, 1.33, -1.250). The angle and scale
// are fixed here, so they must change together with the pet's placement under the holder.
Vector3 HolderPoint(const Vector3& at) {
    const float c = std::cos(200.0f * 0.0174533f), s = std::sin(200.0f * 0.0174533f);
    return Vector3(c * at.x + s * at.z, at.y, -s * at.x + c * at.z) * 1.33f;
}

// If the manager, the place or its camera is missing, the result is "0,0", which looks the same as
// a real point in the screen's corner. Values are rounded, so 412.6 and 88.2 give "413,88".
std::string ScreenPair(const Vector3& world) {
    LocationManager* places = Manager::LocationManager();
    LocationController* place = places ? places->CurrentLocation() : nullptr;
    engine::Camera* camera = place ? place->Cam() : nullptr;
    const Vector3 v = camera ? camera->WorldToScreenPoint(world) : Vector3();
    char text[64];
    std::snprintf(text, sizeof text, "%.0f,%.0f", v.x, v.y);
    return text;
}

void AddToolBody(GameObject& object, Transform* home, const Vector3& size, float contactRadius, engine::Ref<engine::Collider>& touch,
                 engine::Ref<engine::Collider>& contact, engine::Ref<engine::SpriteRenderer>& shadow) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    // The margin is a total per axis, 0.1 on each side: a tool 0.3 wide can be touched over 0.5.
    box->SetSize(size + Vector3(0.2f, 0.2f, 0.2f));
    touch = box;
    // The contact sphere needs a child object because a layer belongs to a whole object: the tool
    // stays on the layer the touch ray tests while the sphere is kept off it.
    GameObject* area = Make("HitArea", object.transform(), Vector3());
    area->SetLayer(kIgnoreRaycastLayer);
    auto* sphere = area->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(contactRadius);
    sphere->SetIsTrigger(true);
    contact = sphere;
    // The body lets the trigger report contacts while the tool is moved through its transform;
    // being kinematic, it is not pushed or dropped by physics.
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // Parented to the rest spot, not the tool, so the shadow stays behind when the tool is lifted.
    // For a height of 0.4 it lies at y = -0.22, just under the tool's base.
    GameObject* under = Make("Shadow", home, Vector3(0.0f, -size.y * 0.5f - 0.02f, 0.0f));
    under->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    auto* sprite = under->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath));
    sprite->SetColor(Color(0.0f, 0.0f, 0.0f, 0.35f));
    // The sprite was laid flat by the 90 degree turn, so its own y axis runs along the tool's
    // depth; that is why `size.z` goes into the y scale.
    under->transform()->SetLocalScale(Vector3(size.x, size.z + 0.3f, 1.0f));
    shadow = sprite;
}

}  // namespace CareScene
