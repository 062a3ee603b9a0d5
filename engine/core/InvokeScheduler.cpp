/*
 * Holds named calls with due times and runs the due ones through CallTable when the frame stage
 * calls Pass. Add appends entries, Cancel and Pass mark them cancelled through Drop, and Compact
 * erases the marked ones once no pass is running. Add and Drop keep the owner's _invokeCount equal
 * to its live entries.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/CallTable.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

InvokeScheduler::InvokeScheduler() : _stage(FrameStage::Routines, "Invoke", 0, [this] { Pass(); }) {}

InvokeScheduler::~InvokeScheduler() = default;

void InvokeScheduler::Add(Component* owner, const std::string& name, double delay, double repeatRate) {
    Entry e;
    e.owner = owner;
    e.name = name;
    e.due = Time::timeAsDouble() + std::max(0.0, delay);
    e.repeatRate = repeatRate;
    e.order = _nextOrder++;
    // Outside a pass 0 is stored, which matches no pass, since Pass raises _pass to at least 1
    // before comparing.
    e.pass = _inPass ? _pass : 0;
    ++owner->_invokeCount;
    _entries.push_back(std::move(e));
}

void InvokeScheduler::Drop(Entry& entry) {
    // A second Drop of the same entry must not lower the owner's count again.
    if (entry.cancelled) return;
    entry.cancelled = true;
    if (Component* c = entry.owner.Get()) --c->_invokeCount;
}

void InvokeScheduler::Cancel(const Component* owner, const std::string& name) {
    for (Entry& e : _entries)
        if (e.owner.Get() == owner && !e.cancelled && (name.empty() || e.name == name)) Drop(e);
    // During a pass the mark is enough: Pass skips cancelled entries and compacts at its end.
    if (!_inPass) Compact();
}

bool InvokeScheduler::IsInvoking(const Component* owner, const std::string& name) const {
    for (const Entry& e : _entries)
        if (e.owner.Get() == owner && !e.cancelled && (name.empty() || e.name == name)) return true;
    return false;
}

void InvokeScheduler::CancelAll(Component* owner) {
    if (auto* scheduler = Services::Find<InvokeScheduler>()) scheduler->Cancel(owner, std::string());
}

void InvokeScheduler::Pass() {
    if (_entries.empty()) return;
    ++_pass;
    _inPass = true;
    const double now = Time::timeAsDouble();
    constexpr double kSlack = 1e-6;
    // The calls due now, in due order; each is looked up again by its order number, as the
    // list may grow (or entries be cancelled) while the calls run.
    std::vector<std::pair<double, uint64_t>> due;
    for (const Entry& e : _entries)
        if (!e.cancelled && e.pass != _pass && e.due <= now + kSlack) due.emplace_back(e.due, e.order);
    std::sort(due.begin(), due.end());
    for (const auto& [when, order] : due) {
        auto it = std::find_if(_entries.begin(), _entries.end(), [order = order](const Entry& e) { return e.order == order; });
        if (it == _entries.end() || it->cancelled) continue;
        Component* owner = it->owner.Get();
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            Drop(*it);
            continue;
        }
        // The name is copied and the entry updated before the call, because the called code may
        // Add, which can reallocate _entries and invalidate `it`.
        const std::string name = it->name;
        // The next time counts from the due time, not from now: due 1.0 with rate 0.5, run at 1.2,
        // is next due at 1.5. A call several intervals behind catches up by one run per pass.
        if (it->repeatRate > 0.0)
            it->due += it->repeatRate;
        else
            Drop(*it);
        Ref<Component> ref(owner);
        try {
            if (!CallTable::Call(owner, name))
                Log::Warning("[Calls] " + owner->TypeName() + " on '" + owner->name() + "' has no operation " + name +
                             " to invoke.");
        } catch (const std::exception& ex) {
            // The call may have destroyed its owner before throwing, hence the Ref.
            Log::Error("[Engine] Invoke " + name + " of " + (ref ? ref->TypeName() + " on '" + ref->name() + "'" : "a gone component") +
                       " threw: " + ex.what());
        } catch (...) {
            Log::Error("[Engine] Invoke " + name + " threw: unknown exception");
        }
    }
    _inPass = false;
    Compact();
}

void InvokeScheduler::Compact() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.cancelled || !e.owner; }),
                   _entries.end());
}

}  // namespace engine
