/*
 * Default behaviour shared by the item panels: binding an item, switching the divider, and the
 * stock select and unselect effects. Derived panels reach the binding through BindAs and call the
 * effects themselves.
 */
#include "painting/lists/InfiniteScrollModule.h"

#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

// BindAs calls this only after its cast succeeded, so the item is not null here.
void InfiniteScrollModule::Bind(const Item& item) {
    gameObject()->SetName(item->Id);
    BaseData = item;
    _id = item->Id;
}

void InfiniteScrollModule::LogBindError(const char* error) { engine::Log::Error(error); }

bool InfiniteScrollModule::HasDivider() const { return Divider && Divider->activeInHierarchy(); }

void InfiniteScrollModule::Reset() { _selected = false; }

void InfiniteScrollModule::SetDivider(bool active, bool top) {
    (void)top;
    if (Divider) Divider->SetActive(active);
}

void InfiniteScrollModule::DragOut() {
    // Select's result and message stay here; the caller gets neither.
    std::string failure;
    Select(failure);
}

void InfiniteScrollModule::DefaultSelectAnim() {
    engine::Log::Info("DefaultSelect");
    if (Rect) {
        auto set = LumoTween::CreateSet("bounce");
        set->Track(0)->AddScaleTo(gameObject(), 0.8f, 0.1f, EaseType::EaseOutQuad);
        set->Track(0)->AddScaleTo(gameObject(), 1.0f, 0.4f, EaseType::EaseOutBounce);
        set->Play();
    }
    // Outside the rect check, so a panel without a rect is marked too, and at once rather than
    // when the bounce ends.
    _selected = true;
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_Button_Press);
}

void InfiniteScrollModule::DefaultUnselectAnim() {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_Button_Release);
}
