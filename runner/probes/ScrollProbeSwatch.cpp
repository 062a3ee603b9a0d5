/*
 * Shows one colour item as a list panel. Setting data names the object after the item and fills
 * the square, while the selection methods pair the inherited animations with switching the frame
 * on or off.
 */
#include "runner/probes/ScrollProbeSwatch.h"

#include <memory>

#include "content/tables/ColorsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"

void ScrollProbeSwatch::Initialize() {
    if (Highlight) Highlight->SetActive(false);
}

void ScrollProbeSwatch::SetData(const Item& item) {
    auto swatch = std::dynamic_pointer_cast<SwatchData>(item);
    if (!swatch) {
        // An item of another type, or a null one, leaves the panel's previous data in place.
        engine::Log::Error("Error");
        return;
    }
    BaseData = item;
    _id = swatch->Id;
    gameObject()->SetName(swatch->Id);
    engine::Color color;
    if (Fill && engine::Color::TryParseHex(swatch->Color, color)) Fill->SetColor(color);
}

bool ScrollProbeSwatch::Select(std::string& failure) {
    (void)failure;
    DefaultSelectAnim();
    if (Highlight) Highlight->SetActive(true);
    return true;
}

void ScrollProbeSwatch::Unselect() {
    // An unselected panel stops here, so the unselect animation doesn't run for it.
    if (!_selected) return;
    if (Highlight) Highlight->SetActive(false);
    _selected = false;
    DefaultUnselectAnim();
}

void ScrollProbeSwatch::MarkSelected() {
    DefaultSelectAnim();
    if (Highlight) Highlight->SetActive(true);
}
