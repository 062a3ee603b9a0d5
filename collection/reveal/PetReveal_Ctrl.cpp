/*
 * Builds and runs the dialog that reveals new pets. SetData takes the id, Initialize builds its
 * pet hidden, and Enter branches on the unlock method: texts at once, scan instructions, or a box
 * that slides up. _revealState decides what a tap does, and the tweens' end actions move it on. A
 * scan comes back through ScanComplete, which replaces the ids, builds the pets still lacking and
 * reveals one pet or a bundle. The pets hang under PetBox, so scaling the box scales them too.
 * Exit hides the texts, then ExitRouting restores the light, saves and chooses where to go.
 */
#include "collection/reveal/PetReveal_Ctrl.h"

#include <algorithm>

#include "collection/reveal/PetRevealSetUp.h"
#include "collection/reveal/RevealDotModule.h"
#include "collection/scan/ScanSetupData.h"
#include "collection/scan/Scan_Ctrl.h"
#include "collection/shelf/PetInventoryLocation.h"
#include "content/audio/SoundManager.h"
#include "content/localization/LocalizationManager.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/Easing.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "pets/builder/PetBuilder.h"
#include "pets/habitat/HabitatLocation.h"
#include "pets/live/PetController.h"
#include "pets/scroll/ScrollScene.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"
#include "places/navigation/Navigation_Ctrl.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

// The title screen; only its screen id is needed here.
class Landing_Ctrl;

namespace {

// Gives an empty text when there is no localization manager, so callers need no check of their
// own.
std::string Translate(const std::string& key) {
    LocalizationManager* texts = Manager::LocalizationManager();
    return texts != nullptr ? texts->GetTranslation(key) : std::string();
}

void PlaySound(SoundId id) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(id);
}

// Both anchors sit on the parent's centre, so the size delta is the rect's full size and the
// position an offset from that centre, whatever the parent's size. A parent of size zero, such as
// "MainContainer", therefore works as a plain point to hang things on.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 size,
                            engine::Vector2 position = engine::Vector2(0.0f, 0.0f)) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Raycasts are off unless asked for, so a picture lying over a button does not swallow its taps.
