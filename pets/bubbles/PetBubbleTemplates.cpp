/*
 * Assembles the object trees of the speech, button and cloud bubbles and wires their components
 * together. A shared step makes the inactive root, the body, the icon holder and the touch box;
 * the builder of each kind then adds its own icon parts and wakes the root. The icon controllers
 * are made from lists of names, and a bubble later picks its picture by firing the trigger of that
 * name. Templates and controllers sit in function statics, so they are made once, on first use,
 * and shared from then on.
 */
#include "pets/bubbles/PetBubbleTemplates.h"

#include <string>
#include <vector>

#include "core/input/Touchable.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/bubbles/BubbleIconPicture.h"
#include "pets/bubbles/PetBubbleManager.h"
#include "pets/bubbles/PetButtonBubble.h"
#include "pets/bubbles/PetCloudBubble.h"
#include "pets/bubbles/PetSpeechBubble.h"

using engine::AnimatorController;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Type = engine::AnimatorControllerParameterType;

namespace {

// Used when the layer lookup gives a negative index, so the touch box is never given a negative
// layer.
constexpr int kSceneObjectLayerFallback = 8;
// A name here becomes the trigger, the state and the argument of the picture behaviour at once, so
// the strings that bubbles pass as icon names must match it exactly.
const std::vector<const char*> kCareIcons{"Wash", "Feed", "Color", "Groom", "Checkup"};
const std::vector<const char*> kEmotionIcons{"Happy1", "Happy2", "Happy3", "Love",   "Surprise",
                                             "Sleep",  "Dizzy1", "Dizzy2", "Yuck", "Bored"};

std::shared_ptr<const AnimatorController> BodyController() {
    // The static runs the lambda on the first call; later calls return the same controller, const
    // so that no bubble changes it for the others.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("PetBubbleBody");
        for (const char* flag : {"IsTop", "IsLeft", "IsRight", "IsSpeech", "IsThought", "Speech"})
            c->AddParameter(flag, Type::Bool);
        c->AddParameter("Open", Type::Trigger);
        c->AddParameter("Close", Type::Trigger);
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Closed");
        layer.AddState("Opened");
        // Any-state transitions let Open and Close work whatever state the body is in. The bools
        // above take no part in a condition here.
        layer.AddAnyStateTransition("Opened").AddCondition(engine::AnimatorConditionMode::If, 0, "Open");
        layer.AddAnyStateTransition("Closed").AddCondition(engine::AnimatorConditionMode::If, 0, "Close");
        return c;
    }();
    return controller;
}

// A state per icon, entered by its trigger.
std::shared_ptr<const AnimatorController> IconController(const char* name, const std::vector<const char*>& icons) {
    auto c = std::make_shared<AnimatorController>(name);
    c->AddParameter("IsPressed", Type::Bool);
    auto& layer = c->AddLayer("Base Layer");
    // Empty carries no picture behaviour and no transition leads to it, so once a trigger has
    // fired the icon stays on one of the pictures.
    layer.AddState("Empty");
    for (const char* icon : icons) {
        c->AddParameter(icon, Type::Trigger);
        layer.AddState(icon).AddStateMachineBehaviour<BubbleIconPicture>(icon);
        // Starts from any state, so one icon can be swapped for another directly.
        layer.AddAnyStateTransition(icon).AddCondition(engine::AnimatorConditionMode::If, 0, icon);
    }
    return c;
}

std::shared_ptr<engine::Material> Tinted(const std::string& name, const engine::Color& color,
                                        const char* shader = "Unlit/Color") {
    auto material = engine::Material::Create(engine::Shader::Find(shader), name);
    material->SetColor("_Color", color);
    return material;
}

engine::MeshRenderer* AddMesh(GameObject* go, const std::shared_ptr<engine::Mesh>& mesh,
                              const std::shared_ptr<engine::Material>& material) {
    // The filter holds the shape and the renderer draws it, so the object needs both.
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// The parts every kind shares; the holder of the icon comes back in icon.
template <class B>
B* BuildCommon(Transform* parent, PetBubbleClassType kind, const engine::Vector3& touchSize, Transform*& icon) {
    // Awake runs on activation, and PetSpeechBubble::Awake reads the body animator and both icon
    // renderers; on an active root it would run inside AddComponent, while they are still null.
    // The caller therefore has to activate the root at the end.
    GameObject* root = GameObject::Create("Bubble", parent);
    root->SetActive(false);  // woken once its fields are set
    auto* bubble = root->AddComponent<B>();
    bubble->_classType = kind;

    GameObject* body = GameObject::Create("Body", root->transform());
    bubble->_bubbleRenderer =
        AddMesh(body, engine::Mesh::Quad(1.6f, 1.2f), Tinted("PetBubbleBody", engine::Color(1.0f, 1.0f, 1.0f, 0.95f)));
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(BodyController());
    bubble->_bubbleAnimator = animator;
    bubble->_defaultBackgroundPositionOrientation._offset = Vector3(0.0f, 0.0f, 0.01f);

    GameObject* holder = GameObject::Create("Icon", root->transform());
    bubble->_iconTransform = holder->transform();
    icon = holder->transform();

    const int layer = engine::LayerMask::NameToLayer("SceneObject");
    GameObject* touch = GameObject::Create("Touch", root->transform());
    touch->SetLayer(layer >= 0 ? layer : kSceneObjectLayerFallback);
    auto* box = touch->AddComponent<engine::BoxCollider>();
    box->SetSize(touchSize);
    // As a trigger the box can be hit by touches without pushing other bodies.
    box->SetIsTrigger(true);
    bubble->_touchCollider = box;
    bubble->_touchable = touch->AddComponent<Touchable>();
    return bubble;
}

}  // namespace

