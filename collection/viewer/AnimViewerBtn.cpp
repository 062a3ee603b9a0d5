/*
 * Keeps an animation kind, its loop flag and a press handler, and shows them through widgets that
 * may each be unset. A press only reports to the handler; the highlight changes when the owner
 * calls SetActive.
 */
#include "collection/viewer/AnimViewerBtn.h"

#include <utility>

#include "core/util/EnumUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void AnimViewerBtn::SetUp(AnimType type, const std::string& label, bool loop, bool active, PressHandler onPress) {
    _type = type;
    _loop = loop;
    _onPress = std::move(onPress);
    if (Label) Label->SetText(label);
    if (LoopIcon) {
        engine::Color color = LoopIcon->color();
        color.a = loop ? 1.0f : 0.0f;
        LoopIcon->SetColor(color);
    }
    // Goes through SetActive so that the flag and both backgrounds agree from the start.
    SetActive(active);
}

void AnimViewerBtn::SetActive(bool active) {
    _active = active;
    if (ActiveBg) ActiveBg->gameObject()->SetActive(active);
    if (InactiveBg) InactiveBg->gameObject()->SetActive(!active);
}

void AnimViewerBtn::Select() {
    engine::Log::Info("Animation Selected: " + EnumUtils::ToString(_type));
    if (_onPress) _onPress(_type, _loop);
}
