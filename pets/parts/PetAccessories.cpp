/*
 * Switches the two objects on or off, or moves them to a layer, testing each reference first so
 * that an unset one is skipped.
 */
#include "pets/parts/PetAccessories.h"

void PetAccessories::ShowHat() {
    if (_hat) _hat->SetActive(true);
}

void PetAccessories::HideHat() {
    if (_hat) _hat->SetActive(false);
}

void PetAccessories::ShowNecklace() {
    if (_neck) _neck->SetActive(true);
}

void PetAccessories::HideNecklace() {
    if (_neck) _neck->SetActive(false);
}

void PetAccessories::SetAllLayers(int layer) {
    if (_hat) _hat->SetLayer(layer);
    if (_neck) _neck->SetLayer(layer);
}
