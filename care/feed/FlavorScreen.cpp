/*
 * Holds a screen's flavour item and copies its sprites to the renderers; a null item leaves the
 * old sprites but still activates the object.
 */
#include "care/feed/FlavorScreen.h"

#include <utility>

#include "engine/core/GameObject.h"

void FlavorScreen::SetFlavor(std::shared_ptr<PetTreatFlavorItem> item) {
    _item = std::move(item);
    if (_item) {
        if (Background) Background->SetSprite(_item->Background);
        if (Icon) Icon->SetSprite(_item->Icon);
        if (Icon2) Icon2->SetSprite(_item->Icon2);
    }
    gameObject()->SetActive(true);
}

void FlavorScreen::Clear() {
    _item = nullptr;
    _isCurrent = false;
}
