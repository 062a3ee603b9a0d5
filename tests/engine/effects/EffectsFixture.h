#pragma once
// A fresh engine per test (60 frames a second) and quick particle systems that only do what a
// test asks: no play on awake, no emission, shape off (start at the origin along +z).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"

namespace effectstest {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<engine::Engine>(); }
    void TearDown() override { engine.reset(); }

    engine::ParticleSystem* Quiet(const std::string& name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startSpeed = 0.0f;
        ps->emission().rateOverTime = 0.0f;
        ps->shape().enabled = false;
        return ps;
    }
    void Frames(int n) { engine->StepFrames(n); }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace effectstest
