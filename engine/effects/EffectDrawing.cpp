#include "engine/effects/EffectDrawing.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

bool Drawable(const Component* c, const Camera& camera) {
    return c->isActiveAndEnabled() && camera.IsLayerRendered(c->gameObject()->layer());
}

// The frame renderer sorts and draws the effects among its 2D renderers.
const bool kPass = FrameRenderer::AddPass({"Effects", nullptr, nullptr,
                                           [](const Camera& camera, std::vector<WorldGeometry>& out) {
                                               for (EffectGeometry& g : EffectDrawing::Collect(camera))
                                                   out.push_back(std::move(static_cast<WorldGeometry&>(g)));
                                           },
                                           nullptr});

}  // namespace

std::vector<EffectGeometry> EffectDrawing::Collect(const Camera& camera) {
    std::vector<EffectGeometry> out;
    // One walk over the objects keeps the hierarchy order across the three kinds.
    for (GameObject* go : Object::FindObjectsOfType<GameObject>()) {
        for (const auto& c : go->components()) {
            if (!Drawable(c.get(), camera)) continue;
            // The three kinds are final classes: any other component is passed over by its type
            // alone (a cast through the hierarchy cost more than the rest of the walk).
            Component* component = c.get();
            const std::type_info& type = typeid(*component);
            EffectGeometry g;
            bool drawn = false;
            if (type == typeid(ParticleSystemRenderer))
                drawn = static_cast<ParticleSystemRenderer*>(component)->BuildGeometry(camera, g);
            else if (type == typeid(TrailRenderer))
                drawn = static_cast<TrailRenderer*>(component)->BuildGeometry(camera, g);
            else if (type == typeid(LineRenderer))
                drawn = static_cast<LineRenderer*>(component)->BuildGeometry(camera, g);
            else
                continue;
            if (drawn) out.push_back(std::move(g));
        }
    }
    return out;
}

}  // namespace engine
