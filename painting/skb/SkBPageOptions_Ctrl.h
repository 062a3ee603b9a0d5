#pragma once
// An empty companion screen of the finish panel: a panel over a dimmer; it enters and exits at
// once. Nothing shows it.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"

class SkBPageOptions_Ctrl : public DialogController {
public:
    engine::Ref<engine::RectTransform> Panel;
    engine::Ref<engine::Image> Background;

    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }
};
