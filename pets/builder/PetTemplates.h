#pragma once
// The pets' object templates, built in code: one per catalogue pet, registered in every content
// catalogue under the pet's Asset key, from three skeleton families:
//  - FourLegged: knees, toes and ankles ("backKnee_L", "frontKnee_R", "backToes_L", "frontAnkle_R" ...);
//  - TwoLegged: "Knee_L" and "Knee_R";
//  - Sea: no knees.
// Every family has "Root_M", "Spine1_M", "Chest_M", "Head_M" and "Jaw_M", a skinned body and two
// eyelid skins (the skin in material slot 1), a WashCollider, a shadow, a navigation agent and
// the tier glow emitters (tints "_TintColor", emissions "_EmisColor"). A pet's object is named
// after its id and is built inactive-then-active, so its PetController wakes with its fields set.
//
// SetUpBuilder gives PetBuilder its scene data (the start-up and the test kits both call it).

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace engine
class PetBuilder;

class PetTemplates {
public:
    PetTemplates() = delete;

    enum class Family { FourLegged, TwoLegged, Sea };

    struct Row {
        std::string Id;
        std::string Asset;
        Family Skeleton;
    };
    static const std::vector<Row>& Rows();

    // A pet object of the family bearing the id, under the parent.
    static engine::GameObject* Build(const std::string& id, Family family, engine::Transform* parent);

    // The glow pieces every template carries.
    static std::shared_ptr<engine::ObjectTemplate> TierTwoEffect();
    static std::shared_ptr<engine::ObjectTemplate> TierThreeEffect();
    static std::shared_ptr<engine::ObjectTemplate> GlowHeadEffect();
    static std::shared_ptr<engine::ObjectTemplate> GlowJointEffect();

    // The default skin ("Pets/DefaultPetTexture" of the built-in resources), the skin material
    // on "Pets/Surface" and the default pet "terrier".
    static void SetUpBuilder(PetBuilder& builder);
    static constexpr const char* kDefaultPetId = "terrier";
    static constexpr const char* kDefaultSkinPath = "Pets/DefaultPetTexture";
};
