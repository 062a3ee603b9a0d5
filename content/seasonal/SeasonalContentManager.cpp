#include "content/seasonal/SeasonalContentManager.h"

#include "engine/core/Log.h"

engine::Routine SeasonalContentManager::Initialize() {
    engine::Log::Info("[Seasonal] Initializing SeasonalContent Manager.");
    _initialized = true;
    co_return;
}
