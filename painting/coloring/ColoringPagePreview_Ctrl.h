#pragma once
// The page preview, shown when today's page already has a colouring save: the saved drawing and
// the blank page side by side, with continue ("SelectSaved"), start again ("SelectNew"), cancel
// ("Cancel") and delete ("DeleteColoredPage", which only closes it; the save stays). Continue and
// start again remove the screen and, once it is gone, hand the choice to the colouring place.
// While it is up, a back step of the place cancels it.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/art/ColoringPage.h"
#include "places/dialogs/DialogController.h"

class ColoringPagePreview_Ctrl : public DialogController {
public:
    static constexpr float kSlide = 1200.0f;

    // Template.
    engine::Ref<engine::Image> SaveThumb;
    engine::Ref<engine::Image> NewThumb;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::RectTransform> OptionsContainer;

    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override;
    void Exit() override;
    void SetData(std::shared_ptr<DialogSetUpData> data) override;

    void SelectSaved() { Advance(true); }
    void SelectNew() { Advance(false); }
    void Cancel();
    void DeleteColoredPage();

    const ColoringPage& Page() const { return _page; }

private:
    void Advance(bool loadSave);
    void ReleaseThumb();
    void ClearBackOverride();

    ColoringPage _page;
    std::shared_ptr<engine::Texture2D> _thumbTexture;
    int _thumbRequest = 0;  // tells a late thumbnail from the current one
};
