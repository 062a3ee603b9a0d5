/*
 * Serves the static calls from one State record that Services hands out, so no engine state is
 * kept in this code itself. Most setters only store a value for the matching getter. The data
 * folder also involves the disk: setting it, or reading it for the first time, creates the folder
 * and removes leftovers. The pause and focus setters store the new value and then notify their
 * listeners. Ending takes two separate calls: Quit latches a flag and an exit code to be polled,
 * while RequestQuit tells the quit listeners.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <utility>

#include "engine/core/ListenerList.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Files.h"

#ifndef PETAPP_DEFAULT_DATA_DIR
// Used when the build defines no folder of its own. Being relative, it resolves against the
// working directory of the process.
#define PETAPP_DEFAULT_DATA_DIR "data"
#endif
#ifndef PETAPP_ASSETS_DIR
#define PETAPP_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

// The application's state in the running engine: a new engine starts with a new one.
struct State : Service {
    std::string dataPath = PETAPP_DEFAULT_DATA_DIR;
    bool dataPathChecked = false;  // creation tried once per folder, so a failure logs once
    std::string assetsPath = PETAPP_ASSETS_DIR;
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
    int vibrateCount = 0;
    bool quitRequested = false;
    int exitCode = 0;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool paused = false;
    bool focused = true;
    bool editor = false;
    ListenerList<bool> pauseListeners;
    ListenerList<bool> focusListeners;
    ListenerList<> quitListeners;

    // Assigns field by field, so a new field needs its start value here as well as at its
    // declaration. Clearing dataPathChecked touches no disk; the next PersistentDataPath call
    // prepares the default folder.
    void Reset() {
        dataPath = PETAPP_DEFAULT_DATA_DIR;
        dataPathChecked = false;
        assetsPath = PETAPP_ASSETS_DIR;
        targetFrameRate = -1;
        openedUrls.clear();
        vibrateCount = 0;
        quitRequested = false;
        exitCode = 0;
        reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        paused = false;
        focused = true;
        editor = false;
        pauseListeners.Clear();
        focusListeners.Clear();
        quitListeners.Clear();
    }
};

State& S() { return Services::Get<State>(); }

}  // namespace

namespace {

// Makes the folder and clears what killed writes of earlier runs left in it.
void OpenDataFolder(const std::string& dir) {
    // The folder has to come first, since the scan returns at once for a missing one. Both results
    // are dropped: a folder that cannot be made is logged by Files, and its path stays in use.
    Files::CreateDirectory(dir);
    Files::RemoveLeftoverTemporaries(dir);
}

}  // namespace

// The reference points into the state, so a later SetPersistentDataPath or Reset changes the text
// seen through it.
const std::string& Application::PersistentDataPath() {
    auto& s = S();
    if (!s.dataPathChecked) {
        s.dataPathChecked = true;
        OpenDataFolder(s.dataPath);
    }
    return s.dataPath;
}

void Application::SetPersistentDataPath(const std::string& dir) {
    auto& s = S();
    s.dataPath = dir.empty() ? std::string(PETAPP_DEFAULT_DATA_DIR) : dir;
    // Set here so that the getter does not open the folder a second time; this setter does so on
    // every call, even for an unchanged path.
    s.dataPathChecked = true;
    OpenDataFolder(s.dataPath);
}

const std::string& Application::StreamingAssetsPath() { return S().assetsPath; }

void Application::SetStreamingAssetsPath(const std::string& dir) {
    S().assetsPath = dir.empty() ? std::string(PETAPP_ASSETS_DIR) : dir;
}

int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

const std::string& Application::Version() {
    static const std::string version = "2026.1.0";
    return version;
}

const std::string& Application::Platform() {
    static const std::string platform = "LinuxPlayer";
    return platform;
}

int Application::PlatformCode() { return 11; }

bool Application::IsMobile() { return false; }

bool Application::IsEditor() { return S().editor; }
void Application::SetEditor(bool editor) { S().editor = editor; }

void Application::OpenURL(const std::string& url) {
    Log::Info("[Application] OpenURL: " + url);
    S().openedUrls.push_back(url);
}

const std::vector<std::string>& Application::OpenedURLs() { return S().openedUrls; }

void Application::Vibrate() {
    Log::Info("[Application] Vibrate");
    ++S().vibrateCount;
}

int Application::VibrateCount() { return S().vibrateCount; }

// Only records. Quit(2) followed by Quit(0) leaves ExitCode at 2, because nothing here but Reset
// clears the flag.
void Application::Quit(int exitCode) {
    auto& s = S();
    if (s.quitRequested) return;
    s.quitRequested = true;
    s.exitCode = exitCode;
}

bool Application::IsQuitRequested() { return S().quitRequested; }
int Application::ExitCode() { return S().exitCode; }

NetworkReachability Application::InternetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { S().reachability = reachability; }

void Application::SetPaused(bool paused) {
    auto& s = S();
    if (s.paused == paused) return;
    // Stored before the delivery: a listener that asks IsPaused gets the new value, and one that
    // sets the same value again returns at the test above instead of starting another delivery.
    s.paused = paused;
    s.pauseListeners.Send(paused);
}

void Application::SetFocused(bool focused) {
    auto& s = S();
    // The state starts focused, so a first SetFocused(true) reaches no listener.
    if (s.focused == focused) return;
    s.focused = focused;
    s.focusListeners.Send(focused);
}

void Application::RequestQuit() { S().quitListeners.Send(); }

bool Application::IsPaused() { return S().paused; }
bool Application::IsFocused() { return S().focused; }

int Application::AddPauseListener(BoolListener listener) { return S().pauseListeners.Add(std::move(listener)); }
bool Application::RemovePauseListener(int id) { return S().pauseListeners.Remove(id); }
int Application::AddFocusListener(BoolListener listener) { return S().focusListeners.Add(std::move(listener)); }
bool Application::RemoveFocusListener(int id) { return S().focusListeners.Remove(id); }
int Application::AddQuitListener(Listener listener) { return S().quitListeners.Add(std::move(listener)); }
bool Application::RemoveQuitListener(int id) { return S().quitListeners.Remove(id); }

void Application::Reset() { S().Reset(); }

}  // namespace engine
