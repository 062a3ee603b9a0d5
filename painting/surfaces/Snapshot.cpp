/*
 * Releases the pixels explicitly, without waiting for other holders of the texture.
 */
#include "painting/surfaces/Snapshot.h"

#include "engine/render/RenderTexture.h"

void Snapshot::Clear() {
    if (Texture) Texture->Release();
    Texture.reset();
}
