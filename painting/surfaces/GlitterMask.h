#pragma once
// The glitter layer of a colouring surface: a mask texture (the size of Image's texture) saying
// where glitter shows, updated after every finished stroke from the stroke or paint texture
// through a pass of GlitterMaskMaterial (0 removes, 1 adds, 2 keeps only what the picture still
// covers), read back and handed to both sparkle systems as their emission shape's texture, so
// sparkles rise only where glitter was painted.
//
// No mask until the first update (or SetMask); disabling the layer destroys the mask and stops
// both systems, so the next update starts from an empty mask. The blank 400 x 300 sprite both
// shapes emit from is made once and survives that.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class ParticleSystem;
class RawImage;
class RenderTexture;
class Sprite;
class Texture;
class Texture2D;
}  // namespace engine

class GlitterMask : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::RawImage> Image;
    engine::Ref<engine::ParticleSystem> ParticleSystemA;
    engine::Ref<engine::ParticleSystem> ParticleSystemB;
    std::shared_ptr<engine::Material> GlitterMaskMaterial;

    static constexpr int kPassRemove = 0;
    static constexpr int kPassAdd = 1;
    static constexpr int kPassTransparency = 2;

    void AddGlitter(const std::shared_ptr<engine::RenderTexture>& mask);
    void RemoveGlitter(const std::shared_ptr<engine::RenderTexture>& mask);
    void UpdateTransparency(const std::shared_ptr<engine::RenderTexture>& mask);
    void UpdateTexture(const std::shared_ptr<engine::RenderTexture>& mask) { AddGlitter(mask); }
    // Empties an existing mask.
    void Clear();
    // A copy of the mask, or null without one.
    std::shared_ptr<engine::Texture2D> GetSnapshot() const;
    // The mask becomes a copy of the texture's pixels (nothing for null).
    void SetMask(const std::shared_ptr<engine::Texture>& mask);

    const std::shared_ptr<engine::Texture2D>& Mask() const { return _tex; }
    const std::shared_ptr<engine::Sprite>& ShapeSprite() const { return _sprite; }
    // Mask pixels whose alpha is above 0.
    long long CoveredPixels() const;

protected:
    void OnDisable() override;

private:
    // The mask at the size of Image's texture (of the fallback when the image has none).
    void Init(int fallbackWidth, int fallbackHeight);
    void UpdateWithPass(const std::shared_ptr<engine::RenderTexture>& mask, int pass);
    void HandToShapes();
    void SetSystemsActive(bool active);

    std::shared_ptr<engine::Texture2D> _tex;
    std::shared_ptr<engine::Sprite> _sprite;
    bool _imageShowsMask = false;
};
