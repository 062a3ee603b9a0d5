// GroomingLocation: the photo, its files and record, the shutter animation with the completion
// of the activity, going back to decorating and the next pet.

#include <algorithm>
#include <string>
#include <vector>

#include "care/grooming/Accessory.h"
#include "care/grooming/Brush.h"
#include "care/grooming/Buffer.h"
#include "care/grooming/Clippers.h"
#include "care/grooming/Dryer.h"
#include "care/grooming/GroomingLocation.h"
#include "care/grooming/Perfume.h"
#include "collection/unlocks/UnlockManager.h"
#include "content/analytics/AnalyticsParameters.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/MiniGameManager.h"
#include "content/analytics/SessionManager.h"
#include "content/saves/Guid.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "painting/art/ColoringSerialization.h"
#include "places/devices/ImageCapturer.h"
#include "places/devices/ShutterControl.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "places/navigation/Navigation_Ctrl.h"
#include "places/widgets/StandardButton.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetController.h"

namespace Grooming {

namespace {

constexpr const char* kActivity = "Groom";
const engine::Vector3 kButtonAway(200.0f, 0.0f, 0.0f);

// The two overloads take a game object or a transform and skip an empty reference, so a place
// without a canvas or a table can still run the photo path.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Transform>& holder, bool shown) {
    if (holder) holder->gameObject()->SetActive(shown);
}

}  // namespace

void GroomingLocation::ShowBackButton(bool shown) {
    DialogManager* dialogs = Manager::DialogManager();
    Navigation_Ctrl* navigation = dialogs ? dialogs->GetActiveDialog<Navigation_Ctrl>() : nullptr;
    if (navigation != nullptr && navigation->BackButton) navigation->BackButton->gameObject()->SetActive(shown);
}

// Raises _isTakingPicture before saving, so a second press is turned away while the photo is made.
// The flag comes down again in ReturnToDecorating when the save fails, or at the end of
// TakePhoto's animation when it succeeds.
void GroomingLocation::TakePicture() {
    if (_isTakingPicture || _isTransitioning) return;
    ShowBackButton(false);
    SetShown(_cancelPhotoButton, true);
    _isTakingPicture = true;
    if (!SavePhoto()) {
        ReturnToDecorating();
        return;
    }
    if (_pictureButton)
        LumoTween::LocalMoveTo(_pictureButton.Get(), _pictureButtonStartPosition + kButtonAway, 1.0f, EaseType::EaseInOutQuad);
}

