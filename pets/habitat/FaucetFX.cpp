#include "pets/habitat/FaucetFX.h"

#include <vector>

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "pets/habitat/HabitatActivity.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"

void FaucetFX::Toggle() {
    if (On)
        TurnOff();
    else
        TurnOn();
}

void FaucetFX::TurnOn() {
    On = true;
    if (WaterParticles)
        if (engine::GameObject* made = WaterParticles->Instantiate(transform())) {
            _waterDrops = made->GetComponent<engine::ParticleSystem>();
            if (_waterDrops) _waterDrops->Play(true);
        }
    if (StreamEnd)
        LumoTween::LocalMoveBy(StreamEnd.Get(), engine::Vector3(0, StreamLength, 0), 0.15f, EaseType::EaseInCirc, {},
                               0.0f, "StreamOn");
    engine::Vector3 at = transform()->position();
    if (LocationManager* places = Manager::LocationManager())
        if (LocationController* place = places->CurrentLocation())
            if (engine::Camera* camera = place->Cam()) at.z = camera->transform()->position().z;
    if (SoundManager* sounds = Manager::SoundManager())
        _audioInstanceId = sounds->PlaySound(SoundId::House_SinkFaucetLong, {}, at);
    if (!_isInCooldown) {
        HabitatActivity::Record("Faucet", nullptr, HabitatActivity::Points(ProgressType::Small));
        HabitatActivity::AddProgress(ProgressType::Small, transform()->position());
        _isInCooldown = true;
        _currentFaucetTime = 0.0f;
    }
}

void FaucetFX::TurnOff() {
    On = false;
    if (_waterDrops) {
        _waterDrops->Stop(true);
        engine::Object::Destroy(_waterDrops->gameObject(), 1.0f);
        _waterDrops = nullptr;
    }
    if (StreamBegin) {
        engine::Ref<engine::GameObject> begin = StreamBegin;
        engine::Ref<engine::GameObject> end = StreamEnd;
        LumoTween::LocalMoveBy(StreamBegin.Get(), engine::Vector3(0, StreamLength, 0), 0.15f, EaseType::EaseInCirc,
                               [begin, end] {
                                   if (begin) begin->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
                                   if (end) end->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
                               },
                               0.0f, "StreamOff");
    }
    if (!_audioInstanceId.empty())
        if (SoundManager* sounds = Manager::SoundManager()) sounds->StopSound(_audioInstanceId);
    _audioInstanceId.clear();
}

void FaucetFX::Update() {
    if (_isInCooldown) {
        _currentFaucetTime += engine::Time::deltaTime();
        if (_currentFaucetTime > _faucetCooldown) {
            _isInCooldown = false;
            _currentFaucetTime = 0.0f;
        }
    }
    if (WaterStream) {
        if (WaterStream->positionCount() != 2) WaterStream->SetPositionCount(2);
        WaterStream->SetPosition(0, engine::Vector3(0, StreamBegin ? StreamBegin->transform()->localPosition().y : 0.0f, 0));
        WaterStream->SetPosition(1, engine::Vector3(0, StreamEnd ? StreamEnd->transform()->localPosition().y : 0.0f, 0));
    }
}

namespace {
const bool kState = engine::StateTable::Add({"FaucetFX", [](engine::GameObject& object,
                                                            std::vector<engine::StateFields>& out) {
    for (auto* faucet : object.GetComponents<FaucetFX>()) out.emplace_back().Flag("on", faucet->On);
}});
}  // namespace
