#pragma once
// Shared helpers of the tween tests: a fresh engine with the tween engine component, frames of
// exactly 0.25 s, and actions that note what ran.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tween/LumoTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
protected:
    static constexpr int kFps = 4;  // every frame lasts exactly 0.25 s

    void SetUp() override {
        engine = std::make_unique<engine::Engine>();
        engine::Application::SetTargetFrameRate(kFps);
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
    }
    void TearDown() override { engine.reset(); }

    void Frames(int count = 1) { engine->StepFrames(count); }

    static engine::GameObject* Box(const std::string& name = "Box", const engine::Vector3& position = {}) {
        engine::GameObject* box = engine::GameObject::Create(name);
        box->transform()->SetPosition(position);
        return box;
    }

    // An action that notes `what` when it runs.
    TweenAction Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }

    // The running list as PrintSets logs it.
    static std::string RunningList() {
        engine::LogCapture capture;
        LumoTween::PrintSets();
        return capture.Lines().empty() ? std::string() : capture.Lines().back().text;
    }

    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> notes;
};

using Strings = std::vector<std::string>;

}  // namespace tweentest
