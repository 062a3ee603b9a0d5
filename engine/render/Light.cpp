/*
 * Keeps a shared service list of references to enabled lights: OnEnable appends, OnDisable
 * removes, and allEnabled turns it into plain pointers.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

struct EnabledLights : Service {
    std::vector<Ref<Light>> list;
};

}  // namespace

std::vector<Light*> Light::allEnabled() {
    std::vector<Light*> out;
    // References that have gone empty are skipped here and erased at the next enable or disable.
    for (const auto& ref : Services::Get<EnabledLights>().list)
        if (Light* l = ref.Get()) out.push_back(l);
    return out;
}

void Light::OnEnable() {
    auto& list = Services::Get<EnabledLights>().list;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Light>& r) { return !r; }), list.end());
    // Appending keeps the list in enable order.
    list.push_back(Ref<Light>(this));
}

void Light::OnDisable() {
    auto& list = Services::Get<EnabledLights>().list;
    Ref<Light> self(this);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Light>& r) { return !r || r == self; }), list.end());
}

}  // namespace engine
