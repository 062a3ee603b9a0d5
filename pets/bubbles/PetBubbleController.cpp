#include "pets/bubbles/PetBubbleController.h"

#include <algorithm>
#include <utility>

bool PetBubbleController::DisplayBubble(PetBubbleType type, float delay, float scale, float offset,
                                        bool /*groupedSorting*/, bool request) {
    if (type == PetBubbleType::None) return false;
    _shown.push_back(Shown{type, scale, offset, request});
    if (PetSpeechBubble* bubble = GetBubble(type)) bubble->ShowBubble(delay);
    return true;
}

void PetBubbleController::HideRequestBubbles(float delay) {
    _shown.clear();
    for (auto& entry : _bubbles) entry.second->HideBubble(delay);
}

void PetBubbleController::HideOptionsBubbles(float /*delay*/) {
    _shown.erase(std::remove_if(_shown.begin(), _shown.end(), [](const Shown& s) { return !s.Request; }), _shown.end());
}

PetSpeechBubble* PetBubbleController::LoadBubble(PetBubbleType type, float scale, float offset, bool /*groupedSorting*/) {
    if (type == PetBubbleType::None) return nullptr;
    std::shared_ptr<PetSpeechBubble>& bubble = _bubbles[type];
    if (!bubble) bubble = std::make_shared<PetSpeechBubble>(type, scale, offset);
    return bubble.get();
}

PetSpeechBubble* PetBubbleController::GetBubble(PetBubbleType type) const {
    auto found = _bubbles.find(type);
    return found != _bubbles.end() ? found->second.get() : nullptr;
}

void PetBubbleController::HideBubble(PetBubbleType type, float delay) {
    std::erase_if(_shown, [type](const Shown& s) { return s.Type == type; });
    if (PetSpeechBubble* bubble = GetBubble(type)) bubble->HideBubble(delay);
}

void PetBubbleController::SetBubbleCustomPosition(PetSpeechBubble* bubble, PetBubblePosition position,
                                                  const engine::Vector3& direction) {
    if (bubble == nullptr) return;
    bubble->Position = position;
    bubble->Direction = direction;
}

void PetBubbleController::UpdateBubbleIcon(PetBubbleType type, std::shared_ptr<engine::Sprite> sprite, const engine::Color& color) {
    if (PetSpeechBubble* bubble = GetBubble(type)) bubble->SetIcon(std::move(sprite), color);
}

void PetBubbleController::UpdateBubbleIcon2(PetBubbleType type, std::shared_ptr<engine::Sprite> sprite, const engine::Color& color) {
    if (PetSpeechBubble* bubble = GetBubble(type)) bubble->SetIcon2(std::move(sprite), color);
}
