#pragma once
// The app's event bus: a static, synchronous broadcast of SignalType events.
//
//   Signal::AddListener<SignalType::SelectBrush>(this, &Painter::HandleBrush);
//   Signal::AddListener<SignalType::SelectBrush, &Painter::HandleBrush>(this);  // names the method in log lines
//   Signal::Send<SignalType::SelectBrush>("crayon");
//   Signal::RemoveListener<SignalType::SelectBrush>(this, &Painter::HandleBrush);
//
// The typed calls check the kind's shape (SignalType.h) at compile time. The calls
// taking the kind as a value and a Callback check at run time instead: a kind's
// listener list takes the shape of its first listener, and adds, removals and
// sends of another shape are refused with a log line.
//
// Send calls the kind's listeners in the order of adding, before it returns. A listener
// added during a send hears the kind from the next send on; one removed during a send
// (by itself, by another listener, or by a destructor that runs meanwhile) is not
// called again, not even later in that send. A listener whose target is an engine
// Object is skipped, and dropped, once the object is gone; other targets must remove
// their listeners before they go away.
// The table belongs to the running engine (engine::Services): a new Engine starts with
// no listeners. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/signals/Callback.h"
#include "core/signals/SignalType.h"
#include "core/util/HandlerList.h"
#include "engine/console/StateFields.h"
#include "engine/core/Log.h"

namespace signal_detail {

// An argument of type A passed for a parameter of type D: pointers convert
// implicitly (derived to base, nullptr), numbers, flags and enumerations must
// match exactly, other types convert to const D&.
template <typename A, typename D>
constexpr bool ArgFits() {
    if constexpr (std::is_pointer_v<D>)
        return std::is_convertible_v<A, D>;
    else if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D>)
        return std::is_same_v<std::remove_cvref_t<A>, D>;
    else
        return std::is_convertible_v<A, const D&>;
}

// An argument as --log-signals prints it: texts quoted, numbers, flags, enumeration members by
// name, objects by name.
template <typename T>
std::string ArgText(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
        return "\"" + std::string(value) + "\"";
    } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
        return value ? "\"" + std::string(value) + "\"" : std::string("null");
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<V>) {
        return engine::StateFields::NumberText(static_cast<double>(value));
    } else if constexpr (std::is_arithmetic_v<V>) {
        return std::to_string(value);
    } else if constexpr (std::is_enum_v<V>) {
        if constexpr (requires { EnumMembers<V>::Names; })
            return EnumUtils::ToString(value);
        else
            return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_pointer_v<V>) {
        if (value == nullptr) return "null";
        if constexpr (requires { value->name(); }) return "'" + std::string(value->name()) + "'";
        return "(object)";
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return "(value)";
    }
}

template <typename Args, typename Params>
struct ArgsFit : std::false_type {};

template <typename... A, typename... D>
    requires(sizeof...(A) == sizeof...(D))
struct ArgsFit<callback_detail::TypeList<A...>, callback_detail::TypeList<D...>>
    : std::bool_constant<(ArgFits<A, D>() && ...)> {};

template <typename Shape>
struct ShapeTraits;

template <typename... P>
struct ShapeTraits<SignalArgs<P...>> {
    using Listener = Callback<std::remove_cvref_t<P>...>;
    using Params = callback_detail::TypeList<std::remove_cvref_t<P>...>;
    template <typename T, typename M>
    static constexpr bool Accepts = ListenerMethodFor<T, M, std::remove_cvref_t<P>...>;
    template <typename... A>
    static constexpr bool Sendable = ArgsFit<callback_detail::TypeList<A...>, Params>::value;
};

}  // namespace signal_detail

template <SignalType Kind>
concept SignalHasShape = !std::is_same_v<typename SignalShape<Kind>::Args, NoSignalShape>;

// The Callback type of a kind's listeners.
template <SignalType Kind>
    requires SignalHasShape<Kind>
using SignalListener = typename signal_detail::ShapeTraits<typename SignalShape<Kind>::Args>::Listener;

// Method M called on a T can listen to Kind.
template <SignalType Kind, typename T, typename M>
concept SignalListenerFor =
    SignalHasShape<Kind> &&
    signal_detail::ShapeTraits<typename SignalShape<Kind>::Args>::template Accepts<T, M>;

// Kind can be sent with arguments of the types A.
template <SignalType Kind, typename... A>
concept SignalSendableWith =
    SignalHasShape<Kind> &&
    signal_detail::ShapeTraits<typename SignalShape<Kind>::Args>::template Sendable<A...>;

class Signal {
public:
    // Typed calls. safe refuses a listener already registered for the kind.
    template <SignalType Kind, typename T, typename M>
        requires SignalListenerFor<Kind, T, M>
    static void AddListener(T* target, M method, bool safe = true) {
        AddListener(Kind, SignalListener<Kind>(target, method), safe);
    }

    template <SignalType Kind, auto Method, typename T>
        requires SignalListenerFor<Kind, T, decltype(Method)>
    static void AddListener(T* target, bool safe = true) {
        AddListener(Kind, SignalListener<Kind>(target, Method, callback_detail::MethodNameOf<Method>()), safe);
    }

    template <SignalType Kind, typename T, typename M>
        requires SignalListenerFor<Kind, T, M>
    static void RemoveListener(T* target, M method) {
        RemoveListener(Kind, SignalListener<Kind>(target, method));
    }

    template <SignalType Kind, auto Method, typename T>
        requires SignalListenerFor<Kind, T, decltype(Method)>
    static void RemoveListener(T* target) {
        RemoveListener(Kind, SignalListener<Kind>(target, Method, callback_detail::MethodNameOf<Method>()));
    }

