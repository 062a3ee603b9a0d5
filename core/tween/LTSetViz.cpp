/*
 * Builds the panel of one tween set, with a row for each track and a caption, then passes each
 * Update on to the rows. The set is held weakly, so the view doesn't keep it alive.
 */
#include "core/tween/LTSetViz.h"

#include <charconv>

#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenVisualizer.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kPanelAlpha = 0.95f;
constexpr float kLabelX = 10.0f;
constexpr float kLabelY = -1.0f;
constexpr float kLabelWidth = 200.0f;
constexpr float kLabelHeight = 12.0f;
constexpr int kLabelSize = 9;

std::string SecondsText(float seconds) {
    char buffer[32];
    // Writes the shortest digits that read back as the same float, whatever the locale. No
    // terminator is added, so the string has to be cut at the returned pointer.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), seconds);
    return std::string(buffer, result.ptr);
}

}  // namespace

LTSetViz::LTSetViz(const std::shared_ptr<LumoTweenSet>& set, engine::Transform* parent, float height) : Set(set) {
    engine::RectTransform* panel = engine::RectTransform::Create("Set " + set->Tag(), parent);
    Panel = panel->gameObject();
    Rect = panel;
    // The extra row makes space for the label: 3 tracks give 12 * 3 + 12 = 48.
    LumoTweenVisualizer::SetRect(panel, parent, 0.0f, height, kWidth,
                                 kRowHeight * static_cast<float>(set->TrackCount()) + kRowHeight, 0.0f, 0.0f, 0.0f, 0.0f);
    LumoTweenVisualizer::SetImage(panel->gameObject(), engine::Color::Black(), kPanelAlpha);

    // Rows in the set's track order (the order its tracks were made).
    int row = 0;
    // The row number starts at 0 and sets how far down each bar sits.
    for (const LumoTweenTrack* track : set->TrackOrder()) Tracks.emplace_back(track, set->Length(), panel, row++);

    engine::RectTransform* label = engine::RectTransform::Create("Name", panel);
    LumoTweenVisualizer::SetRect(label, panel, kLabelX, kLabelY, kLabelWidth, kLabelHeight, 0.0f, 1.0f, 0.0f, 1.0f);
    LumoTweenVisualizer::SetText(label->gameObject(), set->Tag() + " - Time: " + SecondsText(set->Length()) + " sec.",
                                 kLabelSize, engine::Color::Grey());
}

void LTSetViz::Update() {
    for (auto& track : Tracks) track.Update();
}
