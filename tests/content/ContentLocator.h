#pragma once
// The start-up wires the Manager locator; the content tests link no start-up, so they wire the
// managers of the content layer and below themselves.

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/MiniGameManager.h"
#include "content/analytics/SessionManager.h"
#include "content/assets/AssetManager.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "content/localization/LocalizationManager.h"
#include "content/saves/SaveManager.h"
#include "content/seasonal/SeasonalContentManager.h"
#include "content/tables/DataManager.h"
#include "core/input/InputManager.h"
#include "core/input/KeystrokeManager.h"
#include "core/managers/Manager.h"

inline void WireContentLocator() {
    Manager::Wire<AnalyticsManager>();
    Manager::Wire<MiniGameManager>();
    Manager::Wire<SessionManager>();
    Manager::Wire<AssetManager>();
    Manager::Wire<MusicManager>();
    Manager::Wire<SoundManager>();
    Manager::Wire<LocalizationManager>();
    Manager::Wire<SaveManager>();
    Manager::Wire<SeasonalContentManager>();
    Manager::Wire<DataManager>();
    Manager::Wire<InputManager>();
    Manager::Wire<KeystrokeManager>();
}
