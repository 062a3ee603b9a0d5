#pragma once
// The page's line art over the paint, in the colouring place. For now only its set-up: it takes
// the canvas's place and size.

#include "painting/surfaces/BaseSurface.h"

class ColoringPageLinesSurface : public BaseSurface {};
