#pragma once
// Clears the engine's cache of downloaded content bundles when the engine version differs from
// that of the last run (or none was stored), then stores the running version.

#include "engine/core/Component.h"

class CacheCleaner : public engine::Component {
public:
    // Stored setting holding the engine version text of the last run.
    static constexpr const char* Last_Engine_Version = "Last_Engine_Version";

protected:
    void Awake() override;

private:
    // This platform keeps no bundle cache, so there is nothing to clear.
    static void ClearBundleCache() {}
};
