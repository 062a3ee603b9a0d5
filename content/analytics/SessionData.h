#pragma once
// One play session, for the "Session" analytics event; never stored.

#include <cstdint>
#include <string>

class SessionData {
public:
    std::string SessionId;  // a new GUID per session
    bool IsFirstSession = false;
    int32_t PetActivitiesCompleted = 0;
    int32_t HabitatActivitiesCompleted = 0;
    int32_t PetUnlocks = 0;

    void SetData(const SessionData& other) { *this = other; }
};
