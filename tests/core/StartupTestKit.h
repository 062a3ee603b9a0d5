#pragma once
// Scripted managers and a small engine fixture for the start-up tests.

#include <gtest/gtest.h>

#include <string>

#include "core/managers/Manager.h"
#include "core/managers/ManagerBase.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Signal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

// A manager whose phases take a set number of frames (-1: never end) and may fail.
class ScriptedManager : public ManagerBase {
public:
    int InitFrames = 0;
    bool FailInit = false;  // declares the failure when Initialize starts, then goes on waiting
    int ActivateFrames = 0;
    bool FailActivate = false;
    int ShutdownFrames = 0;
    int InitializeCalls = 0;
    int ActivateCalls = 0;
    ::InitState StateSeenByInitialize = ::InitState::Uninitialized;

    engine::Routine Initialize() override {
        ++InitializeCalls;
        StateSeenByInitialize = InitState();
        if (FailInit) HandleFail("Init broke.");
        co_await Frames(InitFrames);
    }
    engine::Routine Activiate() override {
        ++ActivateCalls;
        if (FailActivate) HandleFail("Activate broke.");
        co_await Frames(ActivateFrames);
    }
    engine::Routine Shutdown() override { co_await Frames(ShutdownFrames); }

private:
    static engine::Routine Frames(int count) {
        if (count < 0) co_await engine::WaitUntil([] { return false; });
        for (int i = 0; i < count; ++i) co_await engine::NextFrame();
    }
};

// Distinct classes, so that each registers on its own.
template <int N>
class TestMgr : public ScriptedManager {};

namespace startup_test {

// A fresh engine (with an empty bus and every switch off) and a log capture.
class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override { eng = std::make_unique<engine::Engine>(); }
    void TearDown() override { eng.reset(); }

    ManagerDirector* MakeDirector() {
        return engine::GameObject::Create("ManagerDirector")->AddComponent<ManagerDirector>();
    }

    template <class T>
    T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // Steps frames until the predicate holds; false when it did not within maxFrames.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            eng->Step();
        }
        return pred();
    }

    int64_t FrameOf(const std::string& text, int from = 0) const {
        int i = log.IndexOf(text, from);
        return i < 0 ? -1 : log.Lines()[static_cast<size_t>(i)].frame;
    }

    engine::LogCapture log;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace startup_test
