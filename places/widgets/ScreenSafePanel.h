#pragma once
// Marks a panel of a screen that must stay inside the device's safe area: the screen collects the
// rectangles that carry it when it initialises and insets them (DialogController).

#include "engine/core/Component.h"

class ScreenSafePanel : public engine::Component {};
