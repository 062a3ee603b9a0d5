#pragma once
// Listener delegate: one member function bound to one target object, taking no,
// one or two arguments. Args are the argument types without const or reference;
// the bound method may take each one by value or by const reference.
//
// Two callbacks are equal when they call the same method on the same target
// object, whichever Callback instance carries them. A callback built from a null
// target or a null method is empty.
//
// A target that is an engine Object is held weakly: once the object is destroyed the
// callback calls nothing (TargetAlive() is false), so a list that still holds it
// skips it instead of calling freed memory.

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/ObjectLife.h"

namespace callback_detail {

using Life = std::shared_ptr<engine::detail::ObjectLife>;

// The liveness record of a target that is an engine Object (also when reached through
// another of its bases), else null.
template <typename T>
Life LifeOf(const T* target) {
    if (target == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        return static_cast<const engine::Object*>(target)->Life();
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (const auto* object = dynamic_cast<const engine::Object*>(target)) return object->Life();
    }
    return nullptr;
}

inline bool LifeAlive(const Life& life) { return life == nullptr || life->alive; }

// Two targets at one address are one target unless both are engine Objects with different
// records (an object freed and another made at its address).
inline bool SameTarget(const void* a, const Life& lifeA, const void* b, const Life& lifeB) {
    if (a != b) return false;
    return lifeA == nullptr || lifeB == nullptr || lifeA == lifeB;
}

template <typename... Ts>
struct TypeList {};

// Demangled name of a type, cached for the whole run.
inline std::string_view TypeText(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> cache;
    auto it = cache.find(type);
    if (it == cache.end()) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        std::string text = (status == 0 && demangled != nullptr) ? demangled : type.name();
        std::free(demangled);
        it = cache.emplace(type, std::move(text)).first;
    }
    return it->second;
}

// The unqualified name of the function or member function Method, read from the
// compiler's signature text ("HandleDialogs" for &EntryPoint::HandleDialogs).
template <auto Method>
std::string_view MethodNameOf() {
    std::string_view text = __PRETTY_FUNCTION__;
    constexpr std::string_view key = "Method = ";
    auto start = text.find(key);
    if (start == std::string_view::npos) return {};
    start += key.size();
    auto end = text.find_first_of(";]", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view name = text.substr(start, end - start);
    auto scope = name.rfind("::");
    if (scope != std::string_view::npos) name.remove_prefix(scope + 2);
    while (!name.empty() && (name.front() == '&' || name.front() == ' ')) name.remove_prefix(1);
    return name;
}

// A method parameter P accepts an argument of type A when it takes A by value
// or by const reference.
template <typename P, typename A>
inline constexpr bool ParamTakes = std::is_same_v<P, A> || std::is_same_v<P, const A&>;

template <typename Params, typename Args>
struct ParamsTake : std::false_type {};

template <typename... P, typename... A>
    requires(sizeof...(P) == sizeof...(A))
struct ParamsTake<TypeList<P...>, TypeList<A...>> : std::bool_constant<(ParamTakes<P, A> && ...)> {};

template <typename M>
struct MethodTraits {
    static constexpr bool IsMethod = false;
};

#define CALLBACK_METHOD_TRAITS(qualifiers)                           \
    template <typename C, typename... P>                             \
    struct MethodTraits<void (C::*)(P...) qualifiers> {              \
        static constexpr bool IsMethod = true;                       \
        using Class = C;                                             \
        using Params = TypeList<P...>;                               \
    }

CALLBACK_METHOD_TRAITS();
CALLBACK_METHOD_TRAITS(const);
CALLBACK_METHOD_TRAITS(noexcept);
CALLBACK_METHOD_TRAITS(const noexcept);

#undef CALLBACK_METHOD_TRAITS

}  // namespace callback_detail

// True when M is a void member function that can be called on a T and takes
// arguments of the types Args (each by value or by const reference).
template <typename T, typename M, typename... Args>
concept ListenerMethodFor =
    callback_detail::MethodTraits<M>::IsMethod &&
    std::is_convertible_v<T*, typename callback_detail::MethodTraits<M>::Class*> &&
    callback_detail::ParamsTake<typename callback_detail::MethodTraits<M>::Params,
                                callback_detail::TypeList<Args...>>::value;

template <typename... Args>
class Callback {
    static_assert(sizeof...(Args) <= 2, "a listener takes at most two arguments");
    static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                  "callback argument types are given without const or reference");

public:
    Callback() = default;

    // methodName names the method in log lines; without it the method's type is shown.
    template <typename T, typename M>
        requires ListenerMethodFor<T, M, Args...>
    Callback(T* target, M method, std::string_view methodName = {}) {
        using C = typename callback_detail::MethodTraits<M>::Class;
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member function pointer too large");
        if (target == nullptr || method == nullptr) return;
        _object = static_cast<void*>(static_cast<C*>(target));
        std::memcpy(_method.data(), &method, sizeof(M));
        _methodType = &typeid(M);
        _targetType = &typeid(T);
        _methodName = methodName;
        _invoke = &CallMember<C, M>;
        _life = callback_detail::LifeOf(target);
    }

    explicit operator bool() const { return _invoke != nullptr; }

    // False once a target that is an engine Object has been destroyed.
    bool TargetAlive() const { return callback_detail::LifeAlive(_life); }

    // Calls the method, unless the target is gone; the callback must not be empty.
    void Invoke(const Args&... args) const {
        if (TargetAlive()) _invoke(_object, _method, args...);
    }
    void operator()(const Args&... args) const { Invoke(args...); }

    bool operator==(const Callback& other) const {
        if (_invoke == nullptr || other._invoke == nullptr) return _invoke == other._invoke;
        return callback_detail::SameTarget(_object, _life, other._object, other._life) &&
               *_methodType == *other._methodType && _method == other._method;
    }

    // The target object (as the method's class), null when empty.
    const void* Target() const { return _object; }

    // The method's name when known, else its type; "" when empty.
    std::string_view MethodName() const {
        if (!_methodName.empty() || _methodType == nullptr) return _methodName;
        return callback_detail::TypeText(*_methodType);
    }

    // The target's class name; "" when empty.
    std::string_view TargetName() const {
        return _targetType == nullptr ? std::string_view() : callback_detail::TypeText(*_targetType);
    }

    // "Callback", "Callback`1" or "Callback`2".
    static constexpr std::string_view TypeName() {
        if constexpr (sizeof...(Args) == 0)
            return "Callback";
        else if constexpr (sizeof...(Args) == 1)
            return "Callback`1";
        else
            return "Callback`2";
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename C, typename M>
    static void CallMember(void* object, const MethodBytes& bytes, const Args&... args) {
        M method{};
        std::memcpy(&method, bytes.data(), sizeof(M));
        (static_cast<C*>(object)->*method)(args...);
    }

    void* _object = nullptr;
    MethodBytes _method{};
    const std::type_info* _methodType = nullptr;
    const std::type_info* _targetType = nullptr;
    std::string_view _methodName;
    void (*_invoke)(void*, const MethodBytes&, const Args&...) = nullptr;
    callback_detail::Life _life;  // null for targets that are no engine Object
};
