#pragma once
// The dialog service: shows, hides and removes screens by their controller class on named
// canvases. Until the dialog framework exists it only logs the requests it gets; no screen is
// created and no callback is called.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/managers/ManagerBase.h"
#include "core/util/AsyncResult.h"
#include "places/dialogs/DialogSetUpData.h"

// Initialisation callback of a show request: Succeeded with the screen, or Failed with none.
template <class T>
using DialogResult = std::function<void(AsyncResult result, T* dialog)>;
// Reports that a screen has entered or exited, or that the request failed.
using DialogTransitionCallback = std::function<void(AsyncResult result)>;

class DialogManager : public ManagerBase {
public:
    static constexpr const char* kDefaultCanvasId = "DefaultCanvas";

    engine::Routine Initialize() override;

    template <class T>
    void Show(const std::string& canvas = kDefaultCanvasId, std::shared_ptr<DialogSetUpData> initialData = nullptr,
              DialogResult<T> onInit = nullptr, DialogTransitionCallback onEntered = nullptr) {
        (void)initialData;
        (void)onInit;
        (void)onEntered;
        LogRequest("Show", ScreenId<T>(), canvas.empty() ? std::string(kDefaultCanvasId) : canvas);
    }

    template <class T>
    void Hide(DialogTransitionCallback onExited = nullptr) {
        (void)onExited;
        LogRequest("Hide", ScreenId<T>(), {});
    }

    template <class T>
    void Remove(DialogTransitionCallback onExited = nullptr) {
        (void)onExited;
        LogRequest("Remove", ScreenId<T>(), {});
    }

    // A screen's id: its controller's class name (the type may be incomplete).
    template <class T>
    static std::string ScreenId() {
        std::string_view text = __PRETTY_FUNCTION__;
        const std::string_view key = "T = ";
        auto start = text.find(key);
        if (start == std::string_view::npos) return {};
        start += key.size();
        auto end = text.find_first_of(";]", start);
        return std::string(text.substr(start, end - start));
    }

private:
    static void LogRequest(const char* what, const std::string& id, const std::string& canvas);
};
