/*
 * Keeps one running time and one set of counts for the current stretch of play. Update adds to the
 * time frame by frame, the Increase methods raise the counts, and StartSession replaces everything
 * with fresh values. Pause, loss of focus, quit and EndSession all go through EndStretch, which
 * decides whether LogSession sends the event.
 */
#include "content/analytics/SessionManager.h"

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/saves/Guid.h"
#include "core/managers/Manager.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"

engine::Routine SessionManager::Initialize() {
    // Only the presence of the key is tested, so the stored 0 is enough to mark later runs as not
    // the first.
    if (engine::PlayerPrefs::HasKey(FIRST_SESSION)) {
        StartSession(false);
    } else {
        engine::PlayerPrefs::SetInt(FIRST_SESSION, 0);
        engine::PlayerPrefs::Save();
        StartSession(true);
    }
    co_await engine::NextFrame();
}

void SessionManager::IncreasePetActivitiesCompleted() { ++_sessionData.PetActivitiesCompleted; }

void SessionManager::IncreaseHabitatActivitiesCompleted() { ++_sessionData.HabitatActivitiesCompleted; }

void SessionManager::IncreasePetUnlocks() { ++_sessionData.PetUnlocks; }

void SessionManager::StartSession(bool first) {
    _sessionTime = 0.0f;
    _sessionData = SessionData();
    _sessionData.SessionId = Guid::NewGuid();
    _sessionData.IsFirstSession = first;
}

void SessionManager::EndSession() { EndStretch(); }

void SessionManager::LogSession() {
    AnalyticsManager* analytics = Manager::AnalyticsManager();
    // Without an analytics manager the event is dropped, not queued; EndStretch still sets the
    // time back to 0.
    if (analytics == nullptr) return;
    AnalyticsParameters parameters;
    parameters.Set(AnalyticsStrings::SESSION_ID, _sessionData.SessionId);
    parameters.Set(AnalyticsStrings::IS_FIRST_SESSION, _sessionData.IsFirstSession ? "True" : "False");
    parameters.Set(AnalyticsStrings::SESSION_LENGTH, _sessionTime);
    parameters.Set(AnalyticsStrings::HABITAT_ACTIVITIES_COMPLETED, _sessionData.HabitatActivitiesCompleted);
    parameters.Set(AnalyticsStrings::PET_ACTIVIES_COMPLETED, _sessionData.PetActivitiesCompleted);
    parameters.Set(AnalyticsStrings::PET_UNLOCKS, _sessionData.PetUnlocks);
    analytics->LogEvent(AnalyticsStrings::SESSION, parameters, AnalyticsFlags::ALL);
}

void SessionManager::Update() { _sessionTime += engine::Time::deltaTime(); }

void SessionManager::EndStretch() {
    if (_sessionTime > MinSessionSeconds) LogSession();
    // Prevents a double report when loss of focus and pause come together: after 75 seconds the
    // first sends the event, the second finds a time near 0 and sends none. The counts stay until
    // StartSession.
    _sessionTime = 0.0f;
}

void SessionManager::OnApplicationPause(bool paused) {
    if (paused)
        EndStretch();
    else
        StartSession(false);
}

void SessionManager::OnApplicationFocus(bool focused) {
    if (focused)
        StartSession(false);
    else
        EndStretch();
}

void SessionManager::OnApplicationQuit() { EndStretch(); }
