#pragma once
// The brush test controls: two sliders (size, spacing), two drop-downs (brush, colour) and a clear
// button that act on the colouring surface of the active painting stack. The brush drop-down
// offers the brush table's names in row order, and each choice sets the inventory's brush of
// that row (rows without an inventory brush are left out). The screen is parked 2000 below its
// place at initialisation and slides up on entry. Without an active stack every handler does
// nothing; drop-down values outside their lists do nothing.

#include <memory>
#include <vector>

#include "content/inventory/BrushItem.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogController.h"

class BrushesData;
class ColoringSurface;

class ColoringControls_Ctrl : public DialogController {
public:
    static constexpr float kPark = 2000.0f;

    // Template.
    engine::Ref<engine::RectTransform> Panel;  // what is parked and slides
    engine::Ref<engine::Text> SizeText;
    engine::Ref<engine::Text> SpacingText;
    std::vector<engine::Color> _brushColors;
    engine::Ref<engine::Slider> _sizeSlider;
    engine::Ref<engine::Slider> _spacingSlider;
    engine::Ref<engine::Dropdown> _brushDropdown;
    engine::Ref<engine::Dropdown> _colorDropdown;

    engine::Routine Initialize() override;
    void Terminate() override {}
    void Enter() override;
    void Exit() override;

    void FillBrushDropDown();
    void OnBrushSizeChanged(float size);
    void OnBrushSpacingChanged(float spacing);
    void OnBrushDropdownChanged(int value);
    void OnColorDropdownChanged(int value);
    void OnClearButtonClicked();

    ColoringSurface* Surface() const;
    const std::vector<std::shared_ptr<BrushItem>>& BrushItems() const { return _brushItems; }

private:
    engine::Ref<ColoringSurface> _coloringSurface;
    const BrushesData* _brushesData = nullptr;
    std::vector<std::shared_ptr<BrushItem>> _brushItems;
};
