#pragma once
// The activity tracker: times one care activity or mini-game from its start to its end and
// sends one "Pet_Activity" event for it when it was completed or lasted more than 5 seconds.

#include <optional>
#include <string>

#include "content/analytics/AnalyticsParameters.h"
#include "core/managers/ManagerBase.h"

class MiniGameManager : public ManagerBase {
public:
    // An activity left unfinished must last longer than this to be reported.
    static constexpr float MinActivitySeconds = 5.0f;

    engine::Routine Initialize() override;

    // Starts timing the activity; one already tracked is replaced (with a warning).
    void StartTracking(const std::string& activityName);
    // Ends the tracked activity. Without a tracked activity nothing happens; a different name
    // warns and sends nothing. The event's parameters are the caller's (or "Activity_Name"
    // alone), with "Time_Spent" and "Completed" added; a map passed in is changed in place.
    void EndTracking(const std::string& activityName, bool completed, AnalyticsParameters* parameters = nullptr);

    bool IsTracking() const { return _activityName.has_value(); }
    float TrackedSeconds() const { return _timer; }

protected:
    void Update() override;

private:
    std::optional<std::string> _activityName;
    bool _trackingTime = false;
    float _timer = 0.0f;
};
