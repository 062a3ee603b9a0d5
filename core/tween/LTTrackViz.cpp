/*
 * Draws a track as a bar sized by its share of the set, fills it with clip blocks and moves a time
 * marker along it. The width found on construction also scales the marker in Update.
 */
#include "core/tween/LTTrackViz.h"

#include "core/tween/LumoTweenTrack.h"
#include "core/tween/LumoTweenVisualizer.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kRowHeight = 12.0f;
constexpr float kTrackHeight = 10.0f;
constexpr float kTrackX = 2.0f;
constexpr float kTrackAlpha = 0.25f;
constexpr float kMarkerWidth = 1.0f;
constexpr float kMarkerHeight = 12.0f;
}  // namespace

LTTrackViz::LTTrackViz(const LumoTweenTrack* track, float setLength, engine::RectTransform* setPanel, int row)
    : Track(track) {
    // A set without time draws its tracks without length.
    mTrackSize = setLength > 0.0f ? track->Length() / setLength * mMaxTrackSize : 0.0f;
    engine::RectTransform* bar = engine::RectTransform::Create("Track", setPanel);
    Panel = bar->gameObject();
    // Row 0 gets -12 and row 2 gets -36, which leaves the top row to the set's label.
    LumoTweenVisualizer::SetRect(bar, setPanel, kTrackX, -kRowHeight * static_cast<float>(row) - kRowHeight, mTrackSize,
                                 kTrackHeight, 0.0f, 1.0f, 0.0f, 1.0f);
    LumoTweenVisualizer::SetImage(bar->gameObject(), engine::Color::White(), kTrackAlpha);

    float start = 0.0f;
    for (const auto& clip : track->Clips()) {
        Clips.emplace_back(clip.get(), track->Length(), bar, start);
        // Clips of 1 and 3 in a track of length 4 cover 0 to 0.25 and 0.25 to 1.
        start = Clips.back().EndPercent;
    }

    engine::RectTransform* marker = engine::RectTransform::Create("Track", bar);
    Marker = marker;
    LumoTweenVisualizer::SetRect(marker, bar, 0.0f, 0.0f, kMarkerWidth, kMarkerHeight, 0.0f, 0.5f, 0.0f, 0.5f);
    LumoTweenVisualizer::SetImage(marker->gameObject(), engine::Color::White(), 1.0f);
}

void LTTrackViz::Update() {
    if (!Marker || Track == nullptr) return;
    const float length = Track->Length();
    // At time 1 of 4 on a bar 300 wide, the marker stands at 75. A track without length keeps it
    // at 0.
    const float x = length > 0.0f ? Track->CurrentTime() / length * mTrackSize : 0.0f;
    Marker->SetAnchoredPosition(engine::Vector2(x, Marker->anchoredPosition().y));
}
