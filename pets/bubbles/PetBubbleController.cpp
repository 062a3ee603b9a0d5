/*
 * Makes, places, shows and hides the bubbles of one pet. DisplayBubble settles the type, gets the
 * bubble from LoadBubble, looks for a blocking holder and starts the show. The callbacks that
 * LoadBubble attaches lead back to OnBubbleDisplayed, which finds a slot, and to OnBubbleHidden,
 * which gives it up. Two maps carry the state: _bubbles by type and _activeBubbles by slot. Both
 * placing methods call RemoveBubble first, so a bubble leaves its old key before it takes a new
 * one.
 */
#include "pets/bubbles/PetBubbleController.h"

#include <utility>

#include "content/saves/PetUnlockRecord.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "pets/bubbles/PetBubbleManager.h"
#include "pets/bubbles/PetButtonBubble.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"

void PetBubbleController::Initialize(PetController* pet) { _petController = pet; }

// Tests the type alone. PetBubble::IsRequest is a separate flag, set per display, and
// HideOptionsBubbles needs both to tell a plain care button from a request.
bool PetBubbleController::IsRequest(PetBubbleType type) {
    switch (type) {
        case PetBubbleType::Wash:
        case PetBubbleType::Feed:
        case PetBubbleType::Color:
        case PetBubbleType::Groom:
        case PetBubbleType::Checkup: return true;
        default: return false;
    }
}

bool PetBubbleController::IsSpeech(PetBubbleType type) {
    switch (type) {
        case PetBubbleType::Soap:
        case PetBubbleType::Rinse:
        case PetBubbleType::Flavor:
        case PetBubbleType::Treat: return true;
        default: return false;
    }
}

// Works by elimination, so a type listed in neither switch above counts as an emotion.
bool PetBubbleController::IsEmotion(PetBubbleType type) { return !IsRequest(type) && !IsSpeech(type); }

// --- making and showing -----------------------------------------------------------------------

PetBubbleController::Handle PetBubbleController::LoadBubble(PetBubbleType type, float scale, float offset,
                                                            bool sortWithGroup) {
    // A bubble that was destroyed reads as none here, so it is made again and its map entry is
    // overwritten.
    if (PetBubble* cached = GetBubble(type)) return cached;
    PetController* pet = _petController.Get();
    PetBubbleManager* manager = Manager::PetBubbleManager();
    if (pet == nullptr || manager == nullptr) return {};
    PetBubble* bubble = manager->CreateBubble(type);
    if (bubble == nullptr) return {};
    _bubbles[type] = bubble;
    if (sortWithGroup) {
        // The callbacks hold the pet, not this controller: the controller is a plain object owned
        // by the pet, so a live pet is what proves it can still be reached. They are added only
        // when the bubble is made, so showing it again does not run them twice.
        engine::Ref<PetController> owner(pet);
        bubble->OnDisplayCallback.push_back([owner](PetBubble* b) {
            if (owner) owner->BubbleController().OnBubbleDisplayed(b);
        });
        bubble->OnHideCallback.push_back([owner](PetBubble* b) {
            if (owner) owner->BubbleController().OnBubbleHidden(b);
        });
    }
    bubble->gameObject()->SetName("Bubble_" + EnumUtils::ToString(type));
    bubble->transform()->SetParent(pet->transform(), false);
    // Without a head bone the bubble follows the pet itself.
    engine::Transform* head = pet->headBone ? pet->headBone.Get() : pet->transform();
    bubble->Initialize(head, scale, offset);
    if (auto* button = dynamic_cast<PetButtonBubble*>(bubble)) {
        using Select = void (PetBubbleController::*)(PetBubble*);
        // Stays null for a type without a care place, and the button's TouchCallback is then left
        // as it was.
        Select select = nullptr;
        switch (type) {
            case PetBubbleType::Wash: select = &PetBubbleController::SelectWash; break;
            case PetBubbleType::Feed: select = &PetBubbleController::SelectFeed; break;
            case PetBubbleType::Color: select = &PetBubbleController::SelectColor; break;
            case PetBubbleType::Groom: select = &PetBubbleController::SelectGroom; break;
            case PetBubbleType::Checkup: select = &PetBubbleController::SelectCheckup; break;
            default: break;
        }
        if (select != nullptr) {
            engine::Ref<PetController> owner(pet);
            button->TouchCallback = [owner, select](PetBubble* b) {
                if (owner) (owner->BubbleController().*select)(b);
            };
        }
    }
    return bubble;
}

// Only Wash can change. A missing save manager, pet or record counts as never coloured and gives
// Color. GetBubble and HideBubble do not apply this mapping: after a Wash display that became
// Color, the bubble is stored under Color.
PetBubbleType PetBubbleController::ShownType(PetBubbleType type) const {
    if (type != PetBubbleType::Wash) return type;
    SaveManager* save = Manager::SaveManager();
    const PetUnlockRecord* record = save && _petController ? save->GetPetUnlockRecord(_petController->Id) : nullptr;
    return record != nullptr && record->HasBeenColored ? PetBubbleType::Wash : PetBubbleType::Color;
}