// Hides table, canvas and both tool groups to keep them out of the capture, and returns true only
// when both files were written. The tool groups stay hidden in either case; ReturnToDecorating
// brings the decorations back.
bool GroomingLocation::SavePhoto() {
    SaveManager* saves = Manager::SaveManager();
    SetShown(_tableCanvas, false);
    SetShown(_uiCanvas, false);
    SetShown(_cleaningObjects, false);
    SetShown(_decorateObjects, false);
    const std::string id = std::string(ColoringSerialization::_userCreatedPagePrefix) + Guid::NewGuid();
    int width = 0, height = 0;
    ImageCapturer::CalculateRenderTextureSize(width, height, false);
    engine::Camera* camera = _pictureCamera.Get();
    // This texture stays in memory for the picture TakePhoto shows at the end. The files come from
    // further captures by the same camera, so nothing may be shown again before those are done.
    _pictureTexture = ImageCapturer::CaptureImage(camera, width, height);
    const std::string photo = ColoringSerialization::GetUserCreatedPagePath(id, ColoringType::CYOP);
    const std::string thumb = ColoringSerialization::CreateThumbnailPath(photo);
    bool ok = true;
    if (!ImageCapturer::CaptureJPG(camera, width, height, photo, 100)) {
        engine::Log::Error("[Grooming] The photo " + photo + " could not be written; nothing was saved.");
        ok = false;
    } else if (!ImageCapturer::CaptureJPG(camera, ColoringSerialization::_thumbnailWidth, ColoringSerialization::_thumbnailHeight, thumb,
                                          ColoringSerialization::_thumbnailQuality)) {
        engine::Log::Error("[Grooming] The photo's thumbnail " + thumb + " could not be written; nothing was saved.");
        ok = false;
    }
    // A failed photo means the thumbnail was not tried, while a failed thumbnail can leave a
    // complete photo behind. Both paths are therefore checked, and whatever exists is deleted.
    if (!ok) {
        for (const std::string& path : {photo, thumb})
            if (engine::Files::Exists(path)) engine::Files::Delete(path);
        SetShown(_tableCanvas, true);
        SetShown(_uiCanvas, true);
        return false;
    }
    _lastPhotoId = id;
    engine::Log::Info("[Grooming] Photo saved: " + id);
    // Without a save manager the files stay but get no record, and the animation still runs. The
    // count is compared with the limit plus one: at a limit of 10, 11 artworks are left alone and
    // 12 cause one removal.
    if (saves != nullptr) {
        saves->SavePhoto(id, false, true);
        // The oldest goes only once the new photo and its record are safe.
        if (saves->PhotoSaveLimit <= 0)
            engine::Log::Warning("[Grooming] The photo limit is " + std::to_string(saves->PhotoSaveLimit) + "; every photo is kept.");
        else if (static_cast<int>(saves->GetArtWorks().size()) > saves->PhotoSaveLimit + 1)
            saves->RemoveOldestArtwork();
    }
    SetShown(_tableCanvas, true);
    // The canvas must be active again before TakePhoto, since the frame, the shutter and the
    // picture holder are its children and could not be seen otherwise.
    SetShown(_uiCanvas, true);
    TakePhoto();
    return true;
}

// Has no guard of its own, because TakePicture calls it while _isTakingPicture is still set; the
// check for the cancel button is in BackOutPhoto, which ignores presses until the picture is
// shown.
void GroomingLocation::ReturnToDecorating() {
    ShowBackButton(true);
    SetShown(_cancelPhotoButton, false);
    SetShown(_decorateObjects, true);
    SetShown(_pictureHolder, false);
    _isTakingPicture = false;
    SetShown(_uiCanvas, true);
    if (_pictureButton) LumoTween::LocalMoveTo(_pictureButton.Get(), _pictureButtonStartPosition, 0.5f, EaseType::EaseInOutQuad);
}

