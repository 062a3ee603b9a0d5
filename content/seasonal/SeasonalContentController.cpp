/*
 * Puts seasonal objects into the scene for the seasons active at check time and plays their sounds
 * once the location has been entered. Awake tries the check through ForceCheck; if the season
 * manager is not ready, nothing is latched and a later ForceCheck can try again. The seasons found
 * are kept in _seasons, so the sounds follow the same set as the objects.
 */
#include "content/seasonal/SeasonalContentController.h"

#include "content/audio/SoundManager.h"
#include "content/seasonal/SeasonalContentManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

void SeasonalContentController::Awake() { ForceCheck(); }

void SeasonalContentController::OnDestroy() {
    // The listener is registered with this object's address, so one still waiting must go before
    // the object does.
    if (_listening)
        Signal::RemoveListener<SignalType::LocationEnterComplete, &SeasonalContentController::HandleLocationEnterComplete>(
            this);
    _listening = false;
}

void SeasonalContentController::ForceCheck() {
    if (_checked) return;
    SeasonalContentManager* seasons = Manager::SeasonalContentManager();
    if (seasons == nullptr || !seasons->Initialized()) return;
    // Set only once the manager is ready; from then on further ForceCheck calls do nothing, so
    // they cannot make the content twice.
    _checked = true;
    CheckSeason();
}

void SeasonalContentController::CheckSeason() {
    SeasonalContentManager* seasons = Manager::SeasonalContentManager();
    _seasons = seasons != nullptr ? seasons->ActiveSeasons() : std::set<std::string>();
    if (_seasons.empty()) return;
    for (const SeasonalContentData& entry : Content)
        if (_seasons.count(entry.Season)) ActivateSeasonContent(entry);
    for (const SeasonalReplacementData& entry : Replacements)
        if (_seasons.count(entry.Season)) HandleSeasonReplacements(entry);
    // Prevents a second registration if the check runs again before the location is entered.
    if (!_listening) {
        Signal::AddListener<SignalType::LocationEnterComplete, &SeasonalContentController::HandleLocationEnterComplete>(
            this, true);
        _listening = true;
    }
}

void SeasonalContentController::ActivateSeasonContent(const SeasonalContentData& entry) {
    if (engine::GameObject* made = MakeCopy(entry.Content, transform())) SeasonContent = made;
}

void SeasonalContentController::HandleSeasonReplacements(const SeasonalReplacementData& entry) {
    if (!entry.ToReplace) {
        engine::Log::Warning("[Seasonal] The object that " + entry.Season + " replaces is gone.");
        return;
    }
    entry.ToReplace->SetActive(false);
    // The copy becomes a sibling of the hidden object. MakeCopy puts it at the parent's origin,
    // not at the hidden object's own position.
    if (engine::GameObject* made = MakeCopy(entry.Content, entry.ToReplace->transform()->parent())) SeasonContent = made;
}

void SeasonalContentController::PlaySeasonalSoundClips(const SeasonalSoundClipData& entry) {
    SoundManager* sounds = Manager::SoundManager();
    if (sounds == nullptr) return;
    sounds->PlaySoundClip(entry.Clip, entry.Volume, false, SpatializeInfo(), {}, false);
}

engine::GameObject* SeasonalContentController::MakeCopy(const engine::ContentCatalog::TemplateBuilder& content,
                                                        engine::Transform* parent) {
    if (!content) {
        engine::Log::Warning("[Seasonal] A seasonal entry of " + name() + " has no template.");
        return nullptr;
    }
    engine::GameObject* made = content(parent);
    if (made != nullptr) made->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    return made;
}

void SeasonalContentController::HandleLocationEnterComplete() {
    // Removed before playing, so the clips play for one location entry per registration; clearing
    // _listening keeps OnDestroy from removing the listener again.
    Signal::RemoveListener<SignalType::LocationEnterComplete, &SeasonalContentController::HandleLocationEnterComplete>(
        this);
    _listening = false;
    for (const SeasonalSoundClipData& entry : SoundClips)
        if (_seasons.count(entry.Season)) PlaySeasonalSoundClips(entry);
}