// "ClickToOpen" and "TouchBlocker" ask for them: both are invisible, with alpha 0, but must be
// hit.
engine::Image* Fill(engine::RectTransform* rect, const engine::Color& color, bool raycast = false) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 position,
                    int fontSize) {
    auto* text = Rect(name, parent, size, position)->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// Back to front: the flat cover, the dot grid, the instructions with their back button, the box
// with its picture and the pets, the burst's place, the texts, the tap area "ClickToOpen", the
// camera button "CamButton" and the touch blocker.
void BuildReveal(PetReveal_Ctrl& reveal) {
    // The button callbacks capture this weak handle and test it, so a tap that comes after the
    // dialog is destroyed does nothing.
    engine::Ref<PetReveal_Ctrl> self(&reveal);
    engine::Transform* root = reveal.transform();
    engine::RectTransform* cover = Rect("FlatBackground", root, engine::Vector2(4000.0f, 3000.0f));
    reveal.FlatBackground = Fill(cover, engine::Color(0.36f, 0.2f, 0.55f, 1.0f));
    reveal.BackgroundContainer = Rect("BackgroundContainer", root, engine::Vector2(0.0f, 0.0f));

    // The panel holds the instruction text where it comes to rest (its box centred 250 up) under
    // the back button; dark so that the white text reads on it.
    engine::RectTransform* instructions = Rect("InstructionContainer", root, engine::Vector2(1200.0f, 720.0f),
                                               engine::Vector2(0.0f, 300.0f));
    Fill(instructions, engine::Color(0.2f, 0.11f, 0.36f, 0.95f));
    StandardButton* back = StandardButtonTemplate::Build("BackButton", instructions, StandardColor::Red,
                                                         ButtonIcon::Back, engine::Vector2(160.0f, 160.0f));
    engine::RectTransform::Of(back->transform())->SetAnchoredPosition(engine::Vector2(-510.0f, 270.0f));
    back->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->GoBackFromInstructions();
    });
    reveal.InstructionContainer = instructions;

    engine::RectTransform* box = Rect("PetBox", root, engine::Vector2(600.0f, 600.0f));
    engine::RectTransform* boxImage = Rect("BoxImage", box, engine::Vector2(500.0f, 500.0f));
    Fill(boxImage, engine::Color(0.95f, 0.55f, 0.2f, 1.0f));
    reveal.PetBox = box;
    reveal.BoxImage = boxImage->gameObject();

    reveal.BurstContainer = Rect("BurstContainer", root, engine::Vector2(0.0f, 0.0f));
    reveal.Burst = engine::ObjectTemplate::Create("RevealBurst", [](engine::Transform* parent) {
        engine::RectTransform* burst = Rect("Burst", parent, engine::Vector2(900.0f, 900.0f));
        Fill(burst, engine::Color(1.0f, 0.9f, 0.5f, 0.6f));
        return burst->gameObject();
    });

    engine::RectTransform* texts = Rect("RevealText", root, engine::Vector2(0.0f, 0.0f));
    auto* module = texts->gameObject()->AddComponent<RevealTextModule>();
    engine::RectTransform* main = Rect("MainContainer", texts, engine::Vector2(0.0f, 0.0f));
    module->MainContainer = main->gameObject();
    module->TopContainer = Rect("TopContainer", main, engine::Vector2(1400.0f, 200.0f));
    module->Toptext = Label("TopText", module->TopContainer.Get(), engine::Vector2(1400.0f, 200.0f),
                            engine::Vector2(0.0f, 0.0f), 110);
    module->BottomContainer = Rect("BottomContainer", main, engine::Vector2(1400.0f, 240.0f));
    module->BottomText = Label("BottomText", module->BottomContainer.Get(), engine::Vector2(1400.0f, 200.0f),
                               engine::Vector2(0.0f, 0.0f), 160);
    engine::RectTransform* paws = Rect("BookendPaws", module->BottomContainer.Get(), engine::Vector2(600.0f, 100.0f),
                                       engine::Vector2(0.0f, -130.0f));
    module->BookendPaws = paws->gameObject();
    // Count, word and total stand side by side at x -150, 0 and 150. The word between is filled in
    // by Initialize, which has the translation.
    module->Count = Label("Count", paws, engine::Vector2(120.0f, 100.0f), engine::Vector2(-150.0f, 0.0f), 80);
    reveal.OfText = Label("OfText", paws, engine::Vector2(200.0f, 100.0f), engine::Vector2(0.0f, 0.0f), 60);
    module->Total = Label("Total", paws, engine::Vector2(120.0f, 100.0f), engine::Vector2(150.0f, 0.0f), 80);
    engine::RectTransform* paw = Rect("CenterPaw", module->BottomContainer.Get(), engine::Vector2(100.0f, 100.0f),
                                      engine::Vector2(0.0f, -130.0f));
    Fill(paw, engine::Color(0.95f, 0.5f, 0.75f, 1.0f));
    module->CenterPaw = paw->gameObject();
    reveal.RevealText = module;

    engine::RectTransform* tap = Rect("ClickToOpen", root, engine::Vector2(900.0f, 900.0f));
    Fill(tap, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    tap->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([self] {
        if (self) self->HandleClickToOpen();
    });

    // Stands on the bottom edge when shown (0, 0) and wholly below it at (0, -250).
    StandardButton* cam = StandardButtonTemplate::Build("CamButton", root, StandardColor::Green, ButtonIcon::Custom,
                                                        engine::Vector2(240.0f, 240.0f));
    engine::RectTransform::Of(cam->transform())->SetAnchorMin(engine::Vector2(0.5f, 0.0f));
    engine::RectTransform::Of(cam->transform())->SetAnchorMax(engine::Vector2(0.5f, 0.0f));
    engine::RectTransform::Of(cam->transform())->SetPivot(engine::Vector2(0.5f, 0.0f));
    cam->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->GoToCamera();
    });
    reveal.CamButton = cam;

    // Created last, so it lies over everything else and takes the taps when active. It stays off
    // until GoToCamera raises it.
    engine::RectTransform* blocker = Rect("TouchBlocker", root, engine::Vector2(4000.0f, 3000.0f));
    Fill(blocker, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    blocker->gameObject()->SetActive(false);
    reveal.TouchBlocker = blocker->gameObject();
}

// The bool only gives the call a place to run during static initialization; it ties the screen to
// BuildReveal, which fills the dialog's fields.
const bool kRegistered = DialogScreenTable::Add<PetReveal_Ctrl>(100, {RevealDotModule::Template()}, &BuildReveal);

// Divides the longer side by the shorter, so that turning the device does not change the class.
// For example 2048 x 1536 gives 1.33 and Tablet, 1920 x 1080 gives 1.78 and Phone, 2340 x 1080
// gives 2.17 and Wide. A height of zero counts as ratio 1, hence Tablet.
AspectType ScreenAspect() {
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    const float ratio = h > 0 ? static_cast<float>(std::max(w, h)) / static_cast<float>(std::min(w, h)) : 1.0f;
    if (ratio < 1.4f) return AspectType::Tablet;
    if (ratio < 1.9f) return AspectType::Phone;
    return AspectType::Wide;
}

