#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

struct EnabledSpriteRenderers : Service {
    std::vector<Ref<SpriteRenderer>> list;
};

}  // namespace

std::vector<SpriteRenderer*> SpriteRenderer::allEnabled() {
    std::vector<SpriteRenderer*> out;
    for (const auto& ref : Services::Get<EnabledSpriteRenderers>().list)
        if (SpriteRenderer* r = ref.Get()) out.push_back(r);
    return out;
}

void SpriteRenderer::OnEnable() {
    auto& list = Services::Get<EnabledSpriteRenderers>().list;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<SpriteRenderer>& r) { return !r; }), list.end());
    list.push_back(Ref<SpriteRenderer>(this));
}

void SpriteRenderer::OnDisable() {
    auto& list = Services::Get<EnabledSpriteRenderers>().list;
    Ref<SpriteRenderer> self(this);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<SpriteRenderer>& r) { return !r || r == self; }),
               list.end());
}

}  // namespace engine
