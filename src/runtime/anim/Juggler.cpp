/*
 * Keeps a list of animatables and hands each time step on to them, while their callbacks may
 * change that list. An entry is live as long as its object's removal counter still equals the
 * value noted by `add`, so a finished object drops out without knowing its jugglers. During an
 * advance, removals only empty slots and additions go to the end; `compact` closes the gaps once
 * the outermost advance has ended.
 */
#include "runtime/anim/Juggler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

Juggler::Juggler() : _state(std::make_shared<State>()) {}

Juggler::~Juggler() {
    _state->destroyed = true;
}

void Juggler::add(std::shared_ptr<IAnimatable> object) {
    if (!object) return;
    if (object.get() == this) throw std::invalid_argument("A juggler cannot contain itself");
    object->clearRemovalRequest();
    // Noting the counter makes a finished object live again: with its counter at 1, this juggler
    // notes 1 and keeps it, while another that noted 0 still drops it.
    const uint64_t requests = object->removalRequests();
    for (auto& entry : _state->entries) {
        if (entry.object == object) {
            // Re-added, perhaps from its own completion callback: it stays.
            entry.removalRequestsAtAdd = requests;
            return;
        }
    }
    // An object removed earlier in a running advance no longer matches its emptied slot, so it
    // gets a new one here and waits for the next advance.
    _state->entries.push_back(Entry{std::move(object), requests});
}

template <typename Match>
void Juggler::removeWhere(Match match) {
    auto& entries = _state->entries;
    if (_state->advancing > 0) {
        // The running advance indexes the list: empty the slots, compact later.
        for (auto& entry : entries)
            if (entry.object && match(entry)) entry.object = nullptr;
    } else {
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const Entry& entry) { return !entry.object || match(entry); }),
                      entries.end());
    }
}

void Juggler::remove(const IAnimatable* object) {
    if (!object) return;
    removeWhere([object](const Entry& entry) { return entry.object.get() == object; });
}

bool Juggler::contains(const IAnimatable* object) const {
    if (!object) return false;
    return std::any_of(_state->entries.begin(), _state->entries.end(),
                       [object](const Entry& entry) { return entry.object.get() == object && entry.live(); });
}

void Juggler::purge() {
    removeWhere([](const Entry&) { return true; });
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> call, double delay) {
    auto delayed = std::make_shared<DelayedCall>(std::move(call), delay);
    add(delayed);
    return delayed;
}

std::shared_ptr<Tween> Juggler::tween(std::shared_ptr<ITweenTarget> target, double time,
                                      std::initializer_list<TweenProperty> properties,
                                      Transition transition) {
    if (!target) throw std::invalid_argument("A tween needs a target");
    auto tween = std::make_shared<Tween>(std::move(target), time, std::move(transition));
    // An unknown property throws here, before `add`, so the juggler does not end up holding a
    // half-built tween.
    for (const auto& [name, endValue] : properties) tween->animate(name, endValue);
    add(tween);
    return tween;
}

namespace {
const Tween* asTween(const std::shared_ptr<IAnimatable>& object) {
    return dynamic_cast<const Tween*>(object.get());
}
}  // namespace

void Juggler::removeTweens(const ITweenTarget* target) {
    if (!target) return;
    removeWhere([target](const Entry& entry) {
        const Tween* tween = asTween(entry.object);
        return tween && tween->hasTarget(target);
    });
}

bool Juggler::containsTweens(const ITweenTarget* target) const {
    if (!target) return false;
    return std::any_of(_state->entries.begin(), _state->entries.end(), [target](const Entry& entry) {
        const Tween* tween = asTween(entry.object);
        return entry.live() && tween && tween->hasTarget(target);
    });
}

void Juggler::advanceTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return;
    _elapsedTime += seconds;

    const std::shared_ptr<State> state = _state;
    // Counted down however the loop ends, a throwing callback included.
    struct Advancing {
        State& state;
        explicit Advancing(State& s) : state(s) { ++state.advancing; }
        ~Advancing() { --state.advancing; }
    };
    {
        const Advancing advancing(*state);
        // Fixed here so that appended objects wait. Slots are not erased while advancing, so each
        // index below the count stays valid.
        const size_t count = state->entries.size();
        for (size_t i = 0; i < count; ++i) {
            // A copy: the call may add objects (moving the list) or remove this one.
            const Entry entry = state->entries[i];
            if (!entry.live()) continue;
            entry.object->advanceTime(seconds);
            // The juggler itself may be gone after the call, so from here only the local state is
            // touched.
            if (state->destroyed) return;
        }
    }
    // In a nested advance the outer loop still indexes the list, so only the outermost one
    // compacts.
    if (state->advancing == 0) compact();
}

void Juggler::compact() {
    std::vector<std::shared_ptr<Tween>> next;
    auto& entries = _state->entries;
    auto kept = std::remove_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        if (entry.live()) return false;
        // An emptied slot has no object to ask, so a tween taken out by `remove` or `purge` does
        // not bring in its next one.
        if (entry.object) {
            if (auto* tween = dynamic_cast<Tween*>(entry.object.get());
                tween && tween->isComplete() && tween->nextTween())
                next.push_back(tween->nextTween());
        }
        return true;
    });
    entries.erase(kept, entries.end());
    // Added only after the erase, because `add` may grow the vector that `remove_if` walks.
    for (auto& tween : next) add(std::move(tween));
}

}  // namespace rt
