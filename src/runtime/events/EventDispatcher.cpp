#include "runtime/events/EventDispatcher.h"

#include <algorithm>

namespace rt {

struct ListenerHandle::Registry {
    struct Entry {
        uint64_t id;
        EventListener listener;
        bool removed = false;
    };
    // A type is a key only while it has listeners.
    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> byType;
    uint64_t nextId = 1;
    // Handles reach the registry without the dispatcher; through this it still
    // hears of a type's last listener leaving. Cleared when the dispatcher goes.
    EventDispatcher* owner = nullptr;

    void remove(const std::string& type, uint64_t id) {
        auto it = byType.find(type);
        if (it == byType.end()) return;
        auto& entries = it->second;
        auto e =
            std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry->id == id; });
        if (e == entries.end()) return;
        (*e)->removed = true;
        entries.erase(e);
        if (!entries.empty()) return;
        byType.erase(it);
        if (owner) owner->listeningChanged(type, false);
    }
};

void ListenerHandle::remove() {
    if (auto registry = _registry.lock()) registry->remove(_type, _id);
    _registry.reset();
}

bool ListenerHandle::active() const {
    auto registry = _registry.lock();
    if (!registry) return false;
    auto it = registry->byType.find(_type);
    if (it == registry->byType.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const auto& e) { return e->id == _id; });
}

EventDispatcher::EventDispatcher() : _registry(std::make_shared<ListenerHandle::Registry>()) {
    _registry->owner = this;
}

EventDispatcher::~EventDispatcher() {
    // First: handles that outlive us must not call a hook on what is left of us.
    _registry->owner = nullptr;
    // Entries still held by a running dispatch must not fire after we are gone.
    for (auto& [type, entries] : _registry->byType)
        for (auto& e : entries) e->removed = true;
}

ListenerHandle EventDispatcher::addEventListener(const std::string& type, EventListener listener) {
    uint64_t id = _registry->nextId++;
    auto& entries = _registry->byType[type];
    const bool first = entries.empty();
    entries.push_back(std::make_shared<ListenerHandle::Registry::Entry>(
        ListenerHandle::Registry::Entry{id, std::move(listener)}));
    if (first) listeningChanged(type, true);
    return ListenerHandle(_registry, type, id);
}

void EventDispatcher::removeEventListener(const ListenerHandle& handle) {
    if (handle._registry.lock() == _registry) _registry->remove(handle._type, handle._id);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto markAll = [](auto& entries) {
        for (auto& e : entries) e->removed = true;
    };
    if (type.empty()) {
        std::vector<std::string> types;
        types.reserve(_registry->byType.size());
        for (auto& [t, entries] : _registry->byType) {
            markAll(entries);
            types.push_back(t);
        }
        _registry->byType.clear();
        for (const auto& t : types) listeningChanged(t, false);
        return;
    }
    auto it = _registry->byType.find(type);
    if (it == _registry->byType.end()) return;
    markAll(it->second);
    _registry->byType.erase(it);
    listeningChanged(type, false);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    // Most display objects listen to nothing: no hashing for them (every frame asks the whole tree).
    if (_registry->byType.empty()) return false;
    auto it = _registry->byType.find(type);
    return it != _registry->byType.end() && !it->second.empty();
}

bool EventDispatcher::invokeListeners(Event& event) {
    auto it = _registry->byType.find(event.type());
    if (it == _registry->byType.end()) return true;
    // A snapshot: listeners added now wait for the next dispatch.
    std::vector<std::shared_ptr<ListenerHandle::Registry::Entry>> snapshot = it->second;
    std::weak_ptr<ListenerHandle::Registry> alive = _registry;
    for (auto& entry : snapshot) {
        if (entry->removed) continue;
        // Keep the callable alive even if the listener removes itself.
        EventListener listener = entry->listener;
        listener(event);
        if (alive.expired()) return false;
        if (event.stopsImmediately()) break;
    }
    return true;
}

void EventDispatcher::dispatchEvent(Event& event) {
    event._target = this;
    event._stopsPropagation = false;
    event._stopsImmediately = false;
    // Collect the chain first, so that listeners reparenting nodes do not change
    // where this event goes.
    std::vector<EventDispatcher*> chain{this};
    if (event.bubbles())
        for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) chain.push_back(p);
    std::vector<std::weak_ptr<ListenerHandle::Registry>> alive;
    alive.reserve(chain.size());
    for (auto* d : chain) alive.push_back(d->_registry);

    for (size_t i = 0; i < chain.size(); ++i) {
        if (alive[i].expired()) break;
        event._currentTarget = chain[i];
        if (!chain[i]->invokeListeners(event)) break;
        if (event.stopsPropagation()) break;
    }
    event._currentTarget = nullptr;
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

}  // namespace rt
