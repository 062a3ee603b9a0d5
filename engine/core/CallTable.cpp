/*
 * Calls component methods by name. AddEntry stores one entry per name and class, Lookup picks the
 * entry that suits a component, and Call checks the argument's kind with Fits before running the
 * invoker. SendMessage does this for each component of an object and counts the calls made. The As
 * functions read an argument as one type, with a default when it holds another.
 */
#include "engine/core/CallTable.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// One class's method under a name: `match` tells whether a component can use it, and `kind` which
// arguments it takes.
struct Entry {
    std::type_index type;
    bool (*match)(const Component*);
    CallTable::ParamKind kind;
    CallTable::Invoker invoker;
};

std::unordered_map<std::string, std::vector<Entry>>& Table() {
    static std::unordered_map<std::string, std::vector<Entry>> table;
    return table;
}

// The class's own entry first, else the first base class entry that matches.
const Entry* Lookup(const Component* component, const std::string& name) {
    // This test must come first, since typeid below dereferences the pointer.
    if (!component) return nullptr;
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    const std::type_index own(typeid(*component));
    const Entry* found = nullptr;
    for (const Entry& e : it->second) {
        // An exact class match wins at once, even when a base class entry was registered earlier.
        // Among base entries the first registered is kept.
        if (e.type == own) return &e;
        if (!found && e.match(component)) found = &e;
    }
    return found;
}

bool Fits(CallTable::ParamKind kind, const CallArgument& a) {
    switch (kind) {
        // A method without a parameter accepts any argument and ignores it. The other kinds also
        // accept "none", which the As functions read as 0, an empty text or null.
        case CallTable::ParamKind::None: return true;
        case CallTable::ParamKind::Float:
        case CallTable::ParamKind::Int:
            // Floats and ints stand in for each other; AsFloat and AsInt convert.
            return std::holds_alternative<std::monostate>(a) || std::holds_alternative<float>(a) ||
                   std::holds_alternative<int>(a);
        case CallTable::ParamKind::Text:
            return std::holds_alternative<std::monostate>(a) || std::holds_alternative<std::string>(a);
        case CallTable::ParamKind::Object:
            return std::holds_alternative<std::monostate>(a) || std::holds_alternative<Ref<Object>>(a);
    }
    return false;
}

}  // namespace

bool CallTable::AddEntry(const std::string& name, std::type_index type, Match match, ParamKind kind, Invoker invoker) {
    // Checked before the lookup below, which would otherwise create an empty list for a refused
    // name.
    if (name.empty() || !invoker) return false;
    auto& entries = Table()[name];
    for (Entry& e : entries)
        if (e.type == type) {
            // Registering the same class and name again replaces the entry, so a class never has
            // two under one name.
            e = Entry{type, match, kind, std::move(invoker)};
            return true;
        }
    entries.push_back(Entry{type, match, kind, std::move(invoker)});
    return true;
}

bool CallTable::Has(const Component* component, const std::string& name) { return Lookup(component, name) != nullptr; }

bool CallTable::Call(Component* component, const std::string& name, const CallArgument& argument) {
    const Entry* e = Lookup(component, name);
    if (!e) return false;
    if (!Fits(e->kind, argument)) {
        Log::Warning("[Calls] " + component->TypeName() + "." + name + " on '" + component->name() +
                     "' takes another kind of argument; not called.");
        return false;
    }
    Invoker invoker = e->invoker;  // the table never changes, but keep the call self-contained
    invoker(*component, argument);
    return true;
}

int CallTable::SendMessage(GameObject* target, const std::string& name, const CallArgument& argument) {
    if (!target) return 0;
    // A called method may add or destroy components, so the loop runs over its own list of weak
    // references. One destroyed on the way reads as null and is skipped, and one added meanwhile
    // is not called.
    std::vector<Ref<Component>> components;
    components.reserve(target->components().size());
    for (const auto& c : target->components()) components.emplace_back(c.get());
    int called = 0;
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c && Call(c, name, argument)) ++called;
    }
    return called;
}

float CallTable::AsFloat(const CallArgument& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.0f;
}

int CallTable::AsInt(const CallArgument& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    // Converting a float outside the int range is undefined in C++, so NaN gives 0 and large
    // values are clamped first. Otherwise the fraction is dropped: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&a)) {
        // Toward zero, inside the int range.
        if (!(*f == *f)) return 0;
        // As a float this limit rounds to 2147483648, the first value past the range, hence the
        // "or equal".
        if (*f >= 2147483647.0f) return 2147483647;
        if (*f <= -2147483648.0f) return -2147483647 - 1;
        return static_cast<int>(*f);
    }
    return 0;
}

const std::string& CallTable::AsText(const CallArgument& a) {
    // Returned by reference, so the fallback must outlive the call. A text found is a reference
    // into the argument and lasts only as long as that does.
    static const std::string kEmpty;
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return kEmpty;
}

Object* CallTable::AsObject(const CallArgument& a) {
    // Null can mean another kind of argument or an object that is gone.
    if (auto* r = std::get_if<Ref<Object>>(&a)) return r->Get();
    return nullptr;
}

}  // namespace engine
