/*
 * Keeps a readable mask texture in step with render textures. The three public updates differ only
 * in the pass number they give UpdateWithPass, which draws the current mask through the material
 * into a temporary target and reads the result back into the same texture. Init creates that
 * texture on first use, so UpdateWithPass and SetMask check for it before touching it. Whatever
 * changes the pixels ends with HandToShapes, which passes the texture to both particle systems.
 */
#include "painting/surfaces/GlitterMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

namespace {
constexpr int kSpriteWidth = 400;
constexpr int kSpriteHeight = 300;
}  // namespace

void GlitterMask::AddGlitter(const std::shared_ptr<engine::RenderTexture>& mask) { UpdateWithPass(mask, kPassAdd); }

void GlitterMask::RemoveGlitter(const std::shared_ptr<engine::RenderTexture>& mask) { UpdateWithPass(mask, kPassRemove); }

void GlitterMask::UpdateTransparency(const std::shared_ptr<engine::RenderTexture>& mask) {
    UpdateWithPass(mask, kPassTransparency);
}

void GlitterMask::Init(int fallbackWidth, int fallbackHeight) {
    _tex = nullptr;
    if (!_sprite) {
        auto blank = engine::Texture2D::Create(kSpriteWidth, kSpriteHeight, "GlitterShape");
        _sprite = engine::Sprite::Create(blank, engine::Rect(0.0f, 0.0f, kSpriteWidth, kSpriteHeight), engine::Vector2(0.5f, 0.5f),
                                         100.0f, "GlitterShape");
    }
    for (engine::ParticleSystem* system : {ParticleSystemA.Get(), ParticleSystemB.Get()})
        if (system != nullptr) system->shape().sprite = _sprite;
    // Undoes the deactivation done by OnDisable; since Init runs only while there is no mask, the
    // systems come back with the first update after a disable.
    SetSystemsActive(true);
    int width = 0, height = 0;
    engine::RawImage* image = Image.Get();
    // Once the image has been given the mask, its texture's size says nothing about a picture of
    // its own. The flag outlives OnDisable, so a later Init still takes the fallback size here and
    // replaces the old mask in the image below.
    if (image != nullptr && image->texture() && !_imageShowsMask) {
        width = image->texture()->width();
        height = image->texture()->height();
    } else {
        // Without a texture of its own the image shows the mask, at the size of what feeds it.
        width = fallbackWidth;
        height = fallbackHeight;
    }
    _tex = engine::Texture2D::Create(width, height, "GlitterMask");
    if (image != nullptr && (!image->texture() || _imageShowsMask)) {
        image->SetTexture(_tex);
        _imageShowsMask = true;
    }
    _tex->Fill(engine::Color32(0, 0, 0, 0));
    _tex->Apply();
    HandToShapes();
}

void GlitterMask::UpdateWithPass(const std::shared_ptr<engine::RenderTexture>& mask, int pass) {
    if (!mask) return;
    // The incoming texture's size is only the fallback. Init runs before the material check, so
    // even without a material an empty mask exists and the systems are active afterwards.
    if (!_tex) Init(mask->width(), mask->height());
    if (!GlitterMaskMaterial) {
        engine::Log::Warning("[GlitterMask] There is no glitter mask material.");
        return;
    }
    const std::shared_ptr<engine::RenderTexture> previous = engine::RenderTexture::active();
    // The pass replaces every pixel of the temporary (which comes cleared) and tests no depth,
    // so it needs neither a depth plane nor a clear of its own.
    const std::shared_ptr<engine::RenderTexture> temporary = engine::RenderTexture::GetTemporary(mask->width(), mask->height(), 0);
    // ReadPixels below is given no source and works on the active target, so the temporary has to
    // be active by then. The detour through it is needed because the pass samples _tex and cannot
    // write to it at the same time.
    engine::RenderTexture::SetActive(temporary);
    GlitterMaskMaterial->SetTexture("_Mask", mask);
    engine::Graphics::Blit(_tex.get(), temporary, *GlitterMaskMaterial, pass);
    if (_tex->width() > 0 && _tex->height() > 0)
        _tex->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(_tex->width()), static_cast<float>(_tex->height())), 0, 0);
    _tex->Apply();
    // The caller's target is put back before the temporary is released, so a released texture is
    // never left active.
    engine::RenderTexture::SetActive(previous);
    HandToShapes();
    engine::RenderTexture::ReleaseTemporary(temporary);
}

void GlitterMask::Clear() {
    if (!_tex) return;
    _tex->Fill(engine::Color32(0, 0, 0, 0));
    _tex->Apply();
    HandToShapes();
}

// Updates write into _tex in place, so a state that has to outlast the next stroke needs this
// copy; Mask() returns the live texture.
std::shared_ptr<engine::Texture2D> GlitterMask::GetSnapshot() const {
    if (!_tex) return nullptr;
    auto copy = engine::Texture2D::Create(_tex->width(), _tex->height(), "GlitterMaskSnapshot");
    copy->LoadRawTextureData(_tex->GetRawTextureData());
    return copy;
}

void GlitterMask::SetMask(const std::shared_ptr<engine::Texture>& mask) {
    if (!mask) return;
    if (!_tex) Init(mask->width(), mask->height());
    // Scaled over the whole mask as the update's blit would.
    auto target = engine::RenderTexture::GetTemporary(_tex->width(), _tex->height());
    // Saved before the blit, which may change the active target. The temporary has the mask's own
    // size, so its pixel buffer matches the raw data that _tex expects.
    const std::shared_ptr<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::Graphics::Blit(mask.get(), target);
    _tex->LoadRawTextureData(target->pixelBuffer());
    _tex->Apply();
    engine::RenderTexture::SetActive(previous);
    engine::RenderTexture::ReleaseTemporary(target);
    HandToShapes();
}

long long GlitterMask::CoveredPixels() const {
    if (!_tex) return 0;
    long long covered = 0;
    const std::vector<uint8_t>& data = _tex->GetRawTextureData();
    // Alpha is the fourth byte of each four-byte pixel, so the walk visits bytes 3, 7, 11 and so
    // on. Two pixels with alphas 0 and 1 count as 1.
    for (size_t i = 3; i < data.size(); i += 4) covered += data[i] > 0 ? 1 : 0;
    return covered;
}

void GlitterMask::OnDisable() {
    _tex = nullptr;
    SetSystemsActive(false);
}

void GlitterMask::HandToShapes() {
    for (engine::ParticleSystem* system : {ParticleSystemA.Get(), ParticleSystemB.Get()})
        if (system != nullptr) system->shape().texture = _tex;
}

void GlitterMask::SetSystemsActive(bool active) {
    for (engine::ParticleSystem* system : {ParticleSystemA.Get(), ParticleSystemB.Get()})
        if (system != nullptr) system->gameObject()->SetActive(active);
}
