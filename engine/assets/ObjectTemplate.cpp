/*
 * Keeps a name and a builder function together and makes each copy by calling the builder with the
 * wanted parent.
 */
#include "engine/assets/ObjectTemplate.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, ContentCatalog::TemplateBuilder builder)
    : _name(std::move(name)), _builder(std::move(builder)) {}

std::shared_ptr<ObjectTemplate> ObjectTemplate::Create(std::string name, ContentCatalog::TemplateBuilder builder) {
    return std::make_shared<ObjectTemplate>(std::move(name), std::move(builder));
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
    // Calling an empty std::function would throw, so a missing builder gives null.
    if (!_builder) return nullptr;
    return _builder(parent);
}

}  // namespace engine