// The class check walks registered holders only, so a bubble that lost its key to a newcomer no
// longer blocks others. The bubble is kept in a Ref because showing it can run callbacks, after
// which it is tested again.
PetBubbleController::Handle PetBubbleController::DisplayBubble(PetBubbleType type, float delay, float scale,
                                                               float offset, bool sortWithGroup, bool isRequest) {
    // 1.
    type = ShownType(type);
    // 2.
    engine::Ref<PetBubble> bubble = LoadBubble(type, scale, offset, sortWithGroup).Get();
    if (!bubble) return {};
    // 3.
    for (const auto& [slot, holder] : _activeBubbles)
        if (holder && holder->PreventsClassType() == bubble->ClassType()) return bubble.Get();
    // 4.
    if (!bubble->IsActive()) {
        bubble->ShowBubble(delay);
        // Set after ShowBubble, because placing a bubble goes through RemoveBubble, which clears
        // this flag.
        if (bubble) bubble->SetIsRequest(isRequest);
    }
    return bubble.Get();
}

// --- slots ----------------------------------------------------------------------------------------------

bool PetBubbleController::GetUnusedPosition(const Order& order, PetBubblePosition& position) const {
    for (PetBubblePosition candidate : order)
        if (InSlot(candidate) == nullptr) {  // a destroyed holder frees its slot
            position = candidate;
            return true;
        }
    return false;
}

// Example: a speech bubble asks for Any while TopLeft is held and TopRight is free, so it gets
// TopRight. With TopLeft, TopRight, Left and Right all held it is stored under Any, even if Top is
// free, since its order has no Top.
void PetBubbleController::SetBubblePosition(PetBubble* bubble, PetBubblePosition position, PetBubbleClassType classType) {
    if (bubble == nullptr) return;
    // Must come before the search: it frees the bubble's own slot, so the bubble can be given the
    // same one again.
    RemoveBubble(bubble);
    if (position == PetBubblePosition::Any) {
        switch (classType) {
            case PetBubbleClassType::Speech:
            case PetBubbleClassType::Button: GetUnusedPosition(SpeechButtonOrderLeft, position); break;
            case PetBubbleClassType::Cloud:
                // Picks the starting side at random, so clouds do not always fill the same side
                // first. Both orders hold the same five slots.
                GetUnusedPosition(engine::Random::Value() > 0.5f ? ThoughtOrderLeft : ThoughtOrderRight, position);
                break;
            case PetBubbleClassType::Any: GetUnusedPosition(AnyOrder, position); break;
            default: break;
        }
    }
    // A held key changes hands; the older bubble stays where it is.
    _activeBubbles[position] = bubble;
    bubble->SetPosition(position);
}

// Custom asks for the first free key from Custom1 to Custom10, while a numbered key is used as
// given. The key only registers the bubble; the direction decides where it goes.
void PetBubbleController::SetBubbleCustomPosition(PetBubble* bubble, PetBubblePosition position,
                                                  const engine::Vector3& direction) {
    if (bubble == nullptr) return;
    RemoveBubble(bubble);
    if (position == PetBubblePosition::Custom) GetUnusedPosition(CustomOrder, position);
    _activeBubbles[position] = bubble;
    // The bounds are strict: x of 0.5 gives IsRight, -0.4 gives IsLeft, and 0.3 itself still gives
    // IsTop.
    const char* side = direction.x > 0.3f ? "IsRight" : direction.x < -0.3f ? "IsLeft" : "IsTop";
    bubble->SetCustomPosition(position, side, direction);
}

void PetBubbleController::RemoveBubble(PetBubble* bubble) {
    if (bubble == nullptr) return;
    auto it = _activeBubbles.find(bubble->Position());
    // The holder is compared because a bubble whose key was taken over still reports that
    // position; erasing by key alone would unregister the newcomer.
    if (it != _activeBubbles.end() && it->second == bubble) _activeBubbles.erase(it);
    bubble->SetPosition(PetBubblePosition::None);
    bubble->SetIsRequest(false);
}

// A bubble that was given a slot before its display keeps it, as it still holds its key. One at
// None matches no holder and is placed by its class.
void PetBubbleController::OnBubbleDisplayed(PetBubble* bubble) {
    if (bubble == nullptr) return;
    // Not holding its own slot (never placed, or its key went to another bubble).
    if (InSlot(bubble->Position()) != bubble) SetBubblePosition(bubble, PetBubblePosition::Any, bubble->ClassType());
}

void PetBubbleController::OnBubbleHidden(PetBubble* bubble) { RemoveBubble(bubble); }

// The entry of a destroyed holder may stay in the map, yet it reads as none here.
PetBubble* PetBubbleController::InSlot(PetBubblePosition position) const {
    auto it = _activeBubbles.find(position);
    return it == _activeBubbles.end() ? nullptr : it->second.Get();
}

