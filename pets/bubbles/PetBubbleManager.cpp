/*
 * Builds one bubble for a type. ClassOf picks the template, RowOf supplies the icon set-up, and
 * CreateBubble joins them: it makes the object, finds its PetBubble, stamps the type and passes
 * the row to SetupBubble. A type needs its class and its row to agree, because the two switches
 * are separate. The manager keeps no list of what it made; the caller takes the bubble over.
 */
#include "pets/bubbles/PetBubbleManager.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "pets/bubbles/PetBubble.h"
#include "pets/bubbles/PetSpeechBubble.h"

namespace {

// One type's icon set-up. When pink is true the color field is ignored and the manager's Pink is
// used; Pink is a member that scene data may change, so this free function cannot put it in the
// row.
struct IconRow {
    const char* name;  // null: no set-up
    float scale;
    bool pink;
    engine::Color color;
};

const engine::Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

IconRow RowOf(PetBubbleType type) {
    using B = PetBubbleType;
    switch (type) {
        case B::Wash: return {"Wash", 0.33f, true, {}};
        case B::Soap: return {"", 0.35f, false, kClear};
        case B::Rinse: return {"", 0.32f, false, kClear};
        case B::Feed: return {"Feed", 0.33f, false, engine::Color(0.0703125f, 0.4375f, 0.93359375f, 1.0f)};
        case B::Color: return {"Color", 0.33f, true, {}};
        case B::Flavor: return {"", 0.35f, false, kClear};
        case B::Treat: return {"", 0.42f, false, kClear};
        case B::Happy: return {"Happy1", 0.9f, true, {}};
        case B::Joy: return {"Happy2", 0.9f, true, {}};
        case B::Smile: return {"Happy3", 0.9f, true, {}};
        case B::Love: return {"Love", 1.0f, true, {}};
        case B::Surprised: return {"Surprise", 1.0f, true, {}};
        case B::Sleepy: return {"Sleep", 1.0f, true, {}};
        case B::Dizzy: return {"Dizzy1", 1.0f, true, {}};
        case B::Confused: return {"Dizzy2", 1.0f, true, {}};
        case B::Disgust: return {"Yuck", 1.0f, true, {}};
        case B::Bored: return {"Bored", 1.0f, true, {}};
        case B::Groom: return {"Groom", 0.33f, true, {}};
        case B::Checkup: return {"Checkup", 0.33f, true, {}};
        // The null name, not the scale or colour, is what makes CreateBubble skip the set-up.
        default: return {nullptr, 1.0f, false, {}};
    }
}

}  // namespace

engine::Routine PetBubbleManager::Initialize() { co_await engine::NextFrame(); }

// A type not listed falls to Cloud, None included, so a new speech or button type must be added
// here to get its template.
PetBubbleClassType PetBubbleManager::ClassOf(PetBubbleType type) {
    using B = PetBubbleType;
    switch (type) {
        case B::Soap:
        case B::Rinse:
        case B::Flavor:
        case B::Treat:
        case B::Clipper:
        case B::Brush:
        case B::Buffer:
        case B::HairDryer:
        case B::Perfume: return PetBubbleClassType::Speech;
        case B::Wash:
        case B::Feed:
        case B::Color:
        case B::Groom:
        case B::Checkup: return PetBubbleClassType::Button;
        default: return PetBubbleClassType::Cloud;
    }
}

PetBubble* PetBubbleManager::CreateBubble(PetBubbleType type) {
    const PetBubbleClassType kind = ClassOf(type);
    // Binds to the manager's own pointer, so choosing a template copies no shared_ptr.
    const std::shared_ptr<engine::ObjectTemplate>& source = kind == PetBubbleClassType::Speech   ? SpeechBubbleTemplate
                                                            : kind == PetBubbleClassType::Button ? ButtonBubbleTemplate
                                                                                                 : CloudBubbleTemplate;
    if (!source) {
        engine::Log::Error("[PetBubbleManager] No bubble template for " + EnumUtils::ToString(type) + ".");
        return nullptr;
    }
    engine::GameObject* made = source->Instantiate(nullptr);
    PetBubble* bubble = made != nullptr ? made->GetComponent<PetBubble>() : nullptr;
    if (bubble == nullptr) {
        engine::Log::Error("[PetBubbleManager] The bubble template of " + EnumUtils::ToString(type) +
                           " has no PetBubble.");
        // The object exists by now even though it is unusable, so it is destroyed rather than left
        // behind in the scene.
        if (made != nullptr) engine::Object::Destroy(made);
        return nullptr;
    }
    bubble->Type = type;
    if (auto* speech = dynamic_cast<PetSpeechBubble*>(bubble)) speech->UpdateProgress(0.0f);
    const IconRow row = RowOf(type);
    if (row.name == nullptr) {
        // Only the body renderer is switched off; the object's active state is not touched, unlike
        // in SetupBubble.
        if (bubble->_bubbleRenderer) bubble->_bubbleRenderer->SetEnabled(false);
    } else {
        SetupBubble(bubble, row.name, row.scale, row.pink ? Pink : row.color);
    }
    // Runs on the new bubble's collider, so the box is halved once per bubble: a side of 2 becomes
    // 1. A missing collider, or one that is not a box, is left alone.
    if (type == PetBubbleType::Treat)
        if (auto* box = dynamic_cast<engine::BoxCollider*>(bubble->TouchCollider())) box->SetSize(box->size() * 0.5f);
    return bubble;
}

void PetBubbleManager::SetupBubble(PetBubble* bubble, const std::string& iconName, float iconScale,
                                   const engine::Color& iconColor) {
    if (bubble == nullptr) return;
    // Made inactive before the icon is set, so the bubble is not seen until ShowBubble activates
    // it.
    bubble->gameObject()->SetActive(false);
    bubble->SetIcon(iconName, iconColor, iconScale);
}
