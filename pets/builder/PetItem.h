#pragma once
// One entry of the pet builder's model cache: a pet id's loaded object template, the load that
// produced it, and the number of live pets made from it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/ObjectTemplate.h"

class PetItem {
public:
    PetItem(std::string id, std::shared_ptr<engine::ObjectTemplate> petPrefab)
        : Id(std::move(id)), PetPrefab(std::move(petPrefab)) {}

    std::string Id;
    std::shared_ptr<engine::ObjectTemplate> PetPrefab;
    engine::AssetOperationHandle Handle;
    int32_t InstanceCount = 0;
};
