#pragma once
// Where a page came from: a free drawing, a catalogue page, a tracing page or a page the child
// made from a photo.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class ColoringType : int32_t { FreeDraw = 0, Coloring = 1, Tracing = 2, CYOP = 3 };
ENUM_NAMES(ColoringType, FreeDraw, Coloring, Tracing, CYOP)
