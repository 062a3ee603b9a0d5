#pragma once
// The painting surfaces of one place: their cameras, zoom, undo and save id. For now it stands in
// empty; the place manager and the places only hold handles to it.

#include "engine/core/Component.h"

class SurfaceManager : public engine::Component {};
