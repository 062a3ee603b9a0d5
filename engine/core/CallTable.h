#pragma once
// The operations of component classes that can be called by name: the table behind SendMessage,
// Component::Invoke and animation clip events. A class registers its operations from its source
// file, like the console commands:
//
//     const bool kCalls = engine::CallTable::Add<Door>("Open", &Door::Open) &&
//                         engine::CallTable::Add<Door>("SetSpeed", &Door::SetSpeed);  // void(float)
//
// An operation takes no argument or one float, int, text (const std::string&) or object
// (Object*). A class answers to the operations registered for it and for its base classes; one
// registered for the class itself wins over a base class's of the same name.
//
// Arguments: an operation without a parameter ignores the argument; a float and an int convert
// into each other (toward zero); no argument passes 0, "" or null; a text or object given to an
// operation of another kind is refused with a warning and nothing is called.
//
// The table is code, not run state: it is filled before main() and never changes afterwards.

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <type_traits>

#include "engine/core/CallArgument.h"

namespace engine {

class Component;
class GameObject;
class Object;

class CallTable {
public:
    enum class ParamKind { None, Float, Int, Text, Object };
    using Invoker = std::function<void(Component&, const CallArgument&)>;

    template <class T>
    static bool Add(const std::string& name, void (T::*method)()) {
        return AddEntry<T>(name, ParamKind::None, [method](Component& c, const CallArgument&) {
            (static_cast<T&>(c).*method)();
        });
    }
    template <class T>
    static bool Add(const std::string& name, void (T::*method)(float)) {
        return AddEntry<T>(name, ParamKind::Float, [method](Component& c, const CallArgument& a) {
            (static_cast<T&>(c).*method)(AsFloat(a));
        });
    }
    template <class T>
    static bool Add(const std::string& name, void (T::*method)(int)) {
        return AddEntry<T>(name, ParamKind::Int, [method](Component& c, const CallArgument& a) {
            (static_cast<T&>(c).*method)(AsInt(a));
        });
    }
    template <class T>
    static bool Add(const std::string& name, void (T::*method)(const std::string&)) {
        return AddEntry<T>(name, ParamKind::Text, [method](Component& c, const CallArgument& a) {
            (static_cast<T&>(c).*method)(AsText(a));
        });
    }
    template <class T>
    static bool Add(const std::string& name, void (T::*method)(Object*)) {
        return AddEntry<T>(name, ParamKind::Object, [method](Component& c, const CallArgument& a) {
            (static_cast<T&>(c).*method)(AsObject(a));
        });
    }

    // True when the component's class (or a base class) has an operation of that name.
    static bool Has(const Component* component, const std::string& name);
    // Calls the named operation on the component. False when its class has none, or the argument
    // does not fit (logged); exceptions from the operation reach the caller.
    static bool Call(Component* component, const std::string& name, const CallArgument& argument = {});
    // Calls it on every component of the object that has one, in component order (components
    // destroyed by an earlier call are skipped); returns how many were called.
    static int SendMessage(GameObject* target, const std::string& name, const CallArgument& argument = {});

private:
    using Match = bool (*)(const Component*);

    template <class T>
    static bool AddEntry(const std::string& name, ParamKind kind, Invoker invoker) {
        static_assert(std::is_base_of_v<Component, T>, "CallTable::Add needs a Component class");
        return AddEntry(name, std::type_index(typeid(T)), &IsA<T>, kind, std::move(invoker));
    }
    template <class T>
    static bool IsA(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    static bool AddEntry(const std::string& name, std::type_index type, Match match, ParamKind kind, Invoker invoker);

    static float AsFloat(const CallArgument& a);
    static int AsInt(const CallArgument& a);
    static const std::string& AsText(const CallArgument& a);
    static Object* AsObject(const CallArgument& a);
};

}  // namespace engine
