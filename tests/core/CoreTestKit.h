#pragma once
// The app test kit of the core layer, and the base of the kits above it: a fresh engine with the
// tween engine and the managers of the core layer's "Main", built and grouped as the start-up
// builds them (core/startup/MainScene.cpp: the object "ManagerDirector", the managers under
// "Managers" in start-up order with the start-up's settings, the groups of MainSequence, a
// left-out manager taken out of its group). Each layer's kit adds its own managers in AddManagers.
//
// Before SetUp (in the fixture's constructor) a test may build only some managers (Only), leave
// some out (LeaveOut) or build its own in one's place (Replace). Nothing is reset around the
// engine: a new engine is fresh state, and the kit's engine lives from SetUp to TearDown.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/input/InputManager.h"
#include "core/input/KeystrokeManager.h"
#include "core/managers/MainSequence.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerBase.h"
#include "core/managers/ManagerDirector.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

class CoreTestKit : public ::testing::Test {
protected:
    // Makes the manager under the parent ("Managers"); the object is named by the kit.
    using ManagerBuilder = std::function<ManagerBase*(engine::GameObject* object)>;

    // Options, set before SetUp.
    // Builds only the managers of these names (the others are left out).
    void Only(std::vector<std::string> names) { only_ = std::set<std::string>(names.begin(), names.end()); }
    // Adds a manager to those of Only (with no Only, every manager is built already).
    void Include(const std::string& name) {
        if (only_) only_->insert(name);
        leftOut_.erase(name);
    }
    void LeaveOut(const std::string& name) { leftOut_.insert(name); }
    // Builds the manager of that name with `builder` instead of the start-up's set-up.
    void Replace(const std::string& name, ManagerBuilder builder) { replaced_[name] = std::move(builder); }
    // Screen size and target frame rate, set right after the engine is made (0: the defaults).
    void ScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void FrameRate(int rate) { frameRate_ = rate; }

    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        if (width_ > 0) engine::Screen::SetResolution(width_, height_);
        if (frameRate_ > 0) engine::Application::SetTargetFrameRate(frameRate_);
        BeforeManagers();
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
        director_ = engine::GameObject::Create("ManagerDirector")->AddComponent<ManagerDirector>();
        managersRoot_ = engine::GameObject::Create("Managers")->transform();
        rows_.clear();
        AddManagers();
        for (const Row& row : rows_) {
            if (!Builds(row.Name)) continue;
            engine::GameObject* object = engine::GameObject::Create(row.Name, managersRoot_);
            auto replaced = replaced_.find(row.Name);
            ManagerBase* manager = replaced != replaced_.end() ? replaced->second(object) : row.Build(object);
            if (manager != nullptr) built_[row.Name] = manager;
        }
        director_->InitializationSequence = Sequence(MainSequence::InitializationGroups());
        director_->ActivationSequence = Sequence(MainSequence::ActivationGroups());
        director_->RegisterManagers();
    }

    void TearDown() override { engine_.reset(); }

    // The layer's managers, in start-up order; a layer's kit calls its parent's first.
    virtual void AddManagers() {
        Manager::Wire<InputManager>();
        Manager::Wire<KeystrokeManager>();
        Add<InputManager>("InputManager", [](InputManager* input) { MainSequence::SetUpInput(input); });
        Add<KeystrokeManager>("KeystrokeManager");
    }
    // Runs after the engine is made and before any object is (data folders, for example).
    virtual void BeforeManagers() {}

    // A manager row: built on an object named `name` under "Managers", then set up.
    template <class T>
    void Add(const std::string& name, std::function<void(T*)> setUp = {}) {
        rows_.push_back({name, [setUp](engine::GameObject* object) -> ManagerBase* {
                             T* manager = object->AddComponent<T>();
                             if (setUp) setUp(manager);
                             return manager;
                         }});
    }

    // The built manager of that name as T, or nullptr (left out, or not a T).
    template <class T>
    T* Get(const std::string& name) const {
        auto it = built_.find(name);
        return it == built_.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

    // Runs the director's initialisation sequence, group by group as at start-up; false when it
    // did not end within maxFrames or did not succeed.
    bool InitializeAll(int maxFrames = 600) {
        // Shared: a sequence still running after the wait reports to it later.
        auto result = std::make_shared<std::optional<InitResult>>();
        director_->StartRoutine(
            director_->InitializeManagers([result](InitResult r, const std::string&) { *result = r; }));
        for (int i = 0; i < maxFrames && !result->has_value(); ++i) engine_->Step();
        return *result == InitResult::Success;
    }

    // Runs a routine on its owner until it ends; false when it has not ended in maxFrames.
    bool Run(engine::Component* owner, engine::Routine routine, int maxFrames = 60) {
        engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
        for (int i = 0; i < maxFrames && !handle.IsDone(); ++i) engine_->Step();
        return handle.IsDone();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step();
    }
    void StepSeconds(float seconds) { engine_->StepSeconds(seconds); }

    std::unique_ptr<engine::Engine> engine_;
    ManagerDirector* director_ = nullptr;
    engine::Transform* managersRoot_ = nullptr;

private:
    struct Row {
        std::string Name;
        ManagerBuilder Build;
    };

    bool Builds(const std::string& name) const {
        if (leftOut_.count(name) != 0) return false;
        return !only_ || only_->count(name) != 0;
    }

    // The groups over the built managers; a group left empty is dropped.
    ManagerInitSequence Sequence(const std::vector<MainSequence::Group>& rows) const {
        ManagerInitSequence sequence;
        for (const MainSequence::Group& row : rows) {
            ManagerInitGroup group;
            group.GroupName = row.Name;
            for (const char* name : row.Managers) {
                auto it = built_.find(name);
                if (it != built_.end()) group.Managers.emplace_back(it->second);
            }
            if (!group.Managers.empty()) sequence.Groups.push_back(std::move(group));
        }
        return sequence;
    }

    std::vector<Row> rows_;
    std::map<std::string, ManagerBase*> built_;
    std::optional<std::set<std::string>> only_;
    std::set<std::string> leftOut_;
    std::map<std::string, ManagerBuilder> replaced_;
    int width_ = 0;
    int height_ = 0;
    int frameRate_ = 0;
};
