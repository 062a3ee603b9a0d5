#pragma once
// The three bubble templates of the bubble manager, built in code. Each is a root "Bubble" with
// its bubble component, a "Body" (a mesh with its material colour and the body state machine:
// bools "IsTop", "IsLeft", "IsRight", "IsSpeech", "IsThought", "Speech", triggers "Open" and
// "Close"), an "Icon" holder and a "Touch" box on the layer "SceneObject" with the Touchable
// whose action is the bubble's tap:
//  - speech: two icon sprites and a progress mask under the holder;
//  - button: the icon state machine (a trigger per care: "Wash", "Feed", "Color", "Groom",
//    "Checkup"; the bool "IsPressed") on the holder, its picture a sprite;
//  - cloud: the icon mesh ("_Color" tints it) with the icon state machine of the emotions
//    ("Happy1", "Happy2", "Happy3", "Love", "Surprise", "Sleep", "Dizzy1", "Dizzy2", "Yuck",
//    "Bored").
// Icon pictures are the built-in images "UI_General/Bubble_" + trigger.
//
// SetUpManager gives the manager its scene data (the start-up and the test kits both call it).

#include <memory>

namespace engine {
class ObjectTemplate;
}
class PetBubbleManager;

class PetBubbleTemplates {
public:
    PetBubbleTemplates() = delete;

    static std::shared_ptr<engine::ObjectTemplate> Speech();
    static std::shared_ptr<engine::ObjectTemplate> Button();
    static std::shared_ptr<engine::ObjectTemplate> Cloud();
    static void SetUpManager(PetBubbleManager& manager);
};