// --- lookups and groups --------------------------------------------------------------------------------

PetBubbleController::Handle PetBubbleController::GetBubble(PetBubbleType type) const {
    auto it = _bubbles.find(type);
    return it == _bubbles.end() ? Handle() : Handle(it->second.Get());
}

void PetBubbleController::HideBubble(PetBubbleType type, float delay) {
    if (PetBubble* bubble = GetBubble(type)) bubble->HideBubble(delay);
}

// Collects first and hides afterwards, since hiding can run callbacks that change _bubbles during
// the walk. Each Ref is tested again because an earlier hide may have destroyed a later bubble.
template <class Test>
void PetBubbleController::HideWhere(float delay, Test test) {
    std::vector<engine::Ref<PetBubble>> chosen;
    for (const auto& [type, bubble] : _bubbles)
        if (bubble && test(type, *bubble)) chosen.push_back(bubble);
    for (const auto& bubble : chosen)
        if (bubble) bubble->HideBubble(delay);
}

void PetBubbleController::HideRequestBubbles(float delay) {
    HideWhere(delay, [](PetBubbleType type, const PetBubble&) { return IsRequest(type); });
}

void PetBubbleController::HideOptionsBubbles(float delay) {
    HideWhere(delay, [](PetBubbleType type, const PetBubble& b) { return IsRequest(type) && !b.IsRequest(); });
}

void PetBubbleController::HideEmotionBubbles(float delay) {
    HideWhere(delay, [](PetBubbleType type, const PetBubble&) { return IsEmotion(type); });
}

void PetBubbleController::HideSpeechBubbles(float delay) {
    HideWhere(delay, [](PetBubbleType type, const PetBubble&) { return IsSpeech(type); });
}

void PetBubbleController::HideAllBubbles(float delay) {
    HideWhere(delay, [](PetBubbleType, const PetBubble&) { return true; });
}

void PetBubbleController::RemoveAllBubbles() {
    // Both maps are emptied before anything is destroyed, so code that reaches the controller
    // during the loop finds no bubbles. The clear call is needed because a moved-from map has no
    // guaranteed content.
    const auto bubbles = std::move(_bubbles);
    _bubbles.clear();
    _activeBubbles.clear();
    for (const auto& [type, bubble] : bubbles)
        if (bubble) engine::Object::Destroy(bubble->gameObject());
}

// A bubble that is still hiding is included, because IsActive stays true until its hide ends. The
// pointers are plain, so they should not be kept across frames.
std::vector<PetBubble*> PetBubbleController::ShowingBubbles() const {
    std::vector<PetBubble*> out;
    for (const auto& [type, bubble] : _bubbles)
        if (bubble && bubble->IsActive()) out.push_back(bubble.Get());
    return out;
}

std::vector<PetBubble*> PetBubbleController::AllBubbles() const {
    std::vector<PetBubble*> out;
    for (const auto& [type, bubble] : _bubbles)
        if (bubble) out.push_back(bubble.Get());
    return out;
}

void PetBubbleController::UpdateBubbleIcon(PetBubbleType type, std::shared_ptr<engine::Sprite> sprite,
                                           const engine::Color& color) {
    // The Handle converts to a speech bubble by dynamic_cast, so a button or cloud type gives null
    // and nothing happens. No bubble is made here.
    if (PetSpeechBubble* bubble = GetBubble(type)) bubble->SetIcon(std::move(sprite), color);
}

void PetBubbleController::UpdateBubbleIcon2(PetBubbleType type, std::shared_ptr<engine::Sprite> sprite,
                                            const engine::Color& color) {
    if (PetSpeechBubble* bubble = GetBubble(type)) bubble->SetIcon2(std::move(sprite), color);
}

// --- care buttons ---------------------------------------------------------------------------------

void PetBubbleController::SetDestinationData() {
    LocationManager* places = Manager::LocationManager();
    if (places == nullptr || !_petController) return;
    places->SetDestinationData("pet", _petController->Id);
    places->FocusPet = _petController->Id;
}

void PetBubbleController::Select(const char* name, const char* place) {
    engine::Log::Info(name);
    // The destination data is written before GoTo, so it is already in place when the place change
    // starts.
    SetDestinationData();
    if (LocationManager* places = Manager::LocationManager()) places->GoTo(place, {}, false, false);
}

void PetBubbleController::SelectFeed(PetBubble*) { Select("SelectFeed", "PetFeed"); }
void PetBubbleController::SelectWash(PetBubble*) { Select("SelectWash", "PetWash"); }
void PetBubbleController::SelectColor(PetBubble*) { Select("SelectColor", "PetSalon"); }
void PetBubbleController::SelectGroom(PetBubble*) { Select("SelectGroom", "PetGrooming"); }
void PetBubbleController::SelectCheckup(PetBubble*) { Select("SelectCheckup", "PetCheckup"); }
