#pragma once
// One key of the age gate's pad: its fill, its digit's text, the digit, and the event its button
// raises with the digit.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "places/dialogs/DialogModule.h"

class AgeGateNumButton_Module : public DialogModule {
public:
    engine::Ref<engine::Image> ButtonFill;
    engine::Ref<engine::Text> NumText;
    int Num = 0;
    engine::UIEvent<int> OnClick;

    // Bound to the key's button in its template: raises OnClick with Num.
    void OnClickButton() { OnClick.Invoke(Num); }
};
