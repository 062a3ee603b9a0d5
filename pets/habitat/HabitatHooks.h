#pragma once
// What the habitat's props need of the progress meter, which lies above the pets: set at
// start-up. Unset, an award does nothing, is worth 0 points and navigation is never blocked.

#include <functional>
#include <utility>

#include "content/saves/ProgressType.h"
#include "engine/math/Vector2.h"

class HabitatHooks {
public:
    using AddProgressFn = std::function<void(ProgressType, engine::Vector2, bool)>;
    using BlockedFn = std::function<bool()>;
    using PointsFn = std::function<int(ProgressType)>;

    static void SetAddProgress(AddProgressFn fn) { AddProgressHook() = std::move(fn); }
    static void SetNavigationBlocked(BlockedFn fn) { BlockedHook() = std::move(fn); }
    static void SetProgressPoints(PointsFn fn) { PointsHook() = std::move(fn); }

    // point: viewport point (0..1 on both axes) where the progress was earned.
    static void AddProgress(ProgressType type, engine::Vector2 point, bool blocking) {
        if (AddProgressHook()) AddProgressHook()(type, point, blocking);
    }
    static bool NavigationBlocked() { return BlockedHook() && BlockedHook()(); }
    // The meter's points for an award of that size (0 unset).
    static int ProgressPoints(ProgressType type) { return PointsHook() ? PointsHook()(type) : 0; }

private:
    static AddProgressFn& AddProgressHook() {
        static AddProgressFn fn;
        return fn;
    }
    static BlockedFn& BlockedHook() {
        static BlockedFn fn;
        return fn;
    }
    static PointsFn& PointsHook() {
        static PointsFn fn;
        return fn;
    }
};
