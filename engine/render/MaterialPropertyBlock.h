/*
 * Holds override values in two maps keyed by shader property id, one for numbers and one for
 * textures. Floats, colours and vectors share a four-component entry, so the last set for an id
 * wins whatever its kind. Reads look in the block alone, with no fallback to globals or shader
 * defaults.
 */
#pragma once
// MaterialPropertyBlock: values that a renderer draws with in place of its materials' own,
// without changing (or copying) the materials. Set with Renderer::SetPropertyBlock.

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { _values[id] = Vector4(value, 0, 0, 0); }
    void SetColor(const std::string& name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, const Color& c) { _values[id] = Vector4(c.r, c.g, c.b, c.a); }
    void SetVector(const std::string& name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }
    void SetVector(int id, const Vector4& v) { _values[id] = v; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { SetTexture(Shader::PropertyToID(name), std::move(t)); }
    // A null texture is stored as an entry, so HasTexture is true for it and isEmpty is false.
    void SetTexture(int id, std::shared_ptr<Texture> t) { _textures[id] = std::move(t); }

    // Zero / clear / null for a value not in the block.
    float GetFloat(const std::string& name) const { return GetVector(name).x; }
    Color GetColor(const std::string& name) const {
        Vector4 v = GetVector(name);
        return Color(v.x, v.y, v.z, v.w);
    }
    Vector4 GetVector(const std::string& name) const {
        auto it = _values.find(Shader::PropertyToID(name));
        // A stored zero reads the same as a missing value; HasValue tells them apart.
        return it == _values.end() ? Vector4() : it->second;
    }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const {
        auto it = _textures.find(Shader::PropertyToID(name));
        return it == _textures.end() ? nullptr : it->second;
    }
    bool HasValue(int id) const { return _values.count(id) > 0; }
    bool HasTexture(int id) const { return _textures.count(id) > 0; }

    bool isEmpty() const { return _values.empty() && _textures.empty(); }
    void Clear() {
        _values.clear();
        _textures.clear();
    }
    // A reference to the live map, not a snapshot: later sets and Clear show through it, and Clear
    // invalidates iterators into it.
    const std::map<int, Vector4>& values() const { return _values; }
    const std::map<int, std::shared_ptr<Texture>>& textures() const { return _textures; }

private:
    std::map<int, Vector4> _values;
    std::map<int, std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
