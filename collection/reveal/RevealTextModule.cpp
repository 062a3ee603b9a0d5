/*
 * Fills the reveal's text objects for each stage and moves their two containers in and out. The
 * slides are relative, so positions carry over from call to call: Init parks the containers out of
 * place, a show method brings them in, and the matching hide method has to take them back before
 * the next one shows. ShowMultipleNewPet also keeps the pets, which AdvanceFocusPet later steps
 * through by index.
 */
#include "collection/reveal/RevealTextModule.h"

#include "content/localization/LocalizationManager.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/platform/SystemInfo.h"

namespace {

std::string Translate(const std::string& key) {
    LocalizationManager* texts = Manager::LocalizationManager();
    return texts != nullptr ? texts->GetTranslation(key) : std::string();
}

// Either the saved language or the device's being English is enough; without a save manager only
// the device's counts.
bool EnglishSpoken() {
    const SaveManager* saves = Manager::SaveManager();
    if (saves != nullptr && saves->GetSavedLanguage() == "English") return true;
    return engine::SystemInfo::SystemLanguage() == "English";
}

void Slide(engine::RectTransform* rect, float dy, float time, EaseType ease, float delay,
           std::function<void()> end = {}) {
    // The end action still runs when there is nothing to slide, so a caller waiting for it isn't
    // left hanging.
    if (rect == nullptr) {
        if (end) end();
        return;
    }
    LumoTween::UIMoveBy(rect, engine::Vector3(0.0f, dy, 0.0f), time, ease, std::move(end), delay,
                        RevealTextModule::kSlideTag);
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// These offsets are the exact reverse of SlideIn: the top goes from 400 to 0, the bottom from -200
// to 0. Changing one without the other leaves the texts off their resting place.
void RevealTextModule::Init() {
    if (TopContainer) TopContainer->SetAnchoredPosition(engine::Vector2(0.0f, kTopSlide));
    if (BottomContainer) BottomContainer->SetAnchoredPosition(engine::Vector2(0.0f, -kBottomSlide));
    Show(CenterPaw, false);
    Show(BookendPaws, false);
    Show(MainContainer, false);
}

void RevealTextModule::SlideIn() {
    Slide(TopContainer.Get(), -kTopSlide, 0.3f, EaseType::EaseInOutQuad, 0.5f);
    Slide(BottomContainer.Get(), kBottomSlide, 0.3f, EaseType::EaseInOutQuad, 0.6f);
}

void RevealTextModule::ShowMystery() {
    Show(MainContainer, true);
    const SaveManager* saves = Manager::SaveManager();
    // Without a save manager the starter counts as not owned, and the caption is shown.
    const bool starterOwned = saves != nullptr && saves->IsPetUnlocked("terrier");
    if (Toptext) Toptext->SetText(starterOwned ? "" : Translate("General_PetRevealDialog_NewPetUnlocked"));
    if (BottomText) BottomText->SetText(Translate("General_PetRevealDialog_TapToReveal"));
    Show(CenterPaw, false);
    Show(BookendPaws, false);
    SlideIn();
}

void RevealTextModule::HideMystery() { HidePetTexts({}); }

void RevealTextModule::SetPetName(const PetData& pet) {
    if (!BottomText) return;
    // ShowInstructions leaves the same text object with a taller box and best fit on, so box, fit
    // and font size are all set back before a name goes in.
    if (engine::RectTransform* rect = engine::RectTransform::Of(BottomText->transform()))
        rect->SetSizeDelta(engine::Vector2(kNameWidth, kNameHeight));
    BottomText->SetResizeTextForBestFit(false);
    BottomText->SetFontSize(160);
    BottomText->SetText(Translate("PetName_" + pet.Name) + "<sup>tm</sup>");
}

void RevealTextModule::SetTierCaption(int tier) {
    if (Toptext) Toptext->SetText(Translate(tier == 0 ? "MyPets_ScanNewPetAdded" : "MyPets_UpgradeNewPet"));
}

void RevealTextModule::ShowNewPet(const PetData& pet, RevealResult& result) {
    Show(MainContainer, true);
    // Handled before SetTierCaption, which would take -1 for an upgrade. The caller's result and
    // the stored record both move to tier 0, so showing the same result again gives the ordinary
    // new-pet caption.
    if (result._tierLevel == -1) {
        if (Toptext) Toptext->SetText(EnglishSpoken() ? "Your first pet!" : Translate("MyPets_ScanNewPetAdded"));
        result._tierLevel = 0;
        if (SaveManager* saves = Manager::SaveManager()) {
            if (PetUnlockRecord* record = saves->GetPetUnlockRecord(result._id)) record->tier = 0;
            saves->SaveData(true);
        }
    } else {
        SetTierCaption(result._tierLevel);
    }
    SetPetName(pet);
    Show(CenterPaw, true);
    Show(BookendPaws, false);
    SlideIn();
}

void RevealTextModule::ShowMultipleNewPet(const std::vector<PetData>& pets, const std::vector<RevealResult>& results) {
    // Names are looked up here later by the index that also picks the result, so both lists must
    // be in the same order.
    _pets = pets;
    Show(MainContainer, true);
    if (!results.empty()) SetTierCaption(results.front()._tierLevel);
    if (!pets.empty()) SetPetName(pets.front());
    if (Count) Count->SetText("1");
    if (Total) Total->SetText(std::to_string(pets.size()));
    Show(CenterPaw, false);
    Show(BookendPaws, true);
    SlideIn();
}

void RevealTextModule::ShowInstructions() {
    Show(MainContainer, true);
    if (BottomText) {
        // The sentence wraps to several lines: its box holds them all, and the size comes down
        // where a language's sentence would not fit at the full size.
        if (engine::RectTransform* rect = engine::RectTransform::Of(BottomText->transform()))
            rect->SetSizeDelta(engine::Vector2(kInstructionWidth, kInstructionHeight));
        BottomText->SetFontSize(kInstructionSize);
        BottomText->SetResizeTextForBestFit(true);
        BottomText->SetResizeTextMinSize(kInstructionMinSize);
        BottomText->SetResizeTextMaxSize(kInstructionSize);
        BottomText->SetText(Translate("MyPets_PetRevealDialogScanInstructions"));
    }
    if (Toptext) Toptext->SetText("");
    Show(CenterPaw, false);
    Show(BookendPaws, false);
    // Only the bottom container moves, from its parked -200 up to 250; the top one stays parked at
    // 400.
    Slide(BottomContainer.Get(), kInstructionSlide, 0.3f, EaseType::EaseInOutQuad, 0.75f);
}

void RevealTextModule::HideInstructions() {
    // Slid back down the text would still stand over the scanner's screens: it goes once there.
    engine::Ref<engine::GameObject> main = MainContainer;
    // The container goes off 0.5 s after the call, 0.25 s of delay and 0.25 s of slide. Texts
    // shown sooner than that would be switched off with it.
    Slide(BottomContainer.Get(), -kInstructionSlide, 0.25f, EaseType::EaseInQuad, 0.25f, [main] {
        if (main) main->SetActive(false);
    });
}

// Swaps the texts in place without a slide. The index counts from 0 and the display from 1, so
// index 2 shows "3"; an index outside the results changes nothing.
void RevealTextModule::AdvanceFocusPet(int index, const std::vector<RevealResult>& results) {
    if (index < 0 || index >= static_cast<int>(results.size())) return;
    if (index < static_cast<int>(_pets.size())) SetPetName(_pets[static_cast<size_t>(index)]);
    SetTierCaption(results[static_cast<size_t>(index)]._tierLevel);
    if (Count) Count->SetText(std::to_string(index + 1));
}

void RevealTextModule::HidePetTexts(std::function<void()> endAction) {
    // The end action hangs on the top slide because it finishes last, at 0.3 + 0.25 = 0.55 s
    // against 0.5 s for the bottom, so both texts are away when it runs.
    Slide(TopContainer.Get(), kTopSlide, 0.25f, EaseType::EaseInQuad, 0.3f, std::move(endAction));
    Slide(BottomContainer.Get(), -kBottomSlide, 0.25f, EaseType::EaseInQuad, 0.25f);
}

// Kills by tag, so it reaches every tween carrying "UISlide", whichever object started it.
void RevealTextModule::OnDestroy() { LumoTween::KillTweensWithTag(kSlideTag); }
