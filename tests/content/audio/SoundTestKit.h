#pragma once
// The sound and music managers over the asset manager, at 60 frames per second, with the tween
// engine ticking; items are made in code and registered in the catalogue under labels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/audio/AudioItem.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "tests/content/ManagerFixture.h"

class SoundTestKit : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        engine::Application::SetTargetFrameRate(60);
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
        engine::GameObject* object = engine::GameObject::Create("SoundManager");
        sound_ = object->AddComponent<SoundManager>();
        auto* model = engine::GameObject::Create("TemplateSource", object->transform())->AddComponent<engine::AudioSource>();
        model->SetLogPlays(false);
        sound_->TemplateSource = model;
        music_ = engine::GameObject::Create("MusicManager")->AddComponent<MusicManager>();
        director_->InitializationSequence.Groups = {{"Audio", {sound_, music_}}};
        director_->RegisterManagers();
        ASSERT_TRUE(StartUp());
        ASSERT_TRUE(Run(sound_, sound_->BaseInitialize()));
        ASSERT_TRUE(Run(music_, music_->BaseInitialize()));
    }

    // A constant clip of that length, sampled at 1 kHz mono.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
        return engine::AudioClip::Create(name, 1, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000.0f), 0.5f));
    }

    // An item named `name` in the label, made of clips named name + "_0", "_1"... of `seconds`.
    std::shared_ptr<AudioItem> AddItem(const std::string& label, const std::string& name, int clips, float seconds,
                                       ClipSelectionType type = ClipSelectionType::PlayFirst, bool loop = false,
                                       float volume = 1.0f) {
        auto item = std::make_shared<AudioItem>(name);
        for (int i = 0; i < clips; ++i) item->Clips.push_back(Clip(name + "_" + std::to_string(i), seconds));
        item->ClipType = type;
        item->Loop = loop;
        item->Volume = volume;
        engine::ContentCatalog::RegisterAsset<AudioItem>(
            "Audio/" + label + "/" + name + "/" + std::to_string(++keys_), [item] { return item; }, {label});
        return item;
    }

    bool AddLabel(const std::string& label) { return Run(sound_, sound_->AddLabel(label)); }

    // The name of the clip the instance's source holds, or "" for none.
    std::string ClipOf(const std::string& id) const {
        engine::AudioSource* source = sound_->GetAudioSource(id);
        return source != nullptr && source->clip() ? source->clip()->name() : std::string();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step();
    }

    SoundManager* sound_ = nullptr;
    MusicManager* music_ = nullptr;
    int keys_ = 0;
};
