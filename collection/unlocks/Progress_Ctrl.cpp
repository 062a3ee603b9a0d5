/*
 * Shows the reward meter and eases its fill towards a target, one step per frame. Enter takes the
 * starting fill from the UnlockManager, SetFillTarget sets a new goal, and Update calls Draw until
 * the two meet. MeterReachedFillTarget tells listeners that the fill has arrived. Once _isFull is
 * set the bar no longer moves until Enter works the state out afresh.
 */
#include "collection/unlocks/Progress_Ctrl.h"

#include <algorithm>
#include <cmath>

#include "collection/unlocks/UnlockManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/Easing.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

constexpr float kBarWidth = 465.0f;
constexpr float kBarHeight = 60.0f;
constexpr float kCapSize = 56.0f;

// Both anchors sit on one point, so the size delta is the panel's real size and does not stretch
// with the parent.
engine::RectTransform* Panel(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    return rect;
}

// The panel at the top centre holding the bar (filled from the left) with the cap on its
// fill edge and the glow tip inside the cap.
void BuildProgressMeter(Progress_Ctrl& meter) {
    engine::RectTransform* top = Panel("TopContainer", meter.transform(), engine::Vector2(0.5f, 1.0f),
                                       engine::Vector2(kBarWidth + 60.0f, kBarHeight + 80.0f));
    top->SetPivot(engine::Vector2(0.5f, 1.0f));
    top->SetAnchoredPosition(engine::Vector2(0.0f, -20.0f));
    auto* frame = top->gameObject()->AddComponent<engine::Image>();
    frame->SetColor(engine::Color(0.25f, 0.12f, 0.4f, 0.9f));
    frame->SetRaycastTarget(false);

    engine::RectTransform* bar = Panel("FillBar", top, engine::Vector2(0.5f, 0.5f), engine::Vector2(kBarWidth, kBarHeight));
    auto* fill = bar->gameObject()->AddComponent<engine::Image>();
    fill->SetSprite(engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath));
    fill->SetColor(engine::Color(0.75f, 0.35f, 0.95f, 1.0f));
    // The fill amount has an effect only on an image of the Filled type.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    fill->SetRaycastTarget(false);

    // Anchored at the bar's left edge, so the cap's x runs along the bar.
    engine::RectTransform* cap = Panel("FillCapContainer", bar, engine::Vector2(0.0f, 0.5f), engine::Vector2(kCapSize, kCapSize));
    auto* capImage = cap->gameObject()->AddComponent<engine::Image>();
    capImage->SetSprite(engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath));
    capImage->SetColor(engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    capImage->SetRaycastTarget(false);

    engine::GameObject* glow = engine::GameObject::Create("GlowTip", cap);
    auto* particles = glow->AddComponent<engine::ParticleSystem>();
    particles->main().playOnAwake = false;
    particles->main().startLifetime = 0.6f;
    particles->main().startSpeed = 40.0f;
    particles->main().startSize = 12.0f;
    particles->main().startColor = engine::Color(1.0f, 0.9f, 0.6f, 1.0f);
    particles->emission().rateOverTime = 30.0f;

    meter.TopContainer = top;
    meter.FillBar = fill;
    meter.FillCapContainer = cap;
    meter.GlowTip = particles;
}

const bool kRegistered = DialogScreenTable::Add<Progress_Ctrl>(60, {}, &BuildProgressMeter);

// Eased in-out sine from `from` to `to` by the place of f inside [low, high].
float Band(float from, float to, float f, float low, float high) {
    const float t = std::clamp((f - low) / (high - low), 0.0f, 1.0f);
    return Easing::EaseInOutSine(from, to, t);
}

}  // namespace

engine::Routine Progress_Ctrl::Initialize() {
    // Shifts the panel by kSlide before it is shown; Enter slides it down by the same distance, so
    // the two must stay matched.
    if (TopContainer) MoveBy(TopContainer->gameObject(), engine::Vector3(0.0f, kSlide, 0.0f));
    co_await engine::NextFrame();
}

void Progress_Ctrl::Enter() {
    const UnlockManager* unlocks = Manager::UnlockManager();
    const float progress = unlocks != nullptr ? unlocks->ProgressPercent() : 0.0f;
    // Fill and target start equal, so the meter opens at the stored progress instead of running up
    // to it.
    _currentFill = FillTarget = progress * FullPercent;
    // Set before the slide, so Update already leaves a full meter alone while it moves in.
    _isFull = FullPercent <= _currentFill;
    Render();
    engine::Ref<Progress_Ctrl> self(this);
    // Runs at the end of the slide, or at once when there is no container, so that Entered is
    // reported either way.
    auto entered = [self]() {
        if (!self) return;
        self->Entered();
        if (self->_isFull) self->MarkFull();
    };
    if (TopContainer)
        SlideDown(TopContainer->gameObject(), kSlide, 0.4f, entered, 0.0f, EaseType::EaseOutQuad);
    else
        entered();
}

