#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/events/Event.h"

namespace rt {

using EventListener = std::function<void(Event&)>;

// Identifies one registered listener; `remove()` takes it off its dispatcher.
// The handle does not keep the dispatcher alive and is safe to use after the
// dispatcher is gone.
class ListenerHandle {
public:
    ListenerHandle() = default;
    void remove();
    bool active() const;
    uint64_t id() const { return _id; }

private:
    friend class EventDispatcher;
    struct Registry;
    ListenerHandle(std::weak_ptr<Registry> registry, std::string type, uint64_t id)
        : _registry(std::move(registry)), _type(std::move(type)), _id(id) {}

    std::weak_ptr<Registry> _registry;
    std::string _type;
    uint64_t _id = 0;
};

// Removes its listener when it goes out of scope.
class ScopedListener {
public:
    ScopedListener() = default;
    ScopedListener(ListenerHandle handle) : _handle(std::move(handle)) {}  // NOLINT: implicit on purpose
    ScopedListener(ScopedListener&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ScopedListener& operator=(ScopedListener&& other) noexcept {
        if (this != &other) {
            _handle.remove();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~ScopedListener() { _handle.remove(); }
    void reset() { _handle.remove(); }

private:
    ListenerHandle _handle;
};

// Dispatch rules:
// - listeners run in the order they were added;
// - a listener removed during a dispatch is not called by that dispatch;
// - a listener added during a dispatch runs from the next dispatch on;
// - a listener may destroy the dispatcher; the dispatch then ends quietly.
// Bubbling events continue to `bubbleParent()` until stopped.
class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerHandle addEventListener(const std::string& type, EventListener listener);
    void removeEventListener(const ListenerHandle& handle);
    // Removes every listener of one type, or of every type when `type` is empty.
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;

    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    // The next dispatcher a bubbling event reaches; display objects return their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Told when `type` gets its first listener (`listening`) and when its last
    // one goes, however it goes (a handle, a scoped listener, dispose). Not
    // told from this class's destructor on.
    virtual void listeningChanged(const std::string& /*type*/, bool /*listening*/) {}

private:
    friend class ListenerHandle;
    friend struct ListenerHandle::Registry;
    // Returns false when this dispatcher was destroyed by one of its listeners.
    bool invokeListeners(Event& event);

    std::shared_ptr<ListenerHandle::Registry> _registry;
};

}  // namespace rt