std::shared_ptr<engine::ObjectTemplate> PetBubbleTemplates::Speech() {
    // The builder gets the parent and returns the finished root; icon is filled in by BuildCommon.
    static const auto made = engine::ObjectTemplate::Create("PetSpeechBubble", [](Transform* parent) {
        Transform* icon = nullptr;
        auto* bubble = BuildCommon<PetSpeechBubble>(parent, PetBubbleClassType::Speech, Vector3(1.6f, 1.2f, 0.4f), icon);
        GameObject* first = GameObject::Create("IconSprite", icon);
        bubble->_iconRenderer = first->AddComponent<engine::SpriteRenderer>();
        bubble->_iconRenderer->SetSortingOrder(2);
        GameObject* second = GameObject::Create("Icon2Sprite", icon);
        second->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -0.01f));
        bubble->_icon2Renderer = second->AddComponent<engine::SpriteRenderer>();
        // Order 3 draws the second icon over the first, which has 2.
        bubble->_icon2Renderer->SetSortingOrder(3);
        GameObject* mask = GameObject::Create("IconMask", icon);
        bubble->_iconMask = mask->AddComponent<engine::SpriteMask>();
        // Comes last so that Awake finds the renderers and can copy their colours.
        bubble->gameObject()->SetActive(true);
        return bubble->gameObject();
    });
    return made;
}

std::shared_ptr<engine::ObjectTemplate> PetBubbleTemplates::Button() {
    static const auto made = engine::ObjectTemplate::Create("PetButtonBubble", [](Transform* parent) {
        Transform* icon = nullptr;
        auto* bubble = BuildCommon<PetButtonBubble>(parent, PetBubbleClassType::Button, Vector3(1.4f, 1.4f, 0.4f), icon);
        // Static, so button bubbles share one controller instead of building one per bubble.
        static const auto controller = IconController("PetBubbleCareIcon", kCareIcons);
        auto* animator = icon->gameObject()->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        bubble->_iconAnimator = animator;
        auto* picture = icon->gameObject()->AddComponent<engine::SpriteRenderer>();
        picture->SetSortingOrder(2);
        // The listener holds a Ref and tests it, so a tap that arrives after the bubble is gone
        // does nothing.
        engine::Ref<PetButtonBubble> self(bubble);
        bubble->_touchable->Action.AddListener([self](Touchable*) {
            if (self) self->OnTouched();
        });
        bubble->gameObject()->SetActive(true);
        return bubble->gameObject();
    });
    return made;
}

std::shared_ptr<engine::ObjectTemplate> PetBubbleTemplates::Cloud() {
    static const auto made = engine::ObjectTemplate::Create("PetCloudBubble", [](Transform* parent) {
        Transform* icon = nullptr;
        auto* bubble = BuildCommon<PetCloudBubble>(parent, PetBubbleClassType::Cloud, Vector3(1.6f, 1.2f, 0.4f), icon);
        GameObject* mesh = GameObject::Create("IconMesh", icon);
        mesh->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -0.01f));
        bubble->_iconMeshRenderer =
            AddMesh(mesh, engine::Mesh::Quad(0.8f, 0.8f), Tinted("PetBubbleEmotion", engine::Color(1, 1, 1, 1), "Unlit/Texture"));
        static const auto controller = IconController("PetBubbleEmotionIcon", kEmotionIcons);
        // Sits on the mesh object beside its renderer, while the button's animator sits on the
        // holder.
        auto* animator = mesh->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        bubble->_iconAnimator = animator;
        bubble->gameObject()->SetActive(true);
        return bubble->gameObject();
    });
    return made;
}

void PetBubbleTemplates::SetUpManager(PetBubbleManager& manager) {
    // Calling this again hands over the same three templates.
    manager.SpeechBubbleTemplate = Speech();
    manager.ButtonBubbleTemplate = Button();
    manager.CloudBubbleTemplate = Cloud();
}
