#pragma once
// What a place does until its own behaviour is built: as it initialises it reads its destination
// data (Prepare) and takes a frame; it answers Enter and Exit at once, after writing what it hands
// on (OnEnter, OnExit).

#include "engine/core/Routine.h"
#include "places/framework/LocationController.h"

class LocationStandIn : public LocationController {
public:
    engine::Routine Initialize() override {
        engine::Routine prepare = Prepare();
        co_await prepare;
        co_await engine::NextFrame();
    }
    void Enter() override {
        OnEnter();
        Entered(true);
    }
    void Exit(bool) override {
        OnExit();
        Exited(true);
    }

protected:
    virtual engine::Routine Prepare() { co_return; }
    virtual void OnEnter() {}
    virtual void OnExit() {}

    // A destination text or flag of the handed-over set; `value` keeps its default when absent.
    void ReadDestination(const char* key, std::string& value) { LocationStateInfo().GetString(DEST, key, value); }
    void ReadDestination(const char* key, bool& value) { LocationStateInfo().GetBool(DEST, key, value); }
};