void MoveRect(engine::RectTransform* rect, float dy) {
    if (rect != nullptr) rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2(0.0f, dy));
}

}  // namespace

// Height and size of a pet inside the box: the longer the screen, the smaller the pet and the
// higher it stands, from 500 at y -480 on a tablet to 375 at y -400 on a wide screen.
void PetReveal_Ctrl::PetPlacement(AspectType aspect, float& y, float& scale) {
    switch (aspect) {
        case AspectType::Tablet: y = -480.0f, scale = 500.0f; return;
        case AspectType::Phone: y = -440.0f, scale = 450.0f; return;
        case AspectType::Wide: y = -400.0f, scale = 375.0f; return;
    }
    // Reached by a value that has no case above. It repeats the tablet's numbers, so both outputs
    // are set on every path.
    y = -480.0f, scale = 500.0f;
}

// Data of another type, or none, changes nothing. With no id in the data _petIds stays as it is;
// if that is empty, Initialize builds no pet and the ids come later, from ScanComplete.
void PetReveal_Ctrl::SetData(std::shared_ptr<DialogSetUpData> data) {
    auto* setup = dynamic_cast<PetRevealSetUp*>(data.get());
    if (setup == nullptr) return;
    _method = setup->UnlockType;
    ShowCloseOnScan = setup->ShowCloseOnScan;
    if (!setup->PetIds.empty()) _petIds = {RevealResult(setup->PetIds.front(), setup->TierType)};
}

// Must run before Enter: it pushes the camera button and the box down by fixed amounts, and the
// slides that show them later are relative moves of the same amounts.
engine::Routine PetReveal_Ctrl::Initialize() {
    if (OfText) OfText->SetText(Translate("General_PetRevealDialog_Of"));
    // Read before OverrideLight can change them, because RestoreLight puts exactly these values
    // back. The light's angle is kept only when the place has a light, which _hasLight records.
    _originSky = engine::RenderSettings::ambientSkyColor();
    _originEquator = engine::RenderSettings::ambientEquatorColor();
    _originFloor = engine::RenderSettings::ambientGroundColor();
    const LocationManager* locations = Manager::LocationManager();
    LocationController* place = locations != nullptr ? locations->CurrentLocation() : nullptr;
    if (place != nullptr && place->Light() != nullptr) {
        _hasLight = true;
        _originLightAngle = place->Light()->transform()->localEulerAngles();
    }
    if (InstructionContainer) InstructionContainer->gameObject()->SetActive(false);
    if (RevealText) RevealText->Init();
    _revealState = State::Entering;
    if (CamButton)
        if (engine::RectTransform* cam = engine::RectTransform::Of(CamButton->transform()))
            cam->SetAnchoredPosition(engine::Vector2(0.0f, -kCamButtonSlide));
    MoveRect(PetBox.Get(), -kBoxDrop);
    if (FlatBackground) {
        // The cover's own colour is remembered for ChangeBackground, then the cover is made fully
        // transparent. Reading the colour after this step would lose its alpha.
        _coverBkgColor = FlatBackground->color();
        engine::Color clear = _coverBkgColor;
        clear.a = 0.0f;
        FlatBackground->SetColor(clear);
    }
    if (!_petIds.empty()) {
        co_await BuildPets(true);
        // BuildPets has already reported the failure, so the background is not loaded for a dialog
        // that will not open.
        if (_buildFailed) co_return;
    }
    LoadBackground();
    co_await engine::NextFrame();
}

// DotGrid does the work behind these four calls; they only hand it the container, the cover and
// the remembered colour. Initialize loads the grid, and Enter later starts its reveal.
void PetReveal_Ctrl::LoadBackground() { DotGrid.Load(*this, BackgroundContainer.Get()); }
void PetReveal_Ctrl::StartbackgroundReveal() { DotGrid.StartReveal(); }
void PetReveal_Ctrl::ChangeBackground(bool hideFirst) { DotGrid.Change(hideFirst, FlatBackground.Get(), _coverBkgColor); }
void PetReveal_Ctrl::HideBackground(float d) { DotGrid.Hide(d, FlatBackground.Get()); }

// Null for an unknown id, and also for an id whose pet is still being built or has been destroyed,
// since the map then holds an empty handle.
PetController* PetReveal_Ctrl::PetOf(const std::string& id) const {
    auto it = _pets.find(id);
    return it != _pets.end() ? it->second.Get() : nullptr;
}

