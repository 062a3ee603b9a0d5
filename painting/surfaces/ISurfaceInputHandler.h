#pragma once
// A surface's touch receiver: the press, release, move, drag and pinch listener operations of the
// input manager, all handed on by the surface manager. Positions are screen pixels.

#include "core/input/InputInterfaces.h"

class ISurfaceInputHandler : public InputInterfaces::IDownListener,
                             public InputInterfaces::IUpListener,
                             public InputInterfaces::IUpdateListener,
                             public InputInterfaces::IDragListener,
                             public InputInterfaces::IPinchListener {};
