#pragma once
// Shared helpers of the animation tests: a fresh engine with animation logging on, a log of the
// "[Anim]" lines as "FRAME text", and a behaviour that records its calls.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Application.h"

namespace animtest {

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records "FRAME Enter Idle [Idle>Hop]": the call, its state, and the layer's current and next
// state (and whether the transition left from any state) at the time of the call.
class Recorder : public engine::StateMachineBehaviour {
public:
    explicit Recorder(std::string state = {}) : state(std::move(state)) {}
    std::string state;
    bool updates = false;  // record OnStateUpdate too
    bool moves = false;    // record OnStateMove and OnStateIK too

    void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        Record("Enter", a, info, layer);
    }
    void OnStateUpdate(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        if (updates) Record("Update", a, info, layer);
    }
    void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        Record("Exit", a, info, layer);
    }
    void OnStateMove(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        if (moves) Record("Move", a, info, layer);
    }
    void OnStateIK(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        if (moves) Record("IK", a, info, layer);
    }

private:
    void Record(const char* what, engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) {
        std::string next = a.GetNextAnimatorStateInfo(layer).name;
        if (a.GetAnimatorTransitionInfo(layer).anyState) next += " from any state";
        Calls().push_back(std::to_string(engine::Log::Frame()) + " " + what + " " + info.name + " [" +
                          a.GetCurrentAnimatorStateInfo(layer).name + (next.empty() ? "" : ">" + next) + "]");
    }
};

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        engine = std::make_unique<engine::Engine>();
        engine::Services::Get<engine::AnimationSystem>().logging = true;
    }
    void TearDown() override { engine.reset(); }

    // The "[Anim] OBJECT " lines as "FRAME text".
    std::vector<std::string> AnimLines(const std::string& object) const {
        std::vector<std::string> out;
        const std::string prefix = "[Anim] " + object + " ";
        for (const auto& line : log.Lines())
            if (line.text.rfind(prefix, 0) == 0)
                out.push_back(std::to_string(line.frame) + " " + line.text.substr(prefix.size()));
        return out;
    }

    // Runs frames 1..last; before frame f, the actions listed for f.
    void Run(int last, const std::multimap<int, std::function<void()>>& actions = {}) {
        for (int64_t f = engine::Log::Frame() + 1; f <= last; ++f) {
            auto range = actions.equal_range(static_cast<int>(f));
            for (auto it = range.first; it != range.second; ++it) it->second();
            engine->Step();
        }
    }

    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace animtest
