/*
 * Slides two screens to step through the flavours of a feeding location, blending the machine's
 * colours along the way. Initialize fills the list and shows the first entry; the next and
 * previous calls feed Change, which runs a tween set that ends in FinishTransition, and that
 * starts a second set easing the effects back through SettleChange. The _ready flag is the gate:
 * Change clears it and FinishTransition sets it, so changes cannot overlap. Tween callbacks hold a
 * Ref to the dispenser and test it before use, because a set can outlive the object.
 */
#include "care/feed/FlavorDispenser.h"

#include <algorithm>
#include <string>

#include "care/feed/FeedLocation.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/console/StateTable.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"

namespace {

void PrintFlavors(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (FlavorDispenser* machine : object.GetComponents<FlavorDispenser>()) {
        std::string ids;
        for (const auto& flavor : machine->Flavors()) ids += (ids.empty() ? "" : ",") + (flavor ? flavor->Id : std::string());
        out.emplace_back().Whole("current", machine->Current()).Word("flavors", ids.empty() ? "none" : ids).Flag("ready", machine->IsReady());
    }
}

// The initializer exists for its side effect: it adds the printer to the state table during static
// initialization, before anything calls into this file by name.
const bool kState = engine::StateTable::Add({"FlavorDispenser", PrintFlavors});

void Play(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

}  // namespace

void FlavorDispenser::Start() {
    if (Splat) Splat->SetActive(false);
}

// Stops a running slide, so its step and completion callbacks do not go on working for a destroyed
// machine.
void FlavorDispenser::OnDestroy() { LumoTween::KillTweensWithTag("FlavorChange"); }

// Can be run again: the list is rebuilt and the index returns to 0. A missing location and a
// location without flavours end the same way, with a logged error and the screens, swirls and
// _ready left untouched.
void FlavorDispenser::Initialize() {
    _flavors.clear();
    if (Location)
        for (auto& flavor : Location->GetItemList<PetTreatFlavorItem>(InvType::PetTreatFlavor))
            if (flavor) _flavors.push_back(flavor);
    _current = 0;
    if (_flavors.empty()) {
        engine::Log::Error("Error: could not load flavors.");
        return;
    }
    if (CurrentFlavor) {
        CurrentFlavor->SetFlavor(_flavors.front());
        CurrentFlavor->SetCurrent();
    }
    if (TopSwirl) {
        TopSwirl->UScrollSpeed = -0.2f;
        TopSwirl->VScrollSpeed = -0.06f;
    }
    if (NozzleSwirl) {
        NozzleSwirl->UScrollSpeed = -0.1f;
        NozzleSwirl->VScrollSpeed = -0.03f;
    }
    ApplyColors(*_flavors.front());
    _ready = true;
}

std::shared_ptr<PetTreatFlavorItem> FlavorDispenser::GetRandomFlavor() const {
    if (_flavors.empty()) return nullptr;
    return _flavors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_flavors.size())))];
}

// Wraps at the end: with three flavours, index 1 gives 2 and index 2 gives 0. An empty list gives
// 0, which Change then refuses to use.
int FlavorDispenser::GetNext() const {
    const int count = static_cast<int>(_flavors.size());
    return count == 0 || _current + 1 >= count ? 0 : _current + 1;
}

// Wraps at the start: with three flavours, index 0 gives 2 and index 2 gives 1.
int FlavorDispenser::GetPrev() const {
    const int count = static_cast<int>(_flavors.size());
    return count == 0 ? 0 : (_current - 1 < 0 ? count - 1 : _current - 1);
}

void FlavorDispenser::GoToNextFlavor() { Change(GetNext(), 2.0f); }

void FlavorDispenser::GoToPrevFlavor() { Change(GetPrev(), -2.0f); }

