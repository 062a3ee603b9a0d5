#pragma once
// The UI's touch input module with one addition: FakePointerEvent injects a press or a release
// of one finger that is down into the UI, so a finger that slides onto or off a blocker can be
// released and pressed again. There is no mouse on this platform, so with no touch at all the
// injection does nothing.

#include "engine/ui/StandaloneInputModule.h"

class CustomInputModule : public engine::StandaloneInputModule {
public:
    enum class FakeTouchType { PRESS = 0, RELEASE = 1 };

    // For the finger `touchId` among this frame's touches (indirect ones skipped): the UI sees
    // it pressed this frame (PRESS; then moved and dragged) or released this frame (RELEASE; no
    // move or drag follows). A finger that is not down changes nothing.
    void FakePointerEvent(FakeTouchType type, int touchId);
};
