/*
 * Assembles a button from a root rectangle and one child: the root carries the background, group,
 * trigger and button, and the child shows the icon. Everything the button refers to is made first,
 * then handed to it.
 */
#include "places/widgets/StandardButtonTemplate.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/widgets/StandardButton.h"

StandardButton* StandardButtonTemplate::Build(const std::string& name, engine::Transform* parent, StandardColor color,
                                              ButtonIcon icon, const engine::Vector2& size) {
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    // The caller gets nullptr when the root could not be made; nothing else has been built by
    // then.
    if (root == nullptr) return nullptr;
    root->SetSizeDelta(size);
    engine::GameObject* object = root->gameObject();
    auto* background = object->AddComponent<engine::Image>();
    background->SetSprite(engine::Resources::Load<engine::Sprite>(kBackgroundPath));
    background->SetPreserveAspect(true);
    object->AddComponent<engine::CanvasGroup>();
    object->AddComponent<engine::EventTrigger>();

    engine::RectTransform* iconRect = engine::RectTransform::Create("Icon", root);
    // The anchors leave 18% free on each side and the size delta is zero, so the icon follows the
    // root: 64% of it, or 128 units for a side of 200.
    iconRect->SetAnchorMin(engine::Vector2(0.18f, 0.18f));
    iconRect->SetAnchorMax(engine::Vector2(0.82f, 0.82f));
    iconRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    auto* iconImage = iconRect->gameObject()->AddComponent<engine::Image>();
    // Touches pass through the icon to the root, whose trigger handles them.
    iconImage->SetRaycastTarget(false);
    iconImage->SetPreserveAspect(true);

    auto* button = object->AddComponent<StandardButton>();
    button->Color = color;
    button->Icon = icon;
    button->BackgroundImg = background;
    button->IconImg = iconImage;
    // Applied at once, so the button has its colour and icon before its Start runs.
    button->ApplyStyle();
    return button;
}