// The sign of enterFrom sets the direction. With 2 the new screen travels from x = 2 to 0 while
// the old one leaves for -2; with -2 both paths are mirrored.
void FlavorDispenser::Change(int index, float enterFrom) {
    if (!_ready || _flavors.empty()) return;
    // The settling set writes the same fade and swirl values as the change set, so it has to stop
    // before the new one starts.
    LumoTween::KillTweensWithTag("FlavorSettle");
    _ready = false;
    // The index moves at once, but CurrentItem still returns the outgoing flavour until
    // FinishTransition swaps the screens. During the slide the two therefore disagree, and a spray
    // uses the outgoing flavour.
    _current = index;
    engine::Ref<FlavorDispenser> self(this);
    auto change = LumoTween::CreateSet("FlavorChange", [self] {
        if (self) self->FinishTransition();
    });
    // The incoming screen must receive its item before the set plays, since ChangeGridColor reads
    // both screens' items on each step.
    if (NextFlavor) {
        NextFlavor->SetFlavor(_flavors[static_cast<size_t>(_current)]);
        NextFlavor->transform()->SetLocalPosition(engine::Vector3(enterFrom, 0.0f, 0.0f));
        change->Track(1)->AddLocalMoveTo(NextFlavor->gameObject(), engine::Vector3(0.0f, 0.0f, 0.0f), kChangeSeconds,
                                         EaseType::EaseInOutQuad);
    }
    if (CurrentFlavor)
        change->Track(0)->AddLocalMoveTo(CurrentFlavor->gameObject(), engine::Vector3(-enterFrom, 0.0f, 0.0f), kChangeSeconds,
                                         EaseType::EaseInOutQuad);
    change->Track(2)->AddStepFunction(
        [self](float v) {
            if (self) self->ChangeGridColor(v);
        },
        kChangeSeconds, EaseType::Linear);
    change->Play();
    Play(SoundId::Feed_Color_Change);
}

// Blends from the outgoing to the incoming flavour as v goes from 0 to 1. Halfway, the accent fade
// is 0.485 and the swirls scroll at -0.5 and -0.165. Both screens need an item, which holds only
// between Change and FinishTransition.
void FlavorDispenser::ChangeGridColor(float v) {
    if (!Grid || !TopSwirl || !NozzleSwirl) return;
    const auto current = CurrentFlavor ? CurrentFlavor->Item() : nullptr;
    const auto next = NextFlavor ? NextFlavor->Item() : nullptr;
    if (!current || !next) return;
    engine::Color shade = engine::Color::Lerp(current->ShadeColor, next->ShadeColor, v);
    // Overrides the blended alpha, so the grid keeps the same transparency whatever the shade
    // colours carry.
    shade.a = 0.25f;
    Grid->SetColor(shade);
    const float fade = engine::Mathf::Lerp(0.72f, 0.25f, v);
    SetMaterialFloat(NozzleFlavorAccent.Get(), "_FadeAmount", fade);
    SetMaterialFloat(TankFlavorAccent.Get(), "_FadeAmount", fade);
    const engine::Color base = engine::Color::Lerp(current->BaseColor, next->BaseColor, v);
    const engine::Color accent = engine::Color::Lerp(current->AccentColor, next->AccentColor, v);
    SetMaterialColor(TankFlavor.Get(), "_EmisColor", base);
    SetMaterialColor(NozzleFlavor.Get(), "_EmisColor", base);
    SetMaterialColor(TankFlavorAccent.Get(), "_Color", accent);
    SetMaterialColor(NozzleFlavorAccent.Get(), "_Color", accent);
    SetSwirls(engine::Mathf::Lerp(-0.1f, -0.9f, v), engine::Mathf::Lerp(-0.03f, -0.3f, v));
}

