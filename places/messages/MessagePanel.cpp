/*
 * Builds the widgets of a message card under a screen's root and hands back pointers to the card
 * and its two texts, which are still empty for the caller to fill. The text boxes are given as
 * insets from the card's edges, so the constants at the top fix the layout. For a card with answer
 * buttons, LeaveRoomForAnswers works on the parts that Build returned, and Place positions further
 * children of the card. No state is kept between calls.
 */
#include "places/messages/MessagePanel.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kPanelBorder = 72.0f;  // pixels of the card's image kept unstretched
// The close button's centre lies 125 from the card's top and right edges (kButtonSize across).
constexpr float kTitleTop = 60.0f;     // the title's box from the card's top edge
constexpr float kTitleHeight = 150.0f;  // two lines at the smaller sizes
constexpr float kTitleSides = 300.0f;  // each side: 80 clear of the close button
constexpr float kMessageSides = 110.0f;
// 60 + 150 + 20 = 230 below the card's top edge, which leaves 20 between the title's box and the
// message.
constexpr float kMessageTop = kTitleTop + kTitleHeight + 20.0f;
constexpr float kMessageBottom = 70.0f;
// 150 up to the answers' centres, 95 for half a button and a gap of 50: 295 above the card's
// bottom.
constexpr float kMessageAboveAnswers = MessagePanel::kAnswerRowHeight + MessagePanel::kButtonSize / 2 + 50.0f;

void Fill(engine::RectTransform* rect) {
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
}

// The card's sprite: the built-in image, sliced.
std::shared_ptr<engine::Sprite> PanelSprite() {
    std::shared_ptr<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>(MessagePanel::kPanelPath);
    // Without the image the card gets a null sprite, and the rest of the layout is still built.
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f), 100.0f, "Message_Panel");
    // Opposite borders take 144 pixels together; an image no larger than that in either direction
    // would have no middle left to stretch, so it keeps no border.
    if (sprite && texture->width() > 2 * kPanelBorder && texture->height() > 2 * kPanelBorder)
        sprite->SetBorder(engine::Vector4(kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder));
    return sprite;
}

engine::Text* MakeText(const char* name, engine::RectTransform* parent, int minSize, int maxSize,
                       const engine::Color& color) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(maxSize);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(minSize);
    text->SetResizeTextMaxSize(maxSize);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

MessagePanel::Parts MessagePanel::Build(engine::Transform* root) {
    Parts parts;
    engine::RectTransform* backdrop = engine::RectTransform::Create("Backdrop", root);
    Fill(backdrop);
    backdrop->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.1f, 0.05f, 0.2f, 0.45f));

    parts.Panel = engine::RectTransform::Create("Panel", root);
    parts.Panel->SetSizeDelta(engine::Vector2(kPanelWidth, kPanelHeight));
    auto* card = parts.Panel->gameObject()->AddComponent<engine::Image>();
    card->SetSprite(PanelSprite());
    card->SetType(engine::Image::Type::Sliced);

    parts.Title = MakeText("Title", parts.Panel, kTitleMinSize, kTitleMaxSize, engine::Color(0.42f, 0.22f, 0.64f, 1.0f));
    engine::RectTransform* title = parts.Title->rectTransform();
    title->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
    title->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    title->SetPivot(engine::Vector2(0.5f, 1.0f));
    title->SetAnchoredPosition(engine::Vector2(0.0f, -kTitleTop));
    // The anchors span the card's width, so the size is relative to it: 1200 - 600 = 600 wide.
    // With the pivot on the top edge, the box reaches from 60 to 210 below the card's top.
    title->SetSizeDelta(engine::Vector2(-2.0f * kTitleSides, kTitleHeight));

    parts.Message =
        MakeText("Message", parts.Panel, kMessageMinSize, kMessageMaxSize, engine::Color(0.25f, 0.25f, 0.32f, 1.0f));
    engine::RectTransform* message = parts.Message->rectTransform();
    // Fill has to come before the offsets, since its zero size would wipe them out. The box ends
    // up 1200 - 220 = 980 wide and 880 - 70 - 230 = 580 high.
    Fill(message);
    message->SetOffsetMin(engine::Vector2(kMessageSides, kMessageBottom));
    message->SetOffsetMax(engine::Vector2(-kMessageSides, -kMessageTop));
    return parts;
}

// Moves the lower edge alone, from 70 to 295, so the message's height shrinks from 580 to 355. The
// value is absolute, so a second call changes nothing.
void MessagePanel::LeaveRoomForAnswers(const Parts& parts) {
    if (parts.Message == nullptr) return;
    engine::RectTransform* message = parts.Message->rectTransform();
    message->SetOffsetMin(engine::Vector2(kMessageSides, kMessageAboveAnswers));
}

void MessagePanel::Place(engine::RectTransform* rect, const engine::Vector2& offset) {
    if (rect == nullptr) return;
    rect->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
    rect->SetAnchoredPosition(offset);
}
