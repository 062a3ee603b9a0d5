// The app's run state belongs to the running engine: whatever one engine set, the next one
// starts from nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/analytics/AnalyticsServiceClient.h"
#include "content/saves/Data.h"
#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Signal.h"
#include "core/startup/StartupFailureInjection.h"
#include "core/tween/LumoTween.h"
#include "core/util/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace {

// Serves only as a target with a matching method; the signal is never sent.
struct RunStateListener {
    void OnUndo() {}
};

// One piece of state as a pair of actions: set runs in the first engine, isFresh in the second.
// New state that lives outside the objects of an engine needs a row of its own.
struct RunStateCase {
    const char* name;
    std::function<void()> set;       // changes the state in a running engine
    std::function<bool()> isFresh;   // the state of a new engine
};

TEST(RunStatePerEngineTest, ANewEngineStartsFromNothing) {
    RunStateListener listener;
    // The exact text of a table without listeners. A single leftover registration would add to it
    // and break the comparison.
    const std::string emptyTable = "-------------- SIGNAL LISTENERS -------------\n\n";
    const RunStateCase cases[] = {
        {"signal table", [&] { Signal::AddListener<SignalType::Undo>(&listener, &RunStateListener::OnUndo); },
         [&] { return Signal::RegisteredListeners() == emptyTable; }},
        {"tween running list",
         [] {
             // The tween component is created first, since the wait below runs on it.
             engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
             // No frame is stepped in the first engine, so this wait of ten seconds is certainly
             // still pending when the engine goes.
             LumoTween::Wait(10.0f, [] {}, "long");
         },
         [] {
             // The capture starts right before the print, so "EMPTY" can come only from this call.
             engine::LogCapture log;
             LumoTween::PrintSets();
             return log.Contains("EMPTY");
         }},
        {"editor start flag", [] { Manager::EditorAltStart = true; }, [] { return !Manager::EditorAltStart; }},
        {"directory counters",
         [] {
             Utils::DirectoriesToCopy = 4;
             ++Utils::DirectoriesCopied;
         },
         [] { return Utils::DirectoriesToCopy == 0 && Utils::DirectoriesCopied == 0; }},
        {"gesture log", [] { InputManager::SetGestureLogging(true); },
         [] { return !InputManager::GestureLogging(); }},
        {"failure injection", [] { StartupFailureInjection::SetFailingManager("DataManager"); },
         [] { return StartupFailureInjection::FailingManager().empty(); }},
        {"analytics collection", [] { AnalyticsServiceClient::SetAnalyticsCollectionEnabled(true); },
         [] { return !AnalyticsServiceClient::AnalyticsCollectionEnabled(); }},
        {"data root",
         [] {
             // Init runs under the first root. The second engine sets another root and does not
             // call Init again, so a path remembered from here would show up in the check.
             engine::Application::SetPersistentDataPath("/tmp/petapp_first_root");
             Data::Init();
         },
         [] {
             engine::Application::SetPersistentDataPath("/tmp/petapp_second_root");
             return Data::PDP_PATH() == "/tmp/petapp_second_root/";
         }},
        {"director", [] { engine::GameObject::Create("Main")->AddComponent<ManagerDirector>(); },
         [] { return ManagerDirector::Inst() == nullptr; }},
    };
    for (const RunStateCase& c : cases) {
        {
            // The inner scope ends the first engine before the second is built. Without it both
            // would exist at once and the test would no longer show what outlives an engine.
            engine::Engine first;
            c.set();
        }
        engine::Engine second;
        // Checked while the second engine is alive, because the checks read the state of the
        // running engine.
        EXPECT_TRUE(c.isFresh()) << c.name;
    }
}

}  // namespace