// Builds a pet for each id that _pets lacks, so a second call after a scan does not build the same
// pet twice, and a repeated id shares one pet. The index moves on only when an entry stays; a
// failed entry is erased in place. With ids A, B, C and a broken B, B goes at index 1, C slides
// into index 1, and A and C remain. With failInitialization the first failure ends the whole run
// instead.
engine::Routine PetReveal_Ctrl::BuildPets(bool failInitialization) {
    PetBuilder* builder = Manager::PetBuilder();
    float y = 0.0f, scale = 1.0f;
    PetPlacement(ScreenAspect(), y, scale);
    for (size_t i = 0; i < _petIds.size();) {
        // A copy, because the vector may be replaced while the await below has this coroutine
        // suspended.
        const std::string id = _petIds[i]._id;
        if (_pets.count(id) != 0) {
            ++i;
            continue;
        }
        // The empty handle claims the id before the await, so that another run in the meantime
        // skips it. A failure below takes the claim back, which lets a later call try again.
        _pets[id] = engine::Ref<PetController>();
        // Captured by reference below, which works because they live in the coroutine's frame
        // across the await. Without a builder they keep these values and the pet counts as failed.
        PetController* arrived = nullptr;
        bool answered = false;
        if (builder != nullptr)
            co_await builder->InstantiatePet(id, PetBox ? PetBox->transform() : transform(), engine::Vector3(0, 0, 0),
                                             [&arrived, &answered](PetController* pet) {
                                                 arrived = pet;
                                                 answered = true;
                                             });
        if (!answered || arrived == nullptr)
            engine::Log::Error("Something went wrong Instantiating the pet: " + id);
        // A pet without its animation controller or body skin is treated like one that never came.
        // What did arrive goes back through the builder, so that no half-made pet stays under the
        // box.
        if (arrived == nullptr || !arrived->AnimationController || !arrived->BodySkin) {
            const std::string reason = "Pet: " + id + " is not propperly set up.";
            if (arrived != nullptr && builder != nullptr) builder->DestroyPet(arrived);
            _pets.erase(id);
            if (failInitialization) {
                _buildFailed = true;
                InitializationFailed(reason);
                co_return;
            }
            engine::Log::Error(reason);
            _petIds.erase(_petIds.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Transform* t = arrived->transform();
        t->SetLocalEulerAngles(engine::Vector3(0.0f, 195.0f, 0.0f));
        t->SetLocalPosition(engine::Vector3(5.0f, y, -330.0f));
        t->SetLocalScale(engine::Vector3(scale, scale, scale));
        // Inactive children are included, so a mesh that is switched on later is already on the UI
        // layer. The accessories are moved by their own call.
        for (engine::SkinnedMeshRenderer* mesh :
             arrived->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            mesh->gameObject()->SetLayer(kUiLayer);
        arrived->Accessories.SetAllLayers(kUiLayer);
        arrived->EnablePetCollider(false);
        // Hidden until ShowPet activates it. All pets of a bundle stand on the same spot, so
        // otherwise they would show through one another.
        arrived->gameObject()->SetActive(false);
        _pets[id] = arrived;
        ++i;
    }
}

// Restarts the background drift and clears the click guard, then reports Entered at a time that
// depends on the method: at once for Manual, after the instructions have opened for Scan, and
// after the box has arrived for the others. Only the box route changes the light.
void PetReveal_Ctrl::Enter() {
    StartbackgroundReveal();
    _timer = 0.0f;
    _hasCliked = false;
    engine::Ref<PetReveal_Ctrl> self(this);
    switch (_method) {
        case UnlockMethod::Manual:
            Entered();
            if (RevealText && RevealText->MainContainer) RevealText->MainContainer->SetActive(true);
            break;
        case UnlockMethod::Scan:
            ShowScanInstructions();
            break;
        default:
            ShowMysteryBox([self] {
                if (!self) return;
                self->Entered();
                self->OverrideLight();
            });
            break;
    }
}

// Lets the background grow from 1 to 1.5 and turn from 0 to 25 degrees over kDriftTime, once per
// Enter. Halfway, at t = 0.5, the ease-out has done 0.75 of its way and the scale is 1.375, while
// the ease-in-out is at 0.5 and the angle 12.5. The timer is clamped to the end, so the last step
// lands on the final pose and later frames return early.
void PetReveal_Ctrl::Update() {
    if (!IsActive() || _timer >= kDriftTime) return;
    _timer = std::min(_timer + engine::Time::deltaTime(), kDriftTime);
    if (!BackgroundContainer) return;
    const float t = _timer / kDriftTime;
    const float s = Easing::EaseOutQuad(1.0f, 1.5f, t);
    BackgroundContainer->SetLocalScale(engine::Vector3(s, s, 1.0f));
    BackgroundContainer->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, Easing::EaseInOutQuad(0.0f, 25.0f, t)));
}

// Entered is reported when the panel has finished opening, or at once when there is no panel, so
// the dialog does not wait for a tween that never runs.
void PetReveal_Ctrl::ShowScanInstructions() {
    engine::Ref<PetReveal_Ctrl> self(this);
    auto entered = [self] {
        if (self) self->Entered();
    };
    if (InstructionContainer) {
        InstructionContainer->gameObject()->SetActive(true);
        InstructionContainer->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        LumoTween::ScaleTo(InstructionContainer->gameObject(), 1.0f, 0.5f, EaseType::EaseOutBack, entered, 0.5f, "Open");
    } else {
        entered();
    }
    if (CamButton)
        LumoTween::UIMoveBy(engine::RectTransform::Of(CamButton->transform()),
                            engine::Vector3(0.0f, kCamButtonSlide, 0.0f), 0.35f, EaseType::EaseOutQuart, {}, 1.0f);
    if (RevealText) RevealText->ShowInstructions();
}

void PetReveal_Ctrl::GoToCamera() {
    if (_revealState == State::Scan) return;
    // Set before the scanner is asked for, so that a second tap while it loads is stopped by the
    // check above.
    _revealState = State::Scan;
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) return;
    auto setup = std::make_shared<ScanSetupData>();
    setup->ShowCloseButton = ShowCloseOnScan;
    engine::Ref<PetReveal_Ctrl> self(this);
    // Runs when the scanner has answered. Only then are the instructions, the grid and the camera
    // button taken away, so the old screen stays up while the scanner loads.
    dialogs->Show<Scan_Ctrl>(DialogManager::kDefaultCanvasId, setup, [self](AsyncResult result, Scan_Ctrl*) {
        if (!self || result != AsyncResult::Succeeded) return;
        auto unblock = [self] {
            if (self && self->TouchBlocker) self->TouchBlocker->SetActive(false);
        };
        if (self->InstructionContainer)
            LumoTween::ScaleTo(self->InstructionContainer->gameObject(), 0.0f, 0.5f, EaseType::EaseInBack, unblock,
                               0.0f, "Open");
        else {
            LumoTween::KillTweensWithTag("Open");
            unblock();
        }
        self->HideBackground(0.35f);
        if (self->CamButton)
            LumoTween::UIMoveBy(engine::RectTransform::Of(self->CamButton->transform()),
                                engine::Vector3(0.0f, -kCamButtonSlide, 0.0f), 0.25f, EaseType::EaseOutQuad);
        if (self->RevealText) self->RevealText->HideInstructions();
        const LocationManager* locations = Manager::LocationManager();
        if (auto* shelf = locations != nullptr ? locations->GetCurrentLocation<PetInventoryLocation>() : nullptr)
            shelf->SetBackOverrideToMyPets();
    });
    // Takes the taps while the scanner loads and the panel shrinks; unblock lowers it again at the
    // end of that tween.
    if (TouchBlocker) TouchBlocker->SetActive(true);
    Signal::Send<SignalType::ScanDialogOpened>();
}