void Progress_Ctrl::Exit() {
    engine::Ref<Progress_Ctrl> self(this);
    // Exited is reported only after the slide up, or at once without a container.
    auto exited = [self]() {
        if (self) self->Exited();
    };
    if (TopContainer)
        SlideUp(TopContainer->gameObject(), kSlide, 0.25f, exited, 0.0f, EaseType::EaseOutQuart);
    else
        exited();
}

void Progress_Ctrl::Update() {
    if (_isFull || engine::Mathf::Approximately(FillTarget, _currentFill)) return;
    Draw();
}

// t is a share of FullPercent. If the meter is full or already there, Update would have nothing to
// draw, so the signal is sent at once and whoever waits for it is still answered. FillTarget then
// keeps its former value, which is the one the signal carries.
void Progress_Ctrl::SetFillTarget(float t) {
    const float target = t * FullPercent;
    if (_currentFill >= FullPercent || engine::Mathf::Approximately(_currentFill, target)) {
        SendReached();
        return;
    }
    FillTarget = target;
}

// Moves by a share of the remaining gap, so steps grow smaller near the target and would not quite
// arrive; within kSnapGap the fill jumps onto it instead. A target below the fill gives a negative
// gap and moves the bar back. The step counts frames, not time.
void Progress_Ctrl::Draw() {
    const float gap = FillTarget - _currentFill;
    bool reached = false;
    if (std::fabs(gap) < kSnapGap) {
        _currentFill = FillTarget;
        reached = true;
    } else {
        _currentFill += kStepShare * gap;
    }
    // Drawn before any signal goes out, so listeners find the bar already at its new fill.
    Render();
    if (reached) SendReached();
    if (_currentFill >= FullPercent) {
        _currentFill = FillTarget;
        SendReached();
        MarkFull();
    }
}

// The bar and its cap are both derived from _currentFill, so they must be updated together to keep
// the cap on the fill edge.
void Progress_Ctrl::Render() {
    if (FillBar) FillBar->SetFillAmount(_currentFill);
    if (FillCapContainer) {
        const engine::Vector2 position = CapPosition(_currentFill);
        FillCapContainer->SetAnchoredPosition3D(engine::Vector3(position.x, position.y, 0.0f));
        FillCapContainer->SetLocalScale(engine::Vector3(CapWidthScale(_currentFill), 1.0f, 1.0f));
    }
}

void Progress_Ctrl::SendReached() { Signal::Send<SignalType::MeterReachedFillTarget>(FillTarget); }

void Progress_Ctrl::MarkFull() {
    _isFull = true;
    engine::Log::Info("Meter is Full!!!");
}

// Gives the cap's y along a curved path in eased bands. Neighbouring bands share their end values
// (18 at 0.05, -12 at 0.36, 15 at 0.65), so changing one alone makes the cap jump. At f = 0.205,
// halfway through the first band, the height is 3.
float Progress_Ctrl::CapHeight(float f) {
    if (f <= 0.05f) return 18.0f;
    if (f <= 0.36f) return Band(18.0f, -12.0f, f, 0.05f, 0.36f);
    if (f <= 0.65f) return Band(-12.0f, 15.0f, f, 0.36f, 0.65f);
    return Band(15.0f, -12.0f, f, 0.65f, 1.0f);
}

// x runs straight from kCapStartX to kCapEndX and is held within them for a fill outside 0 to 1.
engine::Vector2 Progress_Ctrl::CapPosition(float f) {
    return engine::Vector2(kCapStartX + (kCapEndX - kCapStartX) * std::clamp(f, 0.0f, 1.0f), CapHeight(f));
}

// Narrows the cap while the bar is nearly empty: a fill of 0.01 gives half width, 0 or less gives
// none, and from 0.02 on it is full width.
float Progress_Ctrl::CapWidthScale(float f) { return f < 0.02f ? std::max(f, 0.0f) / 0.02f : 1.0f; }

// Destroys whatever object enters the trigger, with no test of its kind; only the meter's own
// object is spared.
void Progress_Ctrl::OnTriggerEnter(engine::Collider* other) {
    if (other != nullptr && other->gameObject() != gameObject()) engine::Object::Destroy(other->gameObject());
}

// The same rule for solid contacts, which arrive as a collision instead of a collider.
void Progress_Ctrl::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other != nullptr && other != gameObject()) engine::Object::Destroy(other);
}
