#pragma once
// One date cell of the age gate: the digit's text, the fill the result animation tints, and the
// outline that marks the selected cell.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogModule.h"

class AgeGateNum_Module : public DialogModule {
public:
    engine::Ref<engine::Text> NumText;
    engine::Ref<engine::Image> Fill;
    engine::Ref<engine::Image> Outline;
    engine::Color NormalColor = engine::Color::White();
    engine::Color SelectedColor = engine::Color::White();

    // The outline takes SelectedColor or NormalColor.
    void ToggleSelect(bool selected) {
        if (Outline) Outline->SetColor(selected ? SelectedColor : NormalColor);
    }
};