void PetReveal_Ctrl::GoBackFromInstructions() {
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<PetReveal_Ctrl>();
}

// Slides the box up by the amount Initialize pushed it down, so it must still be at its lowered
// place. The state becomes Box only after the slide and endAction, hence a tap cannot open a box
// that is still moving. endAction may be empty. With no box at all the end runs at once and the
// reveal goes on.
void PetReveal_Ctrl::ShowMysteryBox(std::function<void()> endAction) {
    if (RevealText) RevealText->ShowMystery();
    engine::Ref<PetReveal_Ctrl> self(this);
    auto end = [self, endAction = std::move(endAction)] {
        if (!self) return;
        if (endAction) endAction();
        self->_revealState = State::Box;
    };
    if (!PetBox) {
        end();
        return;
    }
    LumoTween::UIMoveBy(PetBox.Get(), engine::Vector3(0.0f, kBoxDrop, 0.0f), 0.6f, EaseType::EaseOutQuint, end, 0.7f);
}

// The results come by value because the coroutine outlives the call. They replace the ids given at
// set-up, while pets already built stay in _pets and are used again.
engine::Routine PetReveal_Ctrl::ScanComplete(std::vector<RevealResult> results, UnlockMethod method,
                                             bool mysteryReveal) {
    _revealState = State::Transition;
    _petIds = std::move(results);
    _method = method;
    _mysteryReveal = mysteryReveal;
    // The dialog is already up, so a pet that fails is dropped from _petIds instead of failing the
    // initialization. The list can therefore be shorter afterwards, or empty, and its size is read
    // only after this.
    co_await BuildPets(false);
    if (_petIds.empty()) {
        CloseWithoutPets();
        co_return;
    }
    ChangeBackground(false);
    // Gives the background change time to run before the box or the pet appears on it.
    co_await engine::WaitSeconds(0.75f);
    // A bundle is shown without the box, whatever _mysteryReveal says. Zero pets cannot get here.
    if (_petIds.size() == 1) {
        if (_mysteryReveal)
            ShowMysteryBox({});
        else
            RevealSingleScanPet();
    } else {
        RevealBundle();
    }
    // The scanner is kept until the reveal is under way, then removed, and only when the pets came
    // from a scan.
    co_await engine::WaitSeconds(2.0f);
    if (_method == UnlockMethod::Scan)
        if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<Scan_Ctrl>();
}