// Swaps the roles of the screens rather than copying content, so the one now at the centre becomes
// CurrentFlavor. The swap has to come before Clear, which would otherwise wipe the flavour just
// shown.
void FlavorDispenser::FinishTransition() {
    engine::Ref<FlavorScreen> slidIn = NextFlavor;
    NextFlavor = CurrentFlavor;
    CurrentFlavor = slidIn;
    if (CurrentFlavor) CurrentFlavor->SetCurrent();
    if (NextFlavor) NextFlavor->Clear();
    _ready = true;
    // Sets the exact final colours, which also covers a machine without a grid or swirls, where
    // ChangeGridColor returns before tinting anything.
    if (auto item = CurrentItem()) ApplyColors(*item);
    engine::Ref<FlavorDispenser> self(this);
    auto settle = LumoTween::CreateSet("FlavorSettle");
    settle->Track(2)->AddStepFunction(
        [self](float v) {
            if (self) self->SettleChange(v);
        },
        kSettleSeconds, EaseType::EaseOutQuad);
    settle->Play();
}

// Runs the fade and swirl ranges of ChangeGridColor backwards, starting from the values it reaches
// at v = 1: fade 0.25, scroll -0.9 and -0.3.
void FlavorDispenser::SettleChange(float v) {
    if (!TopSwirl || !NozzleSwirl) return;
    const float fade = engine::Mathf::Lerp(0.25f, 0.72f, v);
    SetMaterialFloat(NozzleFlavorAccent.Get(), "_FadeAmount", fade);
    SetMaterialFloat(TankFlavorAccent.Get(), "_FadeAmount", fade);
    SetSwirls(engine::Mathf::Lerp(-0.9f, -0.1f, v), engine::Mathf::Lerp(-0.3f, -0.03f, v));
}

void FlavorDispenser::ApplyFlavor() {
    const auto item = CurrentItem();
    if (!item) return;
    for (const auto& ps : AccentParticles)
        if (ps) ps->main().startColor = item->AccentColor;
    for (const auto& ps : BasesParticles)
        if (ps) ps->main().startColor = item->BaseColor;
    for (const auto& ps : ShadeParticles)
        if (ps) ps->main().startColor = item->ShadeColor;
    // Splat only marks the position and stays hidden; each spray makes its own copy, so several
    // can be visible together. The delayed callback holds a Ref because the copy may already be
    // gone when the wait ends.
    if (Splat && SplatTemplate) {
        if (engine::GameObject* splat = SplatTemplate->Instantiate(transform())) {
            splat->transform()->SetPosition(Splat->transform()->position());
            splat->SetActive(true);
            engine::Ref<engine::GameObject> made(splat);
            LumoTween::Wait(kSplatSeconds, [made] {
                if (made) engine::Object::Destroy(made.Get());
            });
        }
    }
    Play(SoundId::Feed_Color_Spray);
}

std::shared_ptr<PetTreatFlavorItem> FlavorDispenser::CurrentItem() const {
    return CurrentFlavor ? CurrentFlavor->Item() : nullptr;
}

void FlavorDispenser::ApplyColors(const PetTreatFlavorItem& item) {
    SetMaterialColor(TankFlavor.Get(), "_EmisColor", item.BaseColor);
    SetMaterialColor(NozzleFlavor.Get(), "_EmisColor", item.BaseColor);
    SetMaterialColor(TankFlavorAccent.Get(), "_Color", item.AccentColor);
    SetMaterialColor(NozzleFlavorAccent.Get(), "_Color", item.AccentColor);
}

void FlavorDispenser::SetMaterialColor(engine::MeshRenderer* renderer, const char* property, const engine::Color& color) {
    if (renderer == nullptr) return;
    if (auto material = renderer->material()) material->SetColor(property, color);
}

void FlavorDispenser::SetMaterialFloat(engine::MeshRenderer* renderer, const char* property, float value) {
    if (renderer == nullptr) return;
    if (auto material = renderer->material()) material->SetFloat(property, value);
}

void FlavorDispenser::SetSwirls(float u, float v) {
    for (UVScroller* swirl : {TopSwirl.Get(), NozzleSwirl.Get()}) {
        if (swirl == nullptr) continue;
        swirl->UScrollSpeed = u;
        swirl->VScrollSpeed = v;
    }
}
