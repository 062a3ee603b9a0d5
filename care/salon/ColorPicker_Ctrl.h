#pragma once
// The salon's colour picker: a strip of the pet's base colours ("ColorsScroll", one
// "PetColor_Swatch" per EggColors id of the palette, the first selected) that slides up from the
// bottom of the screen. Picking a swatch sends SelectStampColor, which the salon hears.

#include <memory>
#include <vector>

#include "content/tables/ColorsData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteScroll.h"
#include "places/dialogs/DialogController.h"

class ColorPicker_Ctrl : public DialogController {
public:
    engine::Ref<engine::RectTransform> Container;
    engine::Ref<InfiniteScroll> ColorsScroll;

    const std::vector<std::shared_ptr<SwatchData>>& ColorsData() const { return _colorsData; }
    const std::shared_ptr<SwatchData>& Selected() const { return _selected; }

    engine::Routine Initialize() override;
    void Terminate() override {}
    void Enter() override;
    void Exit() override;

    // The swatches of the palette's EggColors in order, from the active place's inventory; ids
    // the inventory lacks are left out with a warning.
    void LoadData();
    // The list's corner offsets (lower-left, upper-right) on a screen of the aspect.
    static void ListInsets(float aspect, engine::Vector2& offsetMin, engine::Vector2& offsetMax);

private:
    std::vector<std::shared_ptr<SwatchData>> _colorsData;
    std::shared_ptr<SwatchData> _selected;
};
