#pragma once
// Shared fixture of the shadow, motion and path tests: a fresh engine at 10 frames per second
// (frames of 0.1 s), the tween engine component and a fixed random seed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tween/LumoTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"

namespace motiontest {

class MotionTest : public ::testing::Test {
protected:
    static constexpr int kFps = 10;

    void SetUp() override {
        engine = std::make_unique<engine::Engine>();
        engine::Application::SetTargetFrameRate(kFps);
        engine::Random::SetSeed(7);
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
    }
    void TearDown() override { engine.reset(); }

    void Frames(int count = 1) { engine->StepFrames(count); }

    static engine::GameObject* Object(const std::string& name, const engine::Vector3& position = {},
                                      engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        return go;
    }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace motiontest
