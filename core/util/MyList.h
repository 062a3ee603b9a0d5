#pragma once
// A growable list that also accepts untyped additions.

#include <any>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"

template <typename T>
class MyList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    void Add(const T& item) { this->push_back(item); }

    // The item must hold a T, or nothing (appended as T's default). Any other item is
    // a type error: it is logged, nothing is added and false is returned.
    bool Add(const std::any& item) {
        if (!item.has_value()) {
            this->push_back(T{});
            return true;
        }
        if (const T* value = std::any_cast<T>(&item)) {
            this->push_back(*value);
            return true;
        }
        engine::Log::Error(std::string("[MyList] Cannot add an item of type ") + item.type().name() +
                           " to a list of " + typeid(T).name() + ".");
        return false;
    }
};