    template <SignalType Kind, typename... A>
        requires SignalSendableWith<Kind, A...>
    static void Send(A&&... args) {
        SendConverted(Kind, typename signal_detail::ShapeTraits<typename SignalShape<Kind>::Args>::Params(),
                      std::forward<A>(args)...);
    }

    // Calls checked at run time.
    template <typename... A>
    static void AddListener(SignalType kind, const Callback<A...>& listener, bool safe = true);

    template <typename... A>
    static void RemoveListener(SignalType kind, const Callback<A...>& listener);

    // The shape of the send is the argument types exactly as given (a text
    // literal is not a std::string).
    template <typename... A>
    static void Send(SignalType kind, const A&... args) {
        SendShape<A...>(kind, args...);
    }

    // True when the kind has listeners without arguments.
    static bool HasListenerType(SignalType kind, const Callback<>& listener);
    static void ClearAllListenersForSignal(SignalType kind);
    static void ClearAll();
    // A text listing of every kind with listeners and its listeners' targets and methods.
    static std::string RegisteredListeners();
    // Logs every send of the running engine as "[Signal] KIND ARG ..." (--log-signals).
    static void SetLogging(bool on);
    static bool Logging();

private:
    // One kind's listeners, of one shape. A send holds the list, so the list outlives the
    // send even when the kind's entry leaves the table meanwhile.
    struct KindList {
        virtual ~KindList() = default;
        virtual std::type_index Shape() const = 0;
        virtual std::string_view TypeName() const = 0;
        virtual void Describe(std::string& out) const = 0;
        virtual bool Empty() const = 0;
        virtual void Clear() = 0;
    };

    template <typename... A>
    struct TypedList final : KindList {
        HandlerList<Callback<A...>> Items;

        std::type_index Shape() const override { return ShapeOf<A...>(); }
        std::string_view TypeName() const override { return Callback<A...>::TypeName(); }
        void Describe(std::string& out) const override {
            Items.ForEach([&out](const Callback<A...>& item) {
                out += "         ";
                out += item.TargetName();
                out += " / ";
                out += item.MethodName();
                out += "\n";
            });
        }
        bool Empty() const override { return Items.Empty(); }
        void Clear() override { Items.Clear(); }
    };

    template <typename... A>
    struct ShapeTag {};

    template <typename... A>
    static std::type_index ShapeOf() {
        return std::type_index(typeid(ShapeTag<A...>));
    }

    using Table = std::map<SignalType, std::shared_ptr<KindList>>;
    struct EventTableService;
    // mEventTable of the running engine.
    static Table& EventTable();
    // Takes the kind's entry out of the table when it is still `list` and has no listener left.
    static void DropIfEmpty(SignalType kind, const KindList& list);

    static void LogMissingEntry(SignalType kind);
    static void LogDuplicate(SignalType kind, std::string_view methodName);
    static void LogWrongAddType(std::string_view newType, std::string_view storedType);

    template <typename... D, typename... A>
    static void SendConverted(SignalType kind, callback_detail::TypeList<D...>, A&&... args) {
        SendShape<D...>(kind, std::forward<A>(args)...);
    }

    template <typename... D>
    static void SendShape(SignalType kind, const std::type_identity_t<D>&... args);
};

template <typename... A>
void Signal::AddListener(SignalType kind, const Callback<A...>& listener, bool safe) {
    if (!listener) {
        engine::Log::Warning("Error - Listener Delegate is null");
        return;
    }
    Table& table = EventTable();
    auto it = table.find(kind);
    // An entry whose listeners are all gone counts as none: the new listener fixes the shape.
    if (it != table.end() && it->second->Empty()) {
        table.erase(it);
        it = table.end();
    }
    if (it == table.end()) {
        auto list = std::make_shared<TypedList<A...>>();
        list->Items.Add(listener);
        table.emplace(kind, std::move(list));
        return;
    }
    KindList& current = *it->second;
    if (current.Shape() != ShapeOf<A...>()) {
        LogWrongAddType(Callback<A...>::TypeName(), current.TypeName());
        return;
    }
    auto& items = static_cast<TypedList<A...>&>(current).Items;
    if (safe && items.Contains(listener)) {
        LogDuplicate(kind, listener.MethodName());
        return;
    }
    items.Add(listener);
}

template <typename... A>
void Signal::RemoveListener(SignalType kind, const Callback<A...>& listener) {
    Table& table = EventTable();
    auto it = table.find(kind);
    if (it == table.end()) {
        LogMissingEntry(kind);
        return;
    }
    if (!listener) {
        engine::Log::Warning("warning - Listener is Null");
        return;
    }
    KindList& current = *it->second;
    if (current.Shape() != ShapeOf<A...>()) {
        engine::Log::Warning("Warning - Type signature does not match when attempting to remove listener.");
        return;
    }
    static_cast<TypedList<A...>&>(current).Items.Remove(listener);
    DropIfEmpty(kind, current);
}

template <typename... D>
void Signal::SendShape(SignalType kind, const std::type_identity_t<D>&... args) {
    if (Logging()) {
        std::string line = "[Signal] " + SignalTypeName(kind);
        ((line += " " + signal_detail::ArgText(args)), ...);
        engine::Log::Info(line);
    }
    Table& table = EventTable();
    auto it = table.find(kind);
    if (it == table.end()) return;
    // Holding the list keeps it alive while listeners edit the table.
    const std::shared_ptr<KindList> list = it->second;
    if (list->Shape() != ShapeOf<D...>()) {
        engine::Log::Warning("Signal Error - Callback is Null.");
        return;
    }
    static_cast<const TypedList<D...>&>(*list).Items.Deliver(args...);
    DropIfEmpty(kind, *list);
}
