/*
 * Fills the active season ids from the calendar table and the viewed instances from the saves,
 * both reached through Manager, then raises the initialised flag. The calendar table must already
 * be stored in DataManager when Initialize runs, as it is asked for once and not waited for.
 */
#include "content/seasonal/SeasonalContentManager.h"

#include <algorithm>

#include "content/saves/SaveManager.h"
#include "content/seasonal/SeasonalContentCalendar.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

engine::Routine SeasonalContentManager::Initialize() {
    engine::Log::Info("[Seasonal] Initializing SeasonalContent Manager.");
    _today = engine::Clock::Now();
    // Compares against _today, so the clock has to be read first.
    FindActiveSeasons();
    LoadHistory();
    _initialized = true;
    co_return;
}

std::set<std::string> SeasonalContentManager::ActiveSeasons() const {
    return std::set<std::string>(_activeSeasonsIds.begin(), _activeSeasonsIds.end());
}

bool SeasonalContentManager::IsActive(const std::string& seasonId) const {
    if (seasonId.empty()) return false;
    return std::find(_activeSeasonsIds.begin(), _activeSeasonsIds.end(), seasonId) != _activeSeasonsIds.end();
}

void SeasonalContentManager::FindActiveSeasons() {
    _activeSeasonsIds.clear();
    DataManager* data = Manager::DataManager();
    const SeasonalContentCalendar* calendar = data != nullptr ? data->GetData<SeasonalContentCalendar>() : nullptr;
    if (calendar == nullptr) {
        engine::Log::Error("There is no Seasonal Content Calendar.");
        // The list was cleared above, so without a calendar no season is active, and Initialize
        // still completes.
        return;
    }
    for (const EventSchedule& entry : calendar->Calendar) {
        if (!entry.ContainsDay(_today)) continue;
        engine::Log::Info("[Seasonal] Active season: " + entry.ToString());
        _activeSeasonsIds.push_back(entry.EventID);
    }
    if (_activeSeasonsIds.empty()) engine::Log::Info("[EpisodeMgr] - No active season found");
}

void SeasonalContentManager::LoadHistory() {
    _viewedSeasons.clear();
    SaveManager* saves = Manager::SaveManager();
    if (saves == nullptr) return;
    // Rows with the same season id merge into one set, and a row without instances still leaves an
    // empty set.
    for (const SeasonHistory& history : saves->GetSeasonalContentHistory())
        _viewedSeasons[history.SeasonId].insert(history.Instances.begin(), history.Instances.end());
}
