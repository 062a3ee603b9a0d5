#pragma once
// Services: the running engine's state for one module (the clock's settings, the content
// catalogue, the physics world, the app's signal table...). A static API keeps its state in
// Services::Get<T>() instead of a file static, so a new Engine starts from nothing and two
// engines never share state.
//
//     struct TweenWorld : engine::Service { std::vector<...> running; };
//     auto& world = engine::Services::Get<TweenWorld>();
//
// T derives from Service and is default-constructible. It is made on first use and destroyed with
// its engine, after every object of that engine (in reverse order of creation). With no engine
// running, Get acts on a detached set that lives until the process ends and that no engine sees.

#include <memory>
#include <vector>

namespace engine {

class Service {
public:
    virtual ~Service() = default;
};

class ServiceSet {
public:
    ServiceSet() = default;
    ~ServiceSet();
    ServiceSet(const ServiceSet&) = delete;
    ServiceSet& operator=(const ServiceSet&) = delete;

    template <class T>
    T& Get() {
        int id = TypeId<T>();
        if (Service* s = Find(id)) return *static_cast<T*>(s);
        auto made = std::make_unique<T>();
        T* raw = made.get();
        Put(id, std::move(made));
        return *raw;
    }
    template <class T>
    T* Find() {
        return static_cast<T*>(Find(TypeId<T>()));
    }
    // Destroys every service, newest first.
    void Clear();

private:
    static int NextTypeId();
    template <class T>
    static int TypeId() {
        static const int id = NextTypeId();
        return id;
    }
    Service* Find(int id) const;
    void Put(int id, std::unique_ptr<Service> service);

    std::vector<Service*> _byId;                      // index: type id
    std::vector<std::unique_ptr<Service>> _ordered;   // creation order
};

class Services {
public:
    template <class T>
    static T& Get() {
        return Current().Get<T>();
    }
    // The service if the running engine has made it, else nullptr.
    template <class T>
    static T* Find() {
        return Current().Find<T>();
    }
    // The running engine's set, or the detached one.
    static ServiceSet& Current();
};

}  // namespace engine
