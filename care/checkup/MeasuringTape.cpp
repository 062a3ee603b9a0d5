/*
 * Stretches a two-point line from a fixed lower end to the dragged tool, then locks it at the
 * highest mark once another mark is touched. The number of entries in _connectedPoints is the
 * state: DragStart puts the lowest mark in, TriggerEnter adds the touched one, and DragEnd empties
 * the list. Update and LateUpdate read that number to choose between following the tool and
 * holding still.
 */
#include "care/checkup/MeasuringTape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "care/checkup/CheckupLocation.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Checkup {

namespace {
constexpr const char* kShortRuler = "- - - - - - - - - - - - - ";
// One space longer than the short ruler, to make up for the shorter number: "9.5" and "12" give
// readings of equal length.
constexpr const char* kLongRuler = "- - - - - - - - - - - - -  ";
}  // namespace

// The branch is chosen before rounding: 9.5 reads "9.5" and 12.0 reads "12", while 9.97 is still
// below 10 and reads "10.0".
std::string MeasuringTape::Reading(float length) {
    char number[32];
    if (length < 10.0f) {
        std::snprintf(number, sizeof number, "%.1f", static_cast<double>(length));
        return std::string(kShortRuler) + number;
    }
    std::snprintf(number, sizeof number, "%02.0f", static_cast<double>(length));
    return std::string(kLongRuler) + number;
}

// Leaves out marks that no longer exist, so the counts taken from it cover live marks only.
std::vector<CheckupPetEffect*> MeasuringTape::ConnectedPoints() const {
    std::vector<CheckupPetEffect*> live;
    for (const auto& mark : _connectedPoints)
        if (mark) live.push_back(mark.Get());
    return live;
}

std::string MeasuringTape::Text() const {
    return _text && _text->gameObject()->activeSelf() ? _text->text() : std::string();
}

bool MeasuringTape::IsConnected(CheckupPetEffect* mark) const {
    return std::any_of(_connectedPoints.begin(), _connectedPoints.end(), [mark](const auto& m) { return m.Get() == mark; });
}

// Returns null when there is no group or it has no live mark, so callers need a fallback.
CheckupPetEffect* MeasuringTape::Extreme(bool highest) const {
    CheckupPetEffects::PetEffect* group = Group();
    if (group == nullptr) return nullptr;
    CheckupPetEffect* best = nullptr;
    for (CheckupPetEffect* mark : group->LiveEffects()) {
        const float y = mark->transform()->position().y;
        if (best == nullptr || (highest ? y > best->transform()->position().y : y < best->transform()->position().y)) best = mark;
    }
    return best;
}

void MeasuringTape::Initialize(engine::GameObject* burst) {
    CheckupItem::Initialize(burst);
    _connectedPoints.clear();
    if (_line) _line->gameObject()->SetActive(false);
    if (_piece) _piece->SetActive(true);
    if (_text) _text->gameObject()->SetActive(false);
}

void MeasuringTape::DragStart(const engine::Vector3& position, const engine::Vector3& hitPoint) {
    CheckupItem::DragStart(position, hitPoint);
    CheckupPetEffect* bottom = Extreme(false);
    // Holding the lowest mark from the start makes TriggerEnter ignore it, so the measurement
    // needs a different mark.
    if (bottom != nullptr) _connectedPoints.emplace_back(bottom);
    if (_line) {
        // Both points must exist before they are set by index. Point 0 stays fixed for the whole
        // drag, and point 1 follows in LateUpdate or TriggerEnter.
        if (_line->positionCount() < 2) _line->SetPositionCount(2);
        _line->SetPosition(0, engine::Vector3(-5.5f, -8.5f, 8.5f));
        _line->gameObject()->SetActive(true);
    }
    if (_piece) _piece->SetActive(false);
    if (bottom != nullptr) bottom->Clean(1.1f);
}

