/*
 * Stores shader declarations, the ids of property names and the global property values. Names turn
 * into ids through one locked pool for the process, while global values sit in a service keyed by
 * those ids, so an id means the same name in every engine. The built-in shaders are made on first
 * use and the app's are added by Register; neither kind is removed, so the raw pointers from Find
 * stay valid. Nothing is drawn here: a shader only carries its properties, blend, lit flag and
 * passes.
 */
#include "engine/render/Shader.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/Services.h"

namespace engine {
namespace {

// Property names to ids: a pool of names for the whole process (ids never decide anything).
struct NamePool {
    std::mutex lock;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

NamePool& Pool() {
    // Never freed, so static initialisers and code run at exit can still turn names into ids.
    static auto* pool = new NamePool();
    return *pool;
}

// Floats, colours and vectors of one name share a slot in `values`: SetGlobalFloat with 2 stores
// (2, 0, 0, 0), replacing a colour set before under that name. A texture of the same name is kept
// apart.
struct Globals : Service {
    std::map<int, Vector4> values;
    std::map<int, std::shared_ptr<Texture>> textures;
};

// Builds one table entry. A Float or Range default goes in x, so Vector4(3, 0, 0, 0) means 3; a
// Range carries no limits.
Shader::Property P(const char* name, ShaderPropertyType type, Vector4 value = Vector4(), const char* tex = "") {
    Shader::Property p;
    p.name = name;
    p.id = Shader::PropertyToID(name);
    p.type = type;
    p.defaultValue = value;
    p.defaultTexture = tex;
    return p;
}

const Vector4 kWhite(1, 1, 1, 1);

const std::vector<std::unique_ptr<Shader>>& BuiltIns() {
    static const auto* shaders = [] {
        using T = ShaderPropertyType;
        auto* list = new std::vector<std::unique_ptr<Shader>>();
        // The blend also settles the queue: Opaque gives 2000, Alpha and Additive 3000.
        auto add = [list](const char* name, std::vector<Shader::Property> props, Shader::Blend blend, bool lit) {
            list->push_back(std::make_unique<Shader>(name, std::move(props), blend, lit));
        };
        add("Unlit/Texture", {P("_MainTex", T::Texture, {}, "white"), P("_Color", T::Color, kWhite)}, Shader::Blend::Opaque, false);
        add("Unlit/Color", {P("_Color", T::Color, kWhite)}, Shader::Blend::Opaque, false);
        add("Sprites/Default", {P("_MainTex", T::Texture, {}, "white"), P("_Color", T::Color, kWhite)}, Shader::Blend::Alpha, false);
        add("UI/Default", {P("_MainTex", T::Texture, {}, "white"), P("_Color", T::Color, kWhite)}, Shader::Blend::Alpha, false);
        add("UI/Dissolve",
            {P("_MainTex", T::Texture, {}, "white"), P("_Color", T::Color, kWhite), P("_FadeAmount", T::Range, Vector4(1, 0, 0, 0))},
            Shader::Blend::Alpha, false);
        add("Particles/Alpha Blended",
            {P("_MainTex", T::Texture, {}, "white"), P("_TintColor", T::Color, Vector4(0.5f, 0.5f, 0.5f, 0.5f))},
            Shader::Blend::Alpha, false);
        add("Particles/Additive",
            {P("_MainTex", T::Texture, {}, "white"), P("_TintColor", T::Color, Vector4(0.5f, 0.5f, 0.5f, 0.5f))},
            Shader::Blend::Additive, false);
        add("Particles/Emissive",
            {P("_MainTex", T::Texture, {}, "white"), P("_Color", T::Color, kWhite), P("_EmisColor", T::Color, Vector4(0, 0, 0, 1))},
            Shader::Blend::Alpha, false);
        // The one built-in that lights reach. Its "" defaults name no texture, unlike "white" for
        // the main one.
        add("Pets/Surface",
            {P("_MainTex", T::Texture, {}, "white"), P("_Color", T::Color, kWhite), P("_RimColor", T::Color, kWhite),
             P("_RimStrength", T::Float), P("_RimPower", T::Float, Vector4(3, 0, 0, 0)), P("_RimMin", T::Range),
             P("_RimMax", T::Range, Vector4(1, 0, 0, 0)), P("_EmissionPower", T::Float), P("_OverlayTex", T::Texture, {}, ""),
             P("_OverlayFade", T::Range, Vector4(1, 0, 0, 0)), P("_BottomUpTex", T::Texture, {}, ""),
             P("_BottomUpTexFade", T::Range), P("_BottomUpWorldPos", T::Vector)},
            Shader::Blend::Opaque, true);
        return list;
    }();
    return *shaders;
}

// The app's shaders, filled before main().
std::map<std::string, std::unique_ptr<Shader>>& Registered() {
    static auto* shaders = new std::map<std::string, std::unique_ptr<Shader>>();
    return *shaders;
}

}  // namespace

bool Shader::Register(Declaration declaration) {
    const std::string name = declaration.name;
    bool builtIn = false;
    for (const auto& s : BuiltIns()) builtIn = builtIn || s->name() == name;
    // Checked before any id is given, so a refused declaration adds none of its property names to
    // the pool.
    if (name.empty() || builtIn || Registered().count(name) || declaration.passes.empty()) {
        std::fprintf(stderr, "render: the shader '%s' was refused (no name, a taken one or no pass)\n", name.c_str());
        return false;
    }
    // Ids the caller filled in are overwritten, so they match the names.
    for (Property& p : declaration.properties) p.id = PropertyToID(p.name);
    // Alpha puts every app shader in queue 3000, even one whose passes all use Replace; each pass
    // names its own blend.
    auto shader = std::make_unique<Shader>(name, std::move(declaration.properties), Blend::Alpha, false);
    shader->_supported = declaration.supported;
    shader->_passes = std::move(declaration.passes);
    Registered().emplace(name, std::move(shader));
    return true;
}

Shader::Property Shader::MakeProperty(const std::string& name, ShaderPropertyType type, const Vector4& defaultValue,
                                      const std::string& defaultTexture) {
    Property p;
    p.name = name;
    p.id = PropertyToID(name);
    p.type = type;
    p.defaultValue = defaultValue;
    p.defaultTexture = defaultTexture;
    return p;
}

Shader::Shader(std::string name, std::vector<Property> properties, Blend blend, bool lit)
    : _name(std::move(name)), _properties(std::move(properties)), _blend(blend), _lit(lit) {}

const Shader* Shader::Find(const std::string& name) {
    for (const auto& s : BuiltIns())
        if (s->name() == name) return s.get();
    auto it = Registered().find(name);
    return it == Registered().end() ? nullptr : it->second.get();
}

int Shader::PropertyToID(const std::string& name) {
    NamePool& pool = Pool();
    // Held over both the search and the insertion, so two threads asking for a new name get one
    // id.
    std::lock_guard<std::mutex> guard(pool.lock);
    auto it = pool.ids.find(name);
    if (it != pool.ids.end()) return it->second;
    // Ids count from 1, which leaves 0, a Property's initial id, unused: the first name gets 1 and
    // sits at names[0].
    int id = static_cast<int>(pool.names.size()) + 1;
    pool.ids.emplace(name, id);
    pool.names.push_back(name);
    return id;
}

std::string Shader::IDToName(int id) {
    NamePool& pool = Pool();
    std::lock_guard<std::mutex> guard(pool.lock);
    return id >= 1 && id <= static_cast<int>(pool.names.size()) ? pool.names[static_cast<size_t>(id - 1)] : std::string();
}

const Shader::Property* Shader::FindProperty(int id) const {
    for (const auto& p : _properties)
        if (p.id == id) return &p;
    return nullptr;
}

void Shader::SetGlobalFloat(const std::string& name, float value) {
    Services::Get<Globals>().values[PropertyToID(name)] = Vector4(value, 0, 0, 0);
}
void Shader::SetGlobalColor(const std::string& name, const Color& c) {
    Services::Get<Globals>().values[PropertyToID(name)] = Vector4(c.r, c.g, c.b, c.a);
}
void Shader::SetGlobalVector(const std::string& name, const Vector4& value) {
    Services::Get<Globals>().values[PropertyToID(name)] = value;
}
void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    Services::Get<Globals>().textures[PropertyToID(name)] = std::move(texture);
}
// Reads x, so a global last set as a colour gives its red.
float Shader::GetGlobalFloat(const std::string& name) { return GetGlobalVector(name).x; }
Color Shader::GetGlobalColor(const std::string& name) {
    Vector4 v = GetGlobalVector(name);
    return Color(v.x, v.y, v.z, v.w);
}
Vector4 Shader::GetGlobalVector(const std::string& name) {
    auto& g = Services::Get<Globals>();
    // PropertyToID gives an unknown name an id, so even a failed lookup adds it to the pool.
    auto it = g.values.find(PropertyToID(name));
    return it == g.values.end() ? Vector4() : it->second;
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& name) {
    auto& g = Services::Get<Globals>();
    auto it = g.textures.find(PropertyToID(name));
    return it == g.textures.end() ? nullptr : it->second;
}
bool Shader::HasGlobal(int id) {
    // Find may give null, which counts as nothing set. A texture set to null still counts as set,
    // since its key is in the map.
    auto* g = Services::Find<Globals>();
    return g && (g->values.count(id) || g->textures.count(id));
}

}  // namespace engine
