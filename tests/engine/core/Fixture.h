/*
 * Gives each core test a fresh Engine and an ordered record of what the engine called. Probe
 * components append to one shared list, and tests compare it, whole or filtered by CallsWith, with
 * the expected sequence. Optional hooks let a test act from inside a life-cycle call. CoreTest
 * clears the list before it creates the engine, so a test starts with an empty record.
 */
#pragma once
// Shared helpers of the engine core tests: a fresh Engine per test and a Probe component that
// records its life-cycle calls.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"

namespace coretest {

// The static local in an inline function is one list for the whole test program, shared by the
// test files that include this header.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// The recorded calls that contain `part`.
inline std::vector<std::string> CallsWith(const std::string& part) {
    std::vector<std::string> out;
    for (auto& c : Calls())
        if (c.find(part) != std::string::npos) out.push_back(c);
    return out;
}

// Records "<id>.<Method>" for every call; per-frame calls only when `perFrame` is set.
class Probe : public engine::Component {
public:
    explicit Probe(std::string id = "P", bool perFrame = true) : id(std::move(id)), perFrame(perFrame) {}

    std::string id;
    bool perFrame;
    // A set hook runs after its call is recorded, so whatever the hook triggers appears later in
    // the list.
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    int updates = 0;

protected:
    void Record(const char* method) { Calls().push_back(id + "." + method); }
    void Awake() override { Record("Awake"); if (onAwake) onAwake(); }
    void OnEnable() override { Record("OnEnable"); if (onEnable) onEnable(); }
    void Start() override { Record("Start"); if (onStart) onStart(); }
    void FixedUpdate() override { if (perFrame) Record("FixedUpdate"); }
    void Update() override {
        // Counted for quiet probes too, so tests can check updates without per-frame entries in
        // the list.
        ++updates;
        if (perFrame) Record("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (perFrame) Record("LateUpdate");
        if (onLateUpdate) onLateUpdate();
    }
    void OnDisable() override { Record("OnDisable"); if (onDisable) onDisable(); }
    void OnDestroy() override { Record("OnDestroy"); if (onDestroy) onDestroy(); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Record("Quit"); }
};

// A probe that records nothing per frame.
inline Probe* AddQuietProbe(engine::GameObject* go, const std::string& id) {
    return go->AddComponent<Probe>(id, false);
}

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        engine = std::make_unique<engine::Engine>();
    }
    // Probes still alive record OnDisable and OnDestroy here; the next SetUp clears those entries.
    void TearDown() override { engine.reset(); }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace coretest
