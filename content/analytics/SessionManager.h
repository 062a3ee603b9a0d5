#pragma once
// The play-time tracker: times each stretch of uninterrupted use, counts the pet activities,
// habitat activities and pet unlocks in it, and sends one "Session" event when a stretch of
// more than 60 seconds ends (pause, loss of focus, quit). A resume or regained focus starts a
// new session.

#include "content/analytics/SessionData.h"
#include "core/managers/ManagerBase.h"

class SessionManager : public ManagerBase {
public:
    // Stored setting that marks that the app has run before.
    static constexpr const char* FIRST_SESSION = "First Session";
    // A session must last longer than this to be reported.
    static constexpr float MinSessionSeconds = 60.0f;

    // Stores "First Session" when it is absent (the first run) and starts the first session.
    engine::Routine Initialize() override;

    void IncreasePetActivitiesCompleted();
    void IncreaseHabitatActivitiesCompleted();
    void IncreasePetUnlocks();

    void StartSession(bool first);
    // Ends the session as a quit does.
    void EndSession();
    void LogSession();

    const SessionData& CurrentSession() const { return _sessionData; }
    float SessionTime() const { return _sessionTime; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    // Reports the stretch when it was long enough; the time starts again from 0.
    void EndStretch();

    SessionData _sessionData;
    float _sessionTime = 0.0f;
};