// Reached with _petIds empty, so ExitRouting takes nothing as revealed and saves no unlock.
void PetReveal_Ctrl::CloseWithoutPets() {
    engine::Log::Warning("[PetReveal] None of the scanned pets could be built; the reveal closes.");
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) return;
    dialogs->Remove<Scan_Ctrl>();
    dialogs->Remove<PetReveal_Ctrl>();
}

// Keeps at most one burst alive: the old copy is destroyed before a new one is made. The handle is
// cleared first, so it stays empty when there is no template or no copy comes of it.
void PetReveal_Ctrl::ShowBurst() {
    if (_currentBurst) engine::Object::Destroy(_currentBurst.Get());
    _currentBurst = nullptr;
    if (!Burst) return;
    engine::GameObject* copy = Burst->Instantiate(BurstContainer ? BurstContainer->transform() : transform());
    if (copy == nullptr) return;
    copy->SetActive(true);
    _currentBurst = copy;
}

// Null is accepted, so that callers can pass on what PetOf gives without a check.
void PetReveal_Ctrl::ShowPet(PetController* pet) {
    if (pet == nullptr) return;
    pet->gameObject()->SetActive(true);
    if (pet->AnimationController) pet->AnimationController->GoToState(AnimType::Reveal, 0.9f);
    pet->SetUpgradeEffect(TierEffectQuality::VeryHigh);
}

// Used straight after a scan and by OpenBox at the moment the box is shrunk to nothing. After a
// scan the box is still at its lowered place, and since the pet hangs from it, it is set to the
// centre here and only its picture is hidden.
void PetReveal_Ctrl::RevealSingleScanPet() {
    _revealState = State::Pet;
    ShowBurst();
    if (PetBox) PetBox->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    if (BoxImage) BoxImage->SetActive(false);
    if (_petIds.empty()) return;
    PetController* pet = PetOf(_petIds.front()._id);
    ShowPet(pet);
    if (RevealText) {
        PetBuilder* builder = Manager::PetBuilder();
        // Prefers the data of the built pet, then what the builder knows about the id, then empty
        // data, so the text is shown even when the pet is gone.
        const PetData data = pet != nullptr ? pet->Data() : builder != nullptr ? builder->GetPetData(_petIds.front()._id) : PetData();
        RevealText->ShowNewPet(data, _petIds.front());
    }
}

void PetReveal_Ctrl::RevealBundle() {
    _revealState = State::Pet;
    ShowBurst();
    if (PetBox) PetBox->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    if (BoxImage) BoxImage->SetActive(false);
    std::vector<PetData> data;
    for (const RevealResult& result : _petIds) {
        PetController* pet = PetOf(result._id);
        // A pet that is missing gives empty data rather than being skipped, which keeps data[i]
        // and _petIds[i] about the same pet.
        data.push_back(pet != nullptr ? pet->Data() : PetData());
    }
    if (RevealText) RevealText->ShowMultipleNewPet(data, _petIds);
    if (!_petIds.empty()) ShowPet(PetOf(_petIds.front()._id));
    _currentFocusIndex = 0;
}

// One tap area, three meanings: open the box, close the dialog on the last pet, or go on to the
// next. With three pets the indexes 0 and 1 go on, and index 2, equal to 3 - 1, closes. In the
// other states, such as Opening or Scan, a tap does nothing.
void PetReveal_Ctrl::HandleClickToOpen() {
    const bool lastPet = _petIds.size() <= 1 || _currentFocusIndex >= static_cast<int>(_petIds.size()) - 1;
    if (_revealState == State::Box && !_hasCliked) {
        PlaySound(SoundId::General_Button_Press);
        OpenBox();
    } else if (_revealState == State::Pet && lastPet) {
        if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<PetReveal_Ctrl>();
    } else if (_revealState == State::Pet && !_hasCliked) {
        NextBundlePet();
    }
}

