/*
 * Times one activity at a time: StartTracking sets the name and clears the timer, Update adds
 * frame time, and EndTracking decides whether to send the event. Once something is tracked, every
 * path through EndTracking stops it.
 */
#include "content/analytics/MiniGameManager.h"

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsStrings.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

engine::Routine MiniGameManager::Initialize() { co_await engine::NextFrame(); }

void MiniGameManager::Update() {
    if (_trackingTime) _timer += engine::Time::deltaTime();
}

// Replacing an activity restarts the timer at zero, and no event is sent for the one replaced.
void MiniGameManager::StartTracking(const std::string& activityName) {
    if (_activityName)
        engine::Log::Warning("[MiniGameManger] Start Tracking called with " + activityName +
                             " while already tracking " + *_activityName + "!");
    engine::Log::Info("[MiniGameManager] Start Tracking - " + activityName);
    _activityName = activityName;
    _timer = 0.0f;
    _trackingTime = true;
}

void MiniGameManager::EndTracking(const std::string& activityName, bool completed, AnalyticsParameters* parameters) {
    if (!_activityName) return;
    // A mismatch also ends the tracked activity: with "Wash" running, ending "Feed" discards
    // "Wash" unsent.
    if (activityName != *_activityName) {
        engine::Log::Warning("[MiniGameManger] Mini Game IDs do not match! Tracked: " + *_activityName +
                             ", Ended: " + activityName);
    } else if (completed || _timer > MinActivitySeconds) {
        // Reached after 1 second if completed; otherwise exactly 5.0 seconds is too short and 5.1
        // is enough.
        engine::Log::Info("[MiniGameManager] End Tracking - " + activityName);
        AnalyticsParameters own;
        AnalyticsParameters& params = parameters != nullptr ? *parameters : own;
        if (parameters == nullptr) own.Set(AnalyticsStrings::ACTIVITY_NAME, activityName);
        params.Set(AnalyticsStrings::TIME_SPENT, _timer);
        params.Set(AnalyticsStrings::COMPLETED, completed ? "True" : "False");
        // Without an analytics manager the event is skipped, but tracking still ends below.
        if (AnalyticsManager* analytics = Manager::AnalyticsManager())
            analytics->LogEvent(AnalyticsStrings::PET_ACTIVITY, params, AnalyticsFlags::ALL);
    } else {
        engine::Log::Info("[MiniGameManager] End Tracking for " + activityName + " threshold not met.");
    }
    // The timer keeps its value, so TrackedSeconds still gives the last duration until the next
    // start.
    _trackingTime = false;
    _activityName.reset();
}
