#pragma once
// The colouring book's finish panel. Its finish button ("SelectAdvance", at the right edge) works
// once while the screen is active: a voice praises the picture and 1.5 s later the promotion of
// the sibling colouring app slides up over a dimmer. The promotion's button ("OnSelectSkB")
// leads through the parents' gate to the app's store page; its close button ("OnSelectClose")
// leaves for "Habitat" as a back step. Every way out logs one "SKB_Promo" event.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"

class SkBColoring_Ctrl : public DialogController {
public:
    static constexpr float kButtonSlide = 300.0f;
    static constexpr float kPanelSlide = 1200.0f;
    static constexpr float kPromptDelay = 1.5f;

    // Template.
    engine::Ref<engine::RectTransform> Panel;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::RectTransform> ButtonContainer;
    // The sibling app's store page.
    std::string StoreUrl = "https://play.google.com/store/apps/details?id=com.sketchbay.coloring";

    engine::Routine Initialize() override;
    void Terminate() override {}
    void Enter() override;
    void Exit() override;

    void SelectAdvance();
    void OnSelectClose();
    void OnSelectSkB();
    void OnAgeGateComplete(bool pass);
    void SendAnalytics(bool clickPromo, bool ageGate);

    bool HasClicked() const { return _hasClicked; }
    bool ClickedPrompt() const { return _clickedPrompt; }
    bool PassedAgeGate() const { return _passAgeGate; }
    const std::string& PageId() const { return _pageId; }

private:
    engine::Routine AdvanceColoring();
    void ShowSkBPrompt();

    std::string _pageId;
    bool _hasClicked = false;
    bool _clickedPrompt = false;
    bool _passAgeGate = false;
    bool _closing = false;
};
