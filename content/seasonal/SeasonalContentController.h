#pragma once
// Holder of a scene's seasonal decorations. Checked once, for the seasons active then: copies
// of the active seasons' templates are made (as its children, or in place of the objects they
// replace), and at the next place-entry completion the active seasons' clips play once.
//
// A controller created after the seasonal manager has initialised checks itself; one created
// before waits for ForceCheck. Once it has checked, later ForceCheck calls do nothing, so the
// seasonal objects are never made twice.

#include <set>
#include <string>
#include <vector>

#include "content/seasonal/SeasonalContentData.h"
#include "content/seasonal/SeasonalReplacementData.h"
#include "content/seasonal/SeasonalSoundClipData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SeasonalContentController : public engine::Component {
public:
    std::vector<SeasonalContentData> Content;
    std::vector<SeasonalReplacementData> Replacements;
    std::vector<SeasonalSoundClipData> SoundClips;
    // The object created last.
    engine::Ref<engine::GameObject> SeasonContent;

    // Runs CheckSeason when the seasonal manager has initialised and this controller has not
    // checked yet.
    void ForceCheck();
    // Switches on the content of the active seasons.
    virtual void CheckSeason();
    virtual void ActivateSeasonContent(const SeasonalContentData& entry);
    virtual void HandleSeasonReplacements(const SeasonalReplacementData& entry);
    virtual void PlaySeasonalSoundClips(const SeasonalSoundClipData& entry);

    bool HasChecked() const { return _checked; }
    // The active seasons taken at the check.
    const std::set<std::string>& Seasons() const { return _seasons; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The made copy, named as the template made it, at local position zero under the parent.
    engine::GameObject* MakeCopy(const engine::ContentCatalog::TemplateBuilder& content, engine::Transform* parent);
    // The sound step, once, at the first LocationEnterComplete after the check.
    void HandleLocationEnterComplete();

    std::set<std::string> _seasons;
    bool _checked = false;
    bool _listening = false;
};
