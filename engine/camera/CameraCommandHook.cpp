#include "engine/camera/CameraCommandHook.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace engine {
namespace {

// Made on first use, so a static initialiser of any library may set it.
std::unique_ptr<CameraCommandHook::Handler>& Slot() {
    static auto* slot = new std::unique_ptr<CameraCommandHook::Handler>();
    return *slot;
}

}  // namespace

bool CameraCommandHook::Set(Handler handler) {
    if (!handler.check || !handler.run) {
        std::fprintf(stderr, "console: an incomplete camera command hook was refused\n");
        return false;
    }
    if (Slot()) {
        std::fprintf(stderr, "console: the camera command hook is set twice\n");
        return false;
    }
    Slot() = std::make_unique<Handler>(std::move(handler));
    return true;
}

const CameraCommandHook::Handler* CameraCommandHook::Get() { return Slot().get(); }

}  // namespace engine
