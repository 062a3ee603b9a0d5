#pragma once
// The side-scrolling scene of a place: camera, touch routing, carrying, dropping and depth
// sorting. For now it stands in empty; the place manager only holds a handle to it.

#include "engine/core/Component.h"

class ScrollScene : public engine::Component {};