// One track scales the box to 1.2, down to 0 and back to 1, with durations 0.25, 0.3 and 0.4, so
// 0.95 in all. Picture and pet are swapped at scale 0, where the change cannot be seen. _hasCliked
// blocks further taps until the set ends.
void PetReveal_Ctrl::OpenBox() {
    _hasCliked = true;
    if (RevealText) RevealText->HideMystery();
    engine::Ref<PetReveal_Ctrl> self(this);
    auto set = LumoTween::CreateSet("OpenBox", [self] {
        if (!self) return;
        self->_revealState = State::Pet;
        self->_hasCliked = false;
    });
    // Without a box the whole dialog is scaled, so the end actions that drive the reveal still
    // run.
    engine::GameObject* box = PetBox ? PetBox->gameObject() : gameObject();
    LumoTweenTrack* track = set->Track(0);
    track->AddScaleTo(box, 1.2f, 0.25f, EaseType::EaseInOutQuad)->SetEndAction([self] {
        if (self) self->ChangeBackground(true);
    });
    track->AddScaleTo(box, 0.0f, 0.3f, EaseType::EaseInQuad)->SetEndAction([self] {
        if (!self) return;
        // This call sets the state to Pet, so Opening has to be set after it. In the other order a
        // tap while the pet is still growing would count as one on the last pet and close the
        // dialog.
        self->RevealSingleScanPet();
        self->_revealState = State::Opening;  // Pet once the set ends
        PlaySound(SoundId::General_Award_Pet);
    });
    track->AddScaleTo(box, 1.0f, 0.4f, EaseType::EaseOutBack);
    set->Play();
}

// Needs a next pet to exist, which HandleClickToOpen checks before calling. The index goes up at
// once, but the old pet stays visible until the box reaches scale 0; going from the first pet, the
// index is 1 while pet 0 still shrinks.
void PetReveal_Ctrl::NextBundlePet() {
    _hasCliked = true;
    PetController* old = PetOf(_petIds[static_cast<size_t>(_currentFocusIndex)]._id);
    engine::Ref<PetController> oldPet(old);
    ++_currentFocusIndex;
    engine::Ref<PetReveal_Ctrl> self(this);
    auto set = LumoTween::CreateSet("OpenBox");
    engine::GameObject* box = PetBox ? PetBox->gameObject() : gameObject();
    LumoTweenTrack* track = set->Track(0);
    track->AddScaleTo(box, 1.2f, 0.1f, EaseType::EaseInOutQuad);
    track->AddScaleTo(box, 0.0f, 0.2f, EaseType::EaseInQuad)->SetEndAction([self, oldPet] {
        if (!self) return;
        if (oldPet) oldPet->gameObject()->SetActive(false);
        self->ShowBurst();
        if (self->RevealText) self->RevealText->AdvanceFocusPet(self->_currentFocusIndex, self->_petIds);
        // Reads the index when the tween gets here, not when it was set up. It is still the same
        // one, because _hasCliked holds back another advance until the next line.
        self->ShowPet(self->PetOf(self->_petIds[static_cast<size_t>(self->_currentFocusIndex)]._id));
        self->_hasCliked = false;
    });
    track->AddScaleTo(box, 1.0f, 0.4f, EaseType::EaseOutBack);
    set->Play();
}

// Acts only in "Theater". The flag is set only when the light was really changed, and RestoreLight
// relies on it.
void PetReveal_Ctrl::OverrideLight() {
    const LocationManager* locations = Manager::LocationManager();
    if (locations == nullptr || locations->CurrentLocationName() != "Theater") return;
    engine::RenderSettings::SetAmbientSkyColor(engine::Color(0.4f, 0.5f, 0.6f, 1.0f));
    engine::RenderSettings::SetAmbientEquatorColor(engine::Color(0.38f, 0.38f, 0.32f, 1.0f));
    engine::RenderSettings::SetAmbientGroundColor(engine::Color(0.25f, 0.25f, 0.15f, 1.0f));
    LocationController* place = locations->CurrentLocation();
    if (place != nullptr && place->Light() != nullptr)
        place->Light()->transform()->SetLocalEulerAngles(engine::Vector3(33.0f, 50.0f, 0.0f));
    _lightOverridden = true;
}

// Does nothing unless OverrideLight took effect and "Theater" is still the current place;
// elsewhere the saved values would overwrite another place's light.
void PetReveal_Ctrl::RestoreLight() {
    const LocationManager* locations = Manager::LocationManager();
    if (!_lightOverridden || locations == nullptr || locations->CurrentLocationName() != "Theater") return;
    engine::RenderSettings::SetAmbientSkyColor(_originSky);
    engine::RenderSettings::SetAmbientEquatorColor(_originEquator);
    engine::RenderSettings::SetAmbientGroundColor(_originFloor);
    LocationController* place = locations->CurrentLocation();
    if (_hasLight && place != nullptr && place->Light() != nullptr)
        place->Light()->transform()->SetLocalEulerAngles(_originLightAngle);
    _lightOverridden = false;
}

