/*
 * Answers each texture lookup through a TextureSampler built for that call.
 */
#include "engine/render/Texture.h"

#include "engine/render/TextureSampler.h"

namespace engine {

uint32_t Texture::Sample(float u, float v) const { return TextureSampler(*this).Sample(u, v); }

}  // namespace engine
