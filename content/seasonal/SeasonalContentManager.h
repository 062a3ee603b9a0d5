#pragma once
// The seasonal content calendar: which seasons are active, worked out once at start from the
// calendar table and the local date and time (so a run that passes a season's end keeps it
// until the next start), and the history of season instances already viewed.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/managers/ManagerBase.h"
#include "engine/platform/DateTime.h"

class SeasonalContentManager : public ManagerBase {
public:
    // Finds the active seasons and loads the viewed-season history; ends in the same frame.
    engine::Routine Initialize() override;

    // True once the active seasons and the history are loaded.
    bool Initialized() const { return _initialized; }
    // A new set of the active season ids.
    std::set<std::string> ActiveSeasons() const;
    // False for an empty id.
    bool IsActive(const std::string& seasonId) const;
    // Called when the lobby is entered; there is no banner to show.
    void TryShowSeasonBanner() {}

    // The active ids in calendar order (an id twice when two entries of a season overlap).
    const std::vector<std::string>& ActiveSeasonIds() const { return _activeSeasonsIds; }
    const std::map<std::string, std::set<int32_t>>& ViewedSeasons() const { return _viewedSeasons; }
    // The local date and time the active seasons were worked out for.
    const engine::DateTime& Today() const { return _today; }

private:
    void FindActiveSeasons();
    void LoadHistory();

    std::vector<std::string> _activeSeasonsIds;
    engine::DateTime _today;
    std::map<std::string, std::set<int32_t>> _viewedSeasons;
    bool _initialized = false;
};
