#pragma once
// The common layout of the message screens, built into a screen's root: a dimmed backdrop that
// takes the touches meant for what lies below, a rounded card in the middle ("Panel"), the
// title across its top, clear of a close button in the top right corner, and the message text
// below it down to the card's bottom margin (or, on a card with answers, 50 above their row).
// Both texts take the largest size at which they fit their boxes, down to a size still legible
// on a phone. Sizes are in units of the 2048-wide reference canvas.

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class MessagePanel {
public:
    static constexpr const char* kPanelPath = "UI_General/Message_Panel";
    static constexpr float kPanelWidth = 1200.0f;
    static constexpr float kPanelHeight = 880.0f;
    static constexpr float kButtonSize = 190.0f;
    static constexpr float kAnswerRowHeight = 150.0f;  // the answers' centres above the card's bottom
    static constexpr int kTitleMaxSize = 84;
    static constexpr int kTitleMinSize = 52;
    static constexpr int kMessageMaxSize = 58;
    static constexpr int kMessageMinSize = 40;

    struct Parts {
        engine::RectTransform* Panel = nullptr;
        engine::Text* Title = nullptr;
        engine::Text* Message = nullptr;
    };

    MessagePanel() = delete;

    static Parts Build(engine::Transform* root);
    // Raises the message's bottom edge clear of a row of answer buttons.
    static void LeaveRoomForAnswers(const Parts& parts);
    // Places a child of the panel with its centre at `offset` from the panel's centre.
    static void Place(engine::RectTransform* rect, const engine::Vector2& offset);
};
