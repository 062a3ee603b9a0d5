#pragma once
// The first component of the core scene: sets the frame rate, plays the splash, starts the
// managers behind the loading bar, and when start-up is complete hands over to the title
// screen. Ending it (at the end of the run) ends the application.

#include <map>
#include <string>

#include "core/util/AsyncResult.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/core/Routine.h"
#include "hub/landing/IEntryPoint.h"
#include "pets/builder/PetItem.h"

namespace engine {
class Camera;
class RectTransform;
class VideoPlayer;
}  // namespace engine
class Landing_Ctrl;
class LandingPets;
class SeasonalContentController;

class EntryPoint : public IEntryPoint {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kSplashTimeOut = 6.0f;
    static constexpr float kStartDelay = 0.75f;
    static constexpr float kFillWidth = 1600.0f;
    static constexpr float kFillHeight = 60.0f;
    static constexpr float kFillSmoothing = 0.2f;

    // Scene references.
    engine::Ref<engine::GameObject> Splash;      // holds the splash video's picture
    engine::Ref<engine::GameObject> Loading;     // the loading bar
    engine::Ref<engine::RectTransform> LoadingFill;  // the bar's fill, sized by width and height
    engine::Ref<engine::Camera> Cam;             // the splash camera
    engine::Ref<engine::VideoPlayer> Vid;        // plays the splash video
    engine::Ref<engine::GameObject> Background;  // behind the loading bar and the title
    engine::Ref<LandingPets> Pets;               // the title-screen pets
    engine::Ref<SeasonalContentController> SeasonalContent;  // the title scene's seasonal decorations

    // The size of the loading bar's fill (width, height).
    engine::Vector2 LoadingFillSize() const;

    // The splash is over: the video ended, timed out, or was skipped. Later calls are ignored.
    void SplashComplete(engine::VideoPlayer* source);
    // Listener of GameStartUpComplete: shows the title screen.
    void HandleDialogs();
    // Initialisation callback of the title dialog.
    void OnDialogInit(AsyncResult result, Landing_Ctrl* dialog);
    // Called by the title dialog once it has left: clears the splash and title layer.
    void RemoveSplash() override;

    // Loads the terrier's template into _petItems and releases the load once it is done. Nothing
    // starts it; it is kept for testing the catalogue by hand.
    engine::Routine TestPet();
    const std::map<std::string, PetItem>& PetItems() const { return _petItems; }

    bool SplashIsComplete() const { return _vidComplete; }
    bool IsInitializing() const { return _initializing; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetLoadingFillSize(engine::Vector2 size);

    bool _vidComplete = false;
    float _vidTimer = 0.0f;
    bool _initializing = false;
    float _loadingtarget = 0.0f;
    engine::Vector2 _loadingFillSize;  // kept also without a fill object
    bool _listeningStartUp = false;
    int _vidListener = 0;
    std::map<std::string, PetItem> _petItems;
};
