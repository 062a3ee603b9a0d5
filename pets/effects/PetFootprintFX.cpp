/*
 * Finds the pet among the parents, loads its paw texture in a coroutine and switches a particle
 * emitter as the pet is lifted and put down. Initialize fills the pet references; until it has
 * run, UpdateFootprintFX returns at once. After that each update compares the pet's state with
 * _grounded, which PlayFootprintFX reads to turn down requests made in the air.
 */
#include "pets/effects/PetFootprintFX.h"

#include "content/assets/AssetManager.h"
#include "core/managers/Manager.h"
#include "core/util/CoroutineJoin.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "pets/live/PetController.h"
#include "pets/live/PetDrag.h"

engine::Routine PetFootprintFX::Initialize() {
    _pet = GetComponentInParent<PetDrag>(true);
    _petController = GetComponentInParent<PetController>(true);
    if (_petController && !_petController->Data().Id.empty()) {
        CoroutineJoin join(this);
        // The load may outlast the component, so the callback holds a Ref and tests it before use.
        engine::Ref<PetFootprintFX> self(this);
        const float scale = _petController->Data().PawScale;
        LoadSpriteForData(_petController->Data().PawAsset, join, [self, scale](std::shared_ptr<engine::Sprite> sprite) {
            if (self && sprite) self->SetFootprint(sprite->texture(), scale);
        });
        // Waits until the load has ended, found or not, so the play request below follows the
        // texture change.
        co_await join.WaitForAll();
    }
    if (PlayOnAwake) PlayFootprintFX(true);
}

void PetFootprintFX::LoadSpriteForData(const std::string& assetName, CoroutineJoin& join, SpriteCallback onSuccess) {
    if (assetName.empty()) return;
    join.StartSubtask(LoadSprite(assetName, std::move(onSuccess)));
}

// The name is taken by value because the coroutine suspends: a reference could dangle by the time
// it resumes.
engine::Routine PetFootprintFX::LoadSprite(std::string assetName, SpriteCallback onSuccess) {
    const std::string warning = "Could not find Sprite Texture: '" + assetName + "'.";
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) {
        engine::Log::Warning(warning);
        co_return;
    }
    // Flag and result live on the heap, shared with the callback, so a load that finishes after
    // this routine was stopped still writes to valid memory.
    auto done = std::make_shared<bool>(false);
    auto texture = std::make_shared<std::shared_ptr<engine::Texture2D>>();
    assets->LoadAsset<engine::Texture2D>(assetName, [done, texture](AsyncResult, std::shared_ptr<engine::Texture2D> loaded) {
        *texture = std::move(loaded);
        *done = true;
    });
    auto finished = [done] { return *done; };
    co_await engine::WaitUntil(finished);
    if (!*texture) {
        engine::Log::Warning(warning);
        co_return;
    }
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>((*texture)->width()), static_cast<float>((*texture)->height()));
    if (onSuccess) onSuccess(engine::Sprite::Create(*texture, whole, engine::Vector2(0.5f, 0.5f)));
}

void PetFootprintFX::SetFootprint(std::shared_ptr<engine::Texture> texture, float scale) {
    if (!FX || !texture) return;
    if (auto* renderer = FX->GetComponent<engine::ParticleSystemRenderer>())
        if (auto material = renderer->material()) material->SetMainTexture(std::move(texture));
    FX->main().startSize = scale;
}

void PetFootprintFX::SetupFootprint() {
    if (!FX) return;
    float size = 0.3f;
    if (_petController && !_petController->Data().Id.empty()) {
        // A negative weight becomes a huge size_t and fails the bounds check, leaving 0.3. With
        // the default sizes, weight 2 gives 0.4.
        const auto weight = static_cast<size_t>(_petController->Data().Weight);
        if (weight < FootprintSizes.size()) size = FootprintSizes[weight];
    }
    FX->main().startSize = size;
}

void PetFootprintFX::UpdateFootprintFX() {
    if (!isActiveAndEnabled() || !_pet || !FX) return;
    const bool grounded = !_pet->IsDragged() && !_pet->IsInNaturalDrop();
    if (grounded == _grounded) return;
    // Must be stored before the call below, since PlayFootprintFX ignores a request to emit while
    // _grounded is false.
    _grounded = grounded;
    PlayFootprintFX(grounded);
}

void PetFootprintFX::PlayFootprintFX(bool emit) {
    if (!FX) return;
    if (emit && !_grounded) return;
    FX->emission().enabled = emit;
    // Play is called once, on the first accepted request; later calls only toggle emission.
    if (emit && _firstPlay) {
        _firstPlay = false;
        FX->Play();
    }
}
