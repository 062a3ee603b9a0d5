#include "engine/render/Material.h"

#include <cstdio>

#include "engine/render/Texture2D.h"

namespace engine {

Material::Material(std::string shaderName_, std::string name_) : name(std::move(name_)), shaderName(std::move(shaderName_)) {}

std::shared_ptr<Material> Material::Copy(const Material& source) { return std::make_shared<Material>(source); }

void Material::SetFloat(const std::string& property, float value) { _floats[property] = value; }

float Material::GetFloat(const std::string& property) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? 0.0f : it->second;
}

void Material::SetColor(const std::string& property, const Color& value) { _colors[property] = value; }

Color Material::GetColor(const std::string& property) const {
    auto it = _colors.find(property);
    if (it != _colors.end()) return it->second;
    return property == "_Color" ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0);
}

void Material::SetVector(const std::string& property, const Vector4& value) { _vectors[property] = value; }

Vector4 Material::GetVector(const std::string& property) const {
    auto it = _vectors.find(property);
    return it == _vectors.end() ? Vector4() : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
    _textures[property].texture = std::move(texture);
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
    auto it = _textures.find(property);
    return it == _textures.end() ? nullptr : it->second.texture;
}

void Material::SetTextureOffset(const std::string& property, const Vector2& offset) {
    _textures[property].offset = offset;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
    auto it = _textures.find(property);
    return it == _textures.end() ? Vector2(0, 0) : it->second.offset;
}

void Material::SetTextureScale(const std::string& property, const Vector2& scale) { _textures[property].scale = scale; }

Vector2 Material::GetTextureScale(const std::string& property) const {
    auto it = _textures.find(property);
    return it == _textures.end() ? Vector2(1, 1) : it->second.scale;
}

bool Material::HasProperty(const std::string& property) const {
    return _floats.count(property) || _colors.count(property) || _vectors.count(property) ||
           _textures.count(property);
}

std::string Material::Describe() const {
    std::map<std::string, std::string> lines;
    char buf[160];
    for (auto& [k, v] : _floats) {
        std::snprintf(buf, sizeof buf, "%g", v);
        lines[k] = buf;
    }
    for (auto& [k, c] : _colors) {
        std::snprintf(buf, sizeof buf, "(%g, %g, %g, %g)", c.r, c.g, c.b, c.a);
        lines[k] = buf;
    }
    for (auto& [k, v] : _vectors) {
        std::snprintf(buf, sizeof buf, "(%g, %g, %g, %g)", v.x, v.y, v.z, v.w);
        lines[k] = buf;
    }
    for (auto& [k, t] : _textures) {
        std::snprintf(buf, sizeof buf, " offset (%g, %g) scale (%g, %g)", t.offset.x, t.offset.y, t.scale.x, t.scale.y);
        lines[k] = (t.texture ? "texture '" + t.texture->name() + "'" : std::string("no texture")) + buf;
    }
    std::string out;
    for (auto& [k, v] : lines) out += k + "=" + v + "\n";
    return out;
}

}  // namespace engine
