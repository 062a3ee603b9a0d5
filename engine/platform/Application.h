#pragma once
// The running application: its folders, frame-rate setting, version, quit request and the
// life-cycle events (pause, focus, quit) with their listener lists. The calls are static; the
// state belongs to the running engine (engine::Services), so a new engine starts from the
// defaults. Main thread only; Reset() restores the start state for tests.

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    using BoolListener = std::function<void(bool)>;
    using Listener = std::function<void()>;

    // Folder for everything the app writes between runs. Defaults to the build tree's data folder;
    // the runner sets it from --data. The folder is created when set (or first asked for), and
    // the temporary files that killed writes of earlier runs left in it are removed then.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(const std::string& dir);

    // The shipped read-only files.
    static const std::string& StreamingAssetsPath();
    static void SetStreamingAssetsPath(const std::string& dir);

    // -1 (the default) lets the platform choose.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    static const std::string& Version();   // the engine version text, e.g. "2026.1.0"
    static const std::string& Platform();  // "LinuxPlayer"
    // The engine's code of the platform the app is built for: 11, the phones this headless build
    // stands in for (capture settings are chosen by it; 8 is the other mobile platform).
    static int PlatformCode();
    static bool IsMobile();                // false
    // Running inside the engine's editor rather than on a device: off for the runner; tests switch
    // it on to see the app's editor-only paths.
    static bool IsEditor();
    static void SetEditor(bool editor);

    // Records the request and logs "[Application] OpenURL: " + url; nothing is opened.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();

    // Logs "[Application] Vibrate".
    static void Vibrate();
    static int VibrateCount();

    // Asks the application to end with the given status; the runner ends after the current frame.
    // The first request's code stands.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Life-cycle events, driven by the runner or tests. Pause and focus listeners are called only
    // when the state changes; the quit listeners on every RequestQuit (the runner calls it once
    // as the application ends). Listeners are called in the order added; one added during a
    // delivery takes part from the next one, one removed during a delivery is not called again.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static void RequestQuit();
    static bool IsPaused();   // default false
    static bool IsFocused();  // default true

    // Each returns an id for the matching Remove; Remove of an unknown id returns false.
    static int AddPauseListener(BoolListener listener);
    static bool RemovePauseListener(int id);
    static int AddFocusListener(BoolListener listener);
    static bool RemoveFocusListener(int id);
    static int AddQuitListener(Listener listener);
    static bool RemoveQuitListener(int id);

    // Back to the start state: default folders, frame rate, no quit request, no listeners, not in
    // the editor.
    static void Reset();
};

}  // namespace engine
