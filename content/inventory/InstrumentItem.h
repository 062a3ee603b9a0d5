/*
 * Ties an instrument's id to three assets. The short constructor leaves them all unset for a
 * loader to fill, and the long one takes them over by move.
 */
#pragma once
// An instrument: its object template, its sound and its icon.

#include <memory>
#include <string>
#include <utility>

#include "content/audio/AudioItem.h"
#include "content/tables/BaseInventoryData.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/render/Sprite.h"

class InstrumentItem : public BaseInventoryData {
public:
    // A builder held by value, where PetTreatItem's TreatPrefab is a shared pointer to a template.
    engine::ContentCatalog::TemplateBuilder InstrumentPrefab;
    // Null after the short constructor until it is assigned.
    std::shared_ptr<AudioItem> InstrumentAudio;
    std::shared_ptr<engine::Sprite> Icon;

    explicit InstrumentItem(std::string id) : BaseInventoryData(std::move(id)) {}
    InstrumentItem(std::string id, std::shared_ptr<engine::Sprite> icon, engine::ContentCatalog::TemplateBuilder prefab,
                   std::shared_ptr<AudioItem> audio)
        : BaseInventoryData(std::move(id)),
          InstrumentPrefab(std::move(prefab)),
          InstrumentAudio(std::move(audio)),
          Icon(std::move(icon)) {}
};
