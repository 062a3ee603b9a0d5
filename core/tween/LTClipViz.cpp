/*
 * Draws one clip as a block anchored at fractions of its track's bar. The caller lines clips up by
 * passing one block's EndPercent as the next one's start.
 */
#include "core/tween/LTClipViz.h"

#include "core/tween/LumoTweenClip.h"
#include "core/tween/LumoTweenVisualizer.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kClipHeight = 8.0f;
constexpr float kClipGap = 1.0f;
constexpr float kClipAlpha = 0.5f;
}  // namespace

LTClipViz::LTClipViz(const LumoTweenClip* clip, float trackLength, engine::RectTransform* trackPanel,
                     float startPercent)
    : Clip(clip), StartPercent(startPercent) {
    // A clip of 2 in a track of 8 takes 0.25, so from 0.5 it ends at 0.75. A track without length
    // gives 0, which avoids a division by zero.
    ThisPercent = trackLength > 0.0f ? clip->Length() / trackLength : 0.0f;
    EndPercent = StartPercent + ThisPercent;
    engine::RectTransform* rect = engine::RectTransform::Create("Clip", trackPanel);
    Panel = rect->gameObject();
    // A gap of 1 at each end of the block.
    LumoTweenVisualizer::SetRectFull(rect, trackPanel, kClipGap, 0.0f, -2.0f * kClipGap, kClipHeight,
                                     engine::Vector2(StartPercent, 0.5f), engine::Vector2(EndPercent, 0.5f),
                                     engine::Vector2(0.0f, 0.5f), engine::Vector3(1.0f, 1.0f, 1.0f));
    LumoTweenVisualizer::SetImage(rect->gameObject(), LumoTweenVisualizer::GetClipColor(clip->TweenType()),
                                  kClipAlpha);
}
