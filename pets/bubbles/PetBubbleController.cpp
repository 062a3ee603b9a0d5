#include "pets/bubbles/PetBubbleController.h"

#include <algorithm>

bool PetBubbleController::DisplayBubble(PetBubbleType type, float /*delay*/, float scale, float offset,
                                        bool /*groupedSorting*/, bool request) {
    if (type == PetBubbleType::None) return false;
    _shown.push_back(Shown{type, scale, offset, request});
    return true;
}

void PetBubbleController::HideRequestBubbles(float /*delay*/) { _shown.clear(); }

void PetBubbleController::HideOptionsBubbles(float /*delay*/) {
    _shown.erase(std::remove_if(_shown.begin(), _shown.end(), [](const Shown& s) { return !s.Request; }), _shown.end());
}
