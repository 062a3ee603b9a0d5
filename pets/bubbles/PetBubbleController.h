#pragma once
// The bubbles round a pet's head. For now it stands in: it keeps the list of bubbles shown
// (a request or not) and draws nothing.

#include <vector>

#include "pets/bubbles/PetBubbleType.h"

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

    const std::vector<Shown>& Bubbles() const { return _shown; }

private:
    PetController* _pet = nullptr;
    std::vector<Shown> _shown;
};