void MeasuringTape::TriggerEnter(engine::Collider* other) {
    CheckupItem::TriggerEnter(other);
    if (!_dragging) return;
    CheckupPetEffect* mark = EffectOf(other);
    if (mark == nullptr || IsConnected(mark)) return;
    CheckupPetEffect* top = Extreme(true);
    // The line ends at the highest mark even if the touched one is lower; the touched mark's
    // height is used when no highest is found.
    const float topY = top ? top->transform()->position().y : mark->transform()->position().y;
    _connectedPoints.emplace_back(mark);
    float length = 0.0f;
    if (_line) {
        const engine::Vector3 first = _line->GetPosition(0);
        _line->SetPosition(1, engine::Vector3(first.x, topY, first.z));
        // Measured from the fixed lower end at -8.5, so a top at 0.5 gives 9.0 and one at 3.5
        // gives 12.0. Without a line the length stays 0.
        length = topY - first.y;
    }
    if (_text) {
        _text->gameObject()->SetActive(true);
        _text->SetText(Reading(length));
    }
    if (_squircle) _squircle->SetLocalScale(engine::Vector3(2.3f, 2.3f, 2.3f));
    Play(SoundId::Checkup_Measuring_Tape_Extend);
    for (CheckupPetEffect* connected : ConnectedPoints()) connected->Clean(1.0f);
    std::vector<CheckupPetEffect*> connected = ConnectedPoints();
    if (!connected.empty()) PlayBurst(connected.front()->transform());
    if (_location) _location->UpdateRequestProgress(1.0f);
}

void MeasuringTape::CleanEffect(engine::Collider* other, CheckupPetEffect* mark) {
    CheckupItem::CleanEffect(other, mark);
    if (mark != nullptr && !mark->IsClean()) SetEffectsActive(true, 1.0f);
}

void MeasuringTape::Update() {
    if (ConnectedPoints().size() <= 1) FrameStep();
}

// Steps the tool first, so the line and the tape end are placed from this frame's position rather
// than the last one.
void MeasuringTape::LateUpdate() {
    FrameStep();
    const float dt = engine::Time::deltaTime();
    if (!_dragging) {
        // Eases the tape end back to its local origin after a drag, covering about a sixth of the
        // remaining distance per frame at 60 frames a second.
        if (_tapeMeasure)
            _tapeMeasure->SetLocalPosition(engine::Vector3::Lerp(_tapeMeasure->localPosition(), engine::Vector3(), 10.0f * dt));
        return;
    }
    if (!_line) return;
    const engine::Vector3 p = _line->GetPosition(0);
    float h = 0.0f;
    // With one mark held the free end follows the tool's height; with two or more, the line keeps
    // the end TriggerEnter gave it and the tape sits at the highest mark.
    if (ConnectedPoints().size() == 1) {
        h = transform()->position().y;
        _line->SetPosition(1, engine::Vector3(p.x, h, p.z));
    } else {
        CheckupPetEffect* top = Extreme(true);
        h = top ? top->transform()->position().y : transform()->position().y;
    }
    if (_tapeMeasure) _tapeMeasure->SetPosition(engine::Vector3(p.x, h, p.z));
    engine::Transform* line = _line->transform();
    const engine::Vector3 at = line->position();
    // With the default offset 0 and multiplier 1 the line object's own height is simply h.
    line->SetPosition(engine::Vector3(at.x, _lineOffset + h * _linePositionMultiplier, at.z));
}

void MeasuringTape::DragEnd(const engine::Vector3& position) {
    CheckupItem::DragEnd(position);
    if (_line) _line->gameObject()->SetActive(false);
    if (_piece) _piece->SetActive(true);
    if (_text) _text->gameObject()->SetActive(false);
    Play(SoundId::Checkup_Measuring_Tape_Retract);
    // If the old marks stayed, the next DragStart would add to them and the tape would count as
    // connected before a second mark was touched.
    _connectedPoints.clear();
}

}  // namespace Checkup
