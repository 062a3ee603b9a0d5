#pragma once
// The kind of a saved art work.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class ArtType : int32_t { ColoringArt = 0, FreeDrawArt = 1, PetPhoto = 2, PetSelfie = 3, MoldArt = 4, NewArtButton = 5 };
ENUM_NAMES(ArtType, ColoringArt, FreeDrawArt, PetPhoto, PetSelfie, MoldArt, NewArtButton)
