#pragma once
// The bubbles round a pet's head. For now it stands in: it keeps the list of bubbles shown
// (a request or not) and draws nothing.

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "pets/bubbles/PetBubblePosition.h"
#include "pets/bubbles/PetBubbleType.h"
#include "pets/bubbles/PetSpeechBubble.h"

class PetController;

class PetBubbleController {
public:
    struct Shown {
        PetBubbleType Type = PetBubbleType::None;
        float Scale = 1.0f;
        float Offset = 0.0f;
        bool Request = false;
    };

    void Initialize(PetController* pet) { _pet = pet; }
    // Shows a bubble; true when it is shown and active.
    bool DisplayBubble(PetBubbleType type, float delay, float scale, float offset, bool groupedSorting, bool request);
    // Hides every bubble, requests included.
    void HideRequestBubbles(float delay);
    // Hides the bubbles that are not requests.
    void HideOptionsBubbles(float delay);

    // The pet's speech bubble of the type, made once and then reused.
    PetSpeechBubble* LoadBubble(PetBubbleType type, float scale, float offset, bool groupedSorting);
    // The bubble of the type, or none.
    PetSpeechBubble* GetBubble(PetBubbleType type) const;
    // Hides the bubble of the type when the pet has one.
    void HideBubble(PetBubbleType type, float delay);
    void SetBubbleCustomPosition(PetSpeechBubble* bubble, PetBubblePosition position, const engine::Vector3& direction);
    // The first or second icon of the speech bubble of the type, when it exists.
    void UpdateBubbleIcon(PetBubbleType type, std::shared_ptr<engine::Sprite> sprite, const engine::Color& color);
    void UpdateBubbleIcon2(PetBubbleType type, std::shared_ptr<engine::Sprite> sprite, const engine::Color& color);

    const std::vector<Shown>& Bubbles() const { return _shown; }

private:
    PetController* _pet = nullptr;
    std::vector<Shown> _shown;
    std::map<PetBubbleType, std::shared_ptr<PetSpeechBubble>> _bubbles;
};
