/*
 * Gives derived records a text id and a base they can be deleted through.
 */
#pragma once
// The row identifier every table row starts with.

#include <string>
#include <utility>

#include "engine/assets/Json.h"

class BaseData {
public:
    std::string Id;

    BaseData() = default;
    explicit BaseData(std::string id) : Id(std::move(id)) {}
    // The destructor below would suppress the implicit moves, so they are spelled out.
    BaseData(const BaseData&) = default;
    BaseData(BaseData&&) = default;
    BaseData& operator=(const BaseData&) = default;
    BaseData& operator=(BaseData&&) = default;
    virtual ~BaseData() = default;
};
JSON_DECLARE_RECORD(BaseData)