// Routing waits for the pet texts to be hidden, or starts at once when there is no text module.
void PetReveal_Ctrl::Exit() {
    _revealState = State::Exiting;
    engine::Ref<PetReveal_Ctrl> self(this);
    auto route = [self] {
        if (self) self->ExitRouting();
    };
    if (RevealText)
        RevealText->HidePetTexts(route);
    else
        route();
}

// Three ways out: to the salon after the first unlock, to the inventory again when the reveal was
// opened there, or staying in the current place. The two GoTo routes report Exited from their
// callback, the last one directly. The light is restored first, while the current place is still
// the one it was changed in.
void PetReveal_Ctrl::ExitRouting() {
    RestoreLight();
    SaveManager* saves = Manager::SaveManager();
    LocationManager* locations = Manager::LocationManager();
    std::vector<std::string> newlyUnlocked;
    const bool revealed = !_petIds.empty() && !_pets.empty();
    if (revealed && saves != nullptr) {
        ScrollScene* scroll = locations != nullptr ? locations->ActiveScrollScene.Get() : nullptr;
        for (const RevealResult& result : _petIds) {
            PetUnlockRecord* record = saves->GetPetUnlockRecord(result._id);
            // Only a first unlock passes. FirstTimeUnlock is cleared below and saved, so revealing
            // the same pet again does not count it as new.
            if (record == nullptr || !record->FirstTimeUnlock) continue;
            bool inScene = false;
            if (scroll != nullptr)
                for (PetController* pet : scroll->gameObject()->GetComponentsInChildren<PetController>(true))
                    if (pet->Id == result._id) inScene = true;
            // A pet that already stands in the scroll scene, even inactive, is left out, so it is
            // not counted as new and the habitat is not asked to spawn it a second time.
            if (!inScene) newlyUnlocked.push_back(result._id);
            record->RecentlyUnlocked = true;
            record->FirstTimeUnlock = false;
            saves->SaveData(true);
        }
        saves->SaveLastUnlockedPet(_petIds.back()._id, true);
        saves->SaveNewlyUnlockedPets(static_cast<int>(newlyUnlocked.size()), true);
        // Looked up after the loop, since the loop is what sets RecentlyUnlocked for a pet of this
        // reveal. The salon is then given the first revealed id, which need not be this one.
        const PetUnlockRecord* starter = saves->GetPetUnlockRecord("terrier");
        if (starter != nullptr && starter->RecentlyUnlocked && locations != nullptr) {
            engine::Log::Info("First unlock! " + std::to_string(_petIds.size()));
            locations->SetDestinationData("pet", _petIds.front()._id);
            engine::Ref<PetReveal_Ctrl> self(this);
            locations->GoTo("PetSalon", [self](bool) {
                // The title screen is removed once GoTo has answered, and this is done even when
                // the reveal itself is already gone.
                if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<Landing_Ctrl>();
                if (self) self->Exited();
            });
            return;
        }
    }
    if (locations != nullptr && locations->GetCurrentLocation<PetInventoryLocation>() != nullptr) {
        engine::Ref<PetReveal_Ctrl> self(this);
        locations->GoTo("PetInventory", [self](bool) {
            if (self) self->Exited();
        });
        return;
    }
    // Copied out before Exited, which may lead to the dialog being destroyed. From there on the
    // code uses only locals, and any line added below should do the same.
    const std::string lastResult = revealed ? _petIds.back()._id : std::string();
    Exited();
    if (!revealed || locations == nullptr) return;
    if (auto* habitat = locations->GetCurrentLocation<HabitatLocation>()) {
        // With new pets only the last one is handed to the habitat: for new ids A and B it spawns
        // B. With none, the revealed pet was known before or is already in the scene, so the view
        // goes to it instead.
        if (!newlyUnlocked.empty())
            habitat->SpawnUnlockedPet(newlyUnlocked.back());
        else
            habitat->FocusUpgradedPet(lastResult);
        return;
    }
    // The photo gallery's badge of new pets.
    if (locations->CurrentLocationName() == "PetGallery" && !newlyUnlocked.empty())
        if (DialogManager* dialogs = Manager::DialogManager())
            if (Navigation_Ctrl* navigation = dialogs->GetActiveDialog<Navigation_Ctrl>()) {
                navigation->UpdateNewPetAmount();
                navigation->AnimateNewPetAmount({});
            }
}
