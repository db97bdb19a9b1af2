#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/LoaderEvent.h"
#include "engine/loading/Cookies.h"
#include "engine/loading/LoaderMax.h"
#include "engine/loading/LoadingVo.h"
#include "runtime/codec/Value.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class IAnimatable;
class Juggler;
}  // namespace rt

namespace engine {

// The queued loader of files by address (paths below the item-assets
// folder). Requests are served one at a time in the order of arrival, at
// most one starting per frame tick, through one batch loader; everything
// that arrives is kept in the content cache under its address, and a later
// request for a cached address is answered from memory. Requests of one
// name waiting while that name loads are answered by the same load.
// Outcomes reach callers only through the callbacks, which may add and
// withdraw requests.
class Resource {
public:
    // Registers with `juggler` (the registry's ticker when none is given),
    // which ticks it on every frame from then on.
    explicit Resource(std::shared_ptr<rt::Juggler> juggler = nullptr);
    ~Resource();
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // A request of one cached address completes before this returns (the
    // event's data name is the address); any other request is queued.
    void addResListener(const std::string& name, std::vector<std::string> items, LoaderCallback onALLComplete,
                        LoaderCallback onFault, LoaderCallback onChildComplete = {},
                        LoaderCallback onProgress = {}, int priority = 0, rt::Value vars = {});
    // Empties the request in service when it has this name and completion
    // callback (its load goes on and still fills the cache), then empties
    // and drops the first queued request with this completion callback,
    // whatever its name. `priority` plays no part.
    void removeResListener(const std::string& name, const LoaderCallback& onAllComplete, int priority = 0);
    // Frees the cache entry of an address.
    void gc(const std::string& name);
    Cookies& cache() { return _cache; }
    const Cookies& cache() const { return _cache; }
    // Whether a file exists at the address below the item-assets folder.
    bool fileExist(const std::string& url) const;

    // The frame tick: starts the next request when none is in service.
    void advanceTime(double time);

    bool running() const { return _running; }
    size_t numQueued() const { return _queue.size(); }

private:
    using Request = std::shared_ptr<LoadingVo>;

    void onChildComplete(LoaderEvent& event);
    void onComplete(LoaderEvent& event);
    void onError(LoaderEvent& event);
    void onProgress(LoaderEvent& event);
    // Calls one callback of every queued request of `name`, in queue order,
    // and takes them out.
    void answerSameName(const std::string& name, LoaderEvent& event, LoaderCallback LoadingVo::*callback);
    void finishCurrent();

    std::deque<Request> _queue;
    Request _current;
    // The request in service was withdrawn: its name no longer answers others.
    bool _currentWithdrawn = false;
    bool _running = false;
    LoaderMax _loader;
    Cookies _cache;
    LoaderEvent _completeEvent;
    std::vector<rt::ScopedListener> _listeners;
    std::shared_ptr<rt::IAnimatable> _ticker;
};

}  // namespace engine
