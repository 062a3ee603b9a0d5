/*
 * Parses the stored hexadecimal digits into a colour, with white as the answer to unusable text.
 */
#include "pets/parts/PetDefinition.h"

engine::Color PetDefinition::GetBaseColor() const {
    engine::Color color = engine::Color::White();
    // The empty test must come first because it guards the look at the first character. Text that
    // already has a "#" is refused, as adding another would double it.
    if (BaseColor.empty() || BaseColor[0] == '#' || !engine::Color::TryParseHex("#" + BaseColor, color))
        return engine::Color::White();
    return color;
}