// Runs a chain of callbacks, defined from last to first: the frame shrinks from 2 to 1, the
// shutter closes and opens, the frame grows to 1.5 and is hidden, then reward shows the picture. A
// missing frame or shutter passes straight to the next step, so the chain still clears
// _isTakingPicture. Each step tests self again because the place can be gone when a tween
// finishes.
void GroomingLocation::TakePhoto() {
    engine::Ref<GroomingLocation> self(this);
    _isTakingPicture = true;
    const auto reward = [self] {
        if (!self) return;
        // Later photos skip the analytics and the progress for as long as this flag stays set;
        // they still get their picture shown.
        if (!self->_wasRewarded) {
            self->_wasRewarded = true;
            PetBuilder* builder = Manager::PetBuilder();
            UnlockManager* unlocks = Manager::UnlockManager();
            AnalyticsParameters parameters;
            parameters.Set(AnalyticsStrings::ACTIVITY_NAME, kActivity);
            parameters.Set(AnalyticsStrings::PET_NAME, builder ? builder->GetPetData(self->_petId).Name : std::string());
            parameters.Set(AnalyticsStrings::POINTS_AWARDED, unlocks ? unlocks->MedValue : 0);
            if (MiniGameManager* tracker = Manager::MiniGameManager()) tracker->EndTracking(kActivity, true, &parameters);
            if (SessionManager* session = Manager::SessionManager()) session->IncreasePetActivitiesCompleted();
            if (unlocks != nullptr) {
                engine::Vector2 at;
                LocationManager* places = Manager::LocationManager();
                LocationController* place = places ? places->CurrentLocation() : nullptr;
                engine::Camera* camera = place ? place->Cam() : nullptr;
                // Without a camera or a pet, the position keeps its default value and the progress
                // is still added.
                if (camera != nullptr && self->_petCharacter) {
                    const engine::Vector3 viewport = camera->WorldToViewportPoint(self->_petCharacter->transform()->position());
                    at = engine::Vector2(viewport.x, viewport.y);
                }
                unlocks->AddProgress(ProgressType::Med, at, false);
            }
        }
        if (self->_pictureHolder) self->_pictureHolder->SetActive(true);
        if (self->_picture) self->_picture->SetTexture(self->_pictureTexture);
        self->_isTakingPicture = false;
    };
    const auto frameOut = [self, reward] {
        if (!self) return;
        engine::GameObject* frame = self->_frame.Get();
        if (frame == nullptr) {
            reward();
            return;
        }
        engine::Ref<engine::GameObject> held(frame);
        LumoTween::ScaleTo(frame, 1.5f, 0.25f, EaseType::EaseInQuad, [held, reward] {
            if (held) held->SetActive(false);
            reward();
        });
    };
    const auto shutter = [self, frameOut] {
        if (!self) return;
        ShutterControl* control = self->_shutter.Get();
        if (control == nullptr) {
            frameOut();
            return;
        }
        engine::Ref<ShutterControl> held(control);
        control->Close([held, frameOut] {
            if (held)
                held->Open(frameOut, 0.5f);
            else
                frameOut();
        });
    };
    if (engine::GameObject* frame = _frame.Get()) {
        frame->SetActive(true);
        frame->transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
        LumoTween::ScaleTo(frame, 1.0f, 0.25f, EaseType::EaseInQuad, shutter);
    } else {
        shutter();
    }
}

void GroomingLocation::BackOutPhoto() {
    if (_isTransitioning || _isTakingPicture) return;
    ReturnToDecorating();
}

// Draws one unlocked pet and, when that is the current one, takes the first of the others. With A,
// B and C unlocked and B current, the draws A, B and C give A, A and C. The current pet comes back
// when nothing else is unlocked or the list is empty.
std::string GroomingLocation::ChooseNextPet() const {
    std::vector<std::string> ids;
    if (SaveManager* saves = Manager::SaveManager())
        for (const auto& entry : saves->GetUnlockedPets()) ids.push_back(entry.first);
    if (ids.empty()) return _petId;
    const std::string drawn = ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    std::erase(ids, _petId);
    if (drawn == _petId && !ids.empty()) return ids.front();
    return drawn;
}

// Clears the photo state and resets tools and accessories before SetupPet runs as a routine.
// _isTransitioning is held until that routine calls back, and blocks TakePicture, BackOutPhoto and
// another NextPet meanwhile.
void GroomingLocation::NextPet() {
    if (_isTransitioning) return;
    ShowBackButton(true);
    _isTakingPicture = false;
    SetShown(_pictureHolder, false);
    _isTransitioning = true;
    if (_chair) _chair->gameObject()->SetActive(false);
    for (GroomingItem* tool : {static_cast<GroomingItem*>(_perfume.Get()), static_cast<GroomingItem*>(_dryer.Get()),
                               static_cast<GroomingItem*>(_buffer.Get()), static_cast<GroomingItem*>(_brush.Get()),
                               static_cast<GroomingItem*>(_clippers.Get())})
        if (tool) tool->Reset();
    for (const auto& accessory : _accessories)
        if (accessory) accessory->Reset();
    const std::string next = ChooseNextPet();
    engine::Ref<GroomingLocation> self(this);
    StartRoutine(SetupPet(next, [self] {
        if (self) self->_isTransitioning = false;
    }, true));
}

}  // namespace Grooming
