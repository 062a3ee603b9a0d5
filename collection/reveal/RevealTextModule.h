#pragma once
// The reveal's texts: a top caption and a bottom line (the pet's name, the instructions) that
// slide in and out, the bundle's count and total, and the paw decorations. Every slide is a
// tween tagged "UISlide"; they are killed when the module goes.

#include <functional>
#include <string>
#include <vector>

#include "collection/unlocks/RevealResult.h"
#include "content/tables/PetsData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class RevealTextModule : public engine::Component {
public:
    static constexpr const char* kSlideTag = "UISlide";
    static constexpr float kTopSlide = 400.0f;
    static constexpr float kBottomSlide = 200.0f;
    static constexpr float kInstructionSlide = 450.0f;
    // The bottom text's box for pet names and, inside the instructions panel, for the
    // instructions (sized down to fit it, at most the instructions' size).
    static constexpr float kNameWidth = 1400.0f, kNameHeight = 200.0f;
    static constexpr float kInstructionWidth = 1000.0f, kInstructionHeight = 440.0f;
    static constexpr int kInstructionSize = 120, kInstructionMinSize = 48;

    engine::Ref<engine::GameObject> MainContainer;
    engine::Ref<engine::RectTransform> TopContainer;
    engine::Ref<engine::RectTransform> BottomContainer;
    engine::Ref<engine::Text> Toptext;
    engine::Ref<engine::Text> BottomText;
    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Text> Total;
    engine::Ref<engine::GameObject> CenterPaw;
    engine::Ref<engine::GameObject> BookendPaws;

    void Init();
    void ShowMystery();
    void HideMystery();
    // One pet; a result at tier -1 shows the first-pet caption and is stored at tier 0.
    void ShowNewPet(const PetData& pet, RevealResult& result);
    void ShowMultipleNewPet(const std::vector<PetData>& pets, const std::vector<RevealResult>& results);
    void ShowInstructions();
    void HideInstructions();
    void AdvanceFocusPet(int index, const std::vector<RevealResult>& results);
    void HidePetTexts(std::function<void()> endAction);

protected:
    void OnDestroy() override;

private:
    void SlideIn();
    void SetPetName(const PetData& pet);
    void SetTierCaption(int tier);

    std::vector<PetData> _pets;
};
