/*
 * Keeps a list of options with one chosen index, and builds the open list from scratch each time
 * it is shown. Every change of the index goes through Set, which clamps it, refreshes the caption
 * and raises the event on request. A click toggles between Show and Hide; the buttons Show creates
 * lead back to Hide or Choose. Whether the drop-down is open is read from _list alone.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

RectTransform* Stretched(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    RectTransform* rt = go ? RectTransform::Of(go->transform()) : nullptr;
    if (!rt) return nullptr;
    // Anchors on opposite corners with no extra size make the child follow its parent's rectangle.
    rt->SetAnchorMin(Vector2(0.0f, 0.0f));
    rt->SetAnchorMax(Vector2(1.0f, 1.0f));
    rt->SetSizeDelta(Vector2(0.0f, 0.0f));
    rt->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    return rt;
}

}  // namespace

void Dropdown::ClearOptions() {
    _options.clear();
    // Setting the current value again clamps it to the changed options, silently.
    // RefreshShownValue depends on this when it indexes _options with _value.
    Set(_value, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    Set(_value, false);
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // Empty options are handled apart, since clamp may not be given an upper bound of -1. With
    // three options, 7 becomes 2.
    const int next = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    const bool changed = next != _value;
    _value = next;
    RefreshShownValue();
    // Raised last, so a listener already finds the new value and caption in place.
    if (changed && notify) _onValueChanged.Invoke(_value);
}

void Dropdown::SetCaptionText(Text* caption) {
    _caption = Ref<Text>(caption);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = _caption.Get()) caption->SetText(_options.empty() ? std::string() : _options[_value]);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActive()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    auto* self = RectTransform::Of(transform());
    auto* rootRect = root ? RectTransform::Of(root->transform()) : nullptr;
    if (!self || !rootRect) return;

    // The blocker, then the list above it, as the canvas's last children.
    RectTransform* blocker = Stretched("Blocker", rootRect);
    if (!blocker) return;
    blocker->gameObject()->AddComponent<Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The listeners hold a Ref and test it, so a press that comes after the drop-down is gone does
    // nothing.
    Ref<Dropdown> me(this);
    blocker->gameObject()->AddComponent<Button>()->onClick().AddListener([me] {
        if (me) me->Hide();
    });
    _blocker = Ref<GameObject>(blocker->gameObject());

    GameObject* listObject = GameObject::Create<RectTransform>("Dropdown List", rootRect);
    auto* list = RectTransform::Of(listObject->transform());
    _list = Ref<GameObject>(listObject);
    // Placed from the drop-down's corners in the canvas's own space, its top at the drop-down's bottom.
    const auto corners = self->GetWorldCorners();
    const Vector3 bottomLeft = rootRect->InverseTransformPoint(corners[0]);
    const Vector3 topRight = rootRect->InverseTransformPoint(corners[2]);
    const float width = topRight.x - bottomLeft.x, height = topRight.y - bottomLeft.y;
    // With both anchors on the root's pivot, the anchored position counts from the root's local
    // origin, as the converted corners do. The list's own pivot, its top left, then lands on the
    // drop-down's bottom left.
    list->SetAnchorMin(rootRect->pivot());
    list->SetAnchorMax(rootRect->pivot());
    list->SetPivot(Vector2(0.0f, 1.0f));
    list->SetSizeDelta(Vector2(width, height * static_cast<float>(_options.size())));
    list->SetAnchoredPosition(Vector2(bottomLeft.x, bottomLeft.y));
    for (size_t i = 0; i < _options.size(); ++i) {
        GameObject* item = GameObject::Create<RectTransform>("Item " + std::to_string(i) + ": " + _options[i], list);
        auto* rt = RectTransform::Of(item->transform());
        rt->SetAnchorMin(Vector2(0.0f, 1.0f));
        rt->SetAnchorMax(Vector2(1.0f, 1.0f));
        rt->SetPivot(Vector2(0.5f, 1.0f));
        rt->SetSizeDelta(Vector2(0.0f, height));
        // Items hang from the list's top edge: at height 30, item 2 sits at -60.
        rt->SetAnchoredPosition(Vector2(0.0f, -height * static_cast<float>(i)));
        item->AddComponent<Image>()->SetColor(static_cast<int>(i) == _value ? Color(0.8f, 0.8f, 0.8f, 1.0f)
                                                                              : Color::White());
        const int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick().AddListener([me, index] {
            if (me) me->Choose(index);
        });
        RectTransform* labelRect = Stretched("Item Label", rt);
        auto* label = labelRect->gameObject()->AddComponent<Text>();
        label->SetText(_options[i]);
        label->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
        // The label covers its whole item, so it is kept out of raycasts and presses reach the
        // item's button.
        label->SetRaycastTarget(false);
        if (Text* caption = _caption.Get()) {
            label->SetFont(caption->font());
            label->SetFontSize(caption->fontSize());
            label->SetAlignment(caption->alignment());
        }
    }
}

void Dropdown::Choose(int index) {
    // Closing first means that listeners of the value change see a closed drop-down and may open
    // it again.
    Hide();
    Set(index, true);
}

void Dropdown::Hide() {
    if (GameObject* list = _list.Get()) Object::Destroy(list);
    if (GameObject* blocker = _blocker.Get()) Object::Destroy(blocker);
    // Clearing the references makes IsExpanded false at once. Calling this while closed is
    // harmless, as both are then empty.
    _list.Reset();
    _blocker.Reset();
}

void Dropdown::OnDisable() {
    // The list and blocker sit under the root canvas and not under this object, so they would stay
    // on screen if they were not removed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
