/*
 * Stores a material's numbers and textures in two maps keyed by shader property id, and resolves
 * reads through fallbacks. Floats, colours and vectors share one four-component form, so the typed
 * getters are views of GetVector. Textures live in slots that also hold scale and offset, with a
 * flag telling a texture that was set from a slot made for its coordinates. DescribeValues prints
 * through the same getters, so its text shows resolved values, globals included.
 */
#include "engine/render/Material.h"

#include <cstdio>

#include "engine/render/Texture.h"

namespace engine {
namespace {

std::string Number(float v) {
    char buf[32];
    // snprintf bounds the write: a huge float, which can need about 40 characters, is cut to 31
    // rather than overrunning the buffer.
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}

std::string Text(ShaderPropertyType type, const Vector4& v) {
    switch (type) {
        case ShaderPropertyType::Color:
            return "RGBA(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ", " + Number(v.w) + ")";
        case ShaderPropertyType::Vector:
            return "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ", " + Number(v.w) + ")";
        default:
            return Number(v.x);
    }
}

}  // namespace

int Material::kColor() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}
int Material::kMainTex() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

Material::Material(const Shader* shader, std::string name) : _name(std::move(name)), _shader(shader) {}

std::shared_ptr<Material> Material::Create(const Shader* shader, const std::string& name) {
    return std::make_shared<Material>(shader, name);
}

// The maps are copied, so later sets on one material leave the other alone, but both point to the
// same texture objects.
std::shared_ptr<Material> Material::Copy(const Material& other) { return std::make_shared<Material>(other); }

bool Material::HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }
bool Material::HasProperty(int id) const { return _shader && _shader->FindProperty(id); }

// Replaces the whole entry: setting 0.5 over a colour leaves (0.5, 0, 0, 0), so nothing of the old
// green, blue or alpha remains.
void Material::SetFloat(int id, float value) { _values[id] = Vector4(value, 0, 0, 0); }
void Material::SetColor(int id, const Color& c) { _values[id] = Vector4(c.r, c.g, c.b, c.a); }
void Material::SetVector(int id, const Vector4& value) { _values[id] = value; }

Vector4 Material::GetVector(int id) const {
    if (auto it = _values.find(id); it != _values.end()) return it->second;
    // A global is tried before the shader's default, so a declared default shows only when neither
    // the material nor a global supplies the value.
    if (Shader::HasGlobal(id)) return Shader::GetGlobalVector(Shader::IDToName(id));
    if (_shader)
        if (const Shader::Property* p = _shader->FindProperty(id)) return p->defaultValue;
    return Vector4();
}
float Material::GetFloat(int id) const { return GetVector(id).x; }
Color Material::GetColor(int id) const {
    Vector4 v = GetVector(id);
    return Color(v.x, v.y, v.z, v.w);
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    TextureSlot& slot = _textures[id];
    slot.texture = std::move(texture);
    // Marks even a null texture as set, so GetTexture returns null instead of falling back to a
    // global.
    slot.set = true;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    if (auto it = _textures.find(id); it != _textures.end() && it->second.set) return it->second.texture;
    if (Shader::HasGlobal(id)) return Shader::GetGlobalTexture(Shader::IDToName(id));
    return nullptr;
}

// May create a slot whose `set` is still false; GetTexture then goes on to the global as if there
// were no slot.
void Material::SetTextureScale(int id, const Vector2& scale) { _textures[id].scale = scale; }
Vector2 Material::GetTextureScale(int id) const {
    auto it = _textures.find(id);
    return it == _textures.end() ? Vector2(1, 1) : it->second.scale;
}
void Material::SetTextureOffset(int id, const Vector2& offset) { _textures[id].offset = offset; }
Vector2 Material::GetTextureOffset(int id) const {
    auto it = _textures.find(id);
    return it == _textures.end() ? Vector2() : it->second.offset;
}

std::string Material::DescribeValues(const std::string& indent) const {
    std::string out;
    auto texture = [this](int id) {
        std::shared_ptr<Texture> t = GetTexture(id);
        std::string s = t ? "'" + t->name() + "' " + std::to_string(t->width()) + "x" + std::to_string(t->height()) : "none";
        auto it = _textures.find(id);
        if (it != _textures.end() && (it->second.scale.x != 1 || it->second.scale.y != 1 || it->second.offset.x != 0 ||
                                      it->second.offset.y != 0))
            s += " scale (" + Number(it->second.scale.x) + ", " + Number(it->second.scale.y) + ") offset (" +
                 Number(it->second.offset.x) + ", " + Number(it->second.offset.y) + ")";
        return s;
    };
    if (_shader)
        for (const Shader::Property& p : _shader->properties())
            out += indent + p.name + " = " +
                   (p.type == ShaderPropertyType::Texture ? texture(p.id) : Text(p.type, GetVector(p.id))) + "\n";
    // Without a declaration the kind is unknown, so four components are printed: a float 0.5 reads
    // "(0.500, 0.000, 0.000, 0.000)". With no shader, all stored values are listed here.
    for (const auto& [id, v] : _values)
        if (!HasProperty(id)) out += indent + Shader::IDToName(id) + " = " + Text(ShaderPropertyType::Vector, v) + " (undeclared)\n";
    for (const auto& [id, slot] : _textures)
        if (!HasProperty(id) && slot.set) out += indent + Shader::IDToName(id) + " = " + texture(id) + " (undeclared)\n";
    return out;
}

}  // namespace engine
