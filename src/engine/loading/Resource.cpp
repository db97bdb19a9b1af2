/*
 * Serves file requests from a queue, one at a time, and keeps what arrives in a cache. A tick of
 * advanceTime takes the next request into _current, answers its cached addresses and hands the
 * rest to the batch loader. The loader's events come back to the handlers here; onComplete and
 * onError also answer waiting requests of the same name and free _current for the next tick.
 * Callbacks run in the middle of these steps, so what is needed after them is copied beforehand.
 */
#include "engine/loading/Resource.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "runtime/anim/Juggler.h"
#include "runtime/io/File.h"
#include "runtime/io/SafePath.h"

namespace engine {
namespace {

// Ticks its resource loader from a juggler; cut off when the loader goes.
class ResourceTicker : public rt::IAnimatable {
public:
    explicit ResourceTicker(Resource* owner) : _owner(owner) {}
    void advanceTime(double seconds) override {
        if (_owner) _owner->advanceTime(seconds);
    }
    void cutOff() {
        // The juggler shares the ticker and may tick it once more before removing it, so the
        // pointer is cleared first.
        _owner = nullptr;
        requestRemoval();
    }

private:
    Resource* _owner;
};

}  // namespace

Resource::Resource(std::shared_ptr<rt::Juggler> juggler)
    : _completeEvent(LoaderEvent::COMPLETE, LoaderRecord{}), _ticker(std::make_shared<ResourceTicker>(this)) {
    // The listeners can hold this, because _listeners is declared after _loader and so is
    // destroyed before it.
    _listeners.emplace_back(_loader.addEventListener(LoaderEvent::CHILD_COMPLETE, [this](rt::Event& e) {
        onChildComplete(static_cast<LoaderEvent&>(e));
    }));
    _listeners.emplace_back(_loader.addEventListener(
        LoaderEvent::COMPLETE, [this](rt::Event& e) { onComplete(static_cast<LoaderEvent&>(e)); }));
    _listeners.emplace_back(_loader.addEventListener(
        LoaderEvent::ERROR, [this](rt::Event& e) { onError(static_cast<LoaderEvent&>(e)); }));
    _listeners.emplace_back(_loader.addEventListener(
        LoaderEvent::PROGRESS, [this](rt::Event& e) { onProgress(static_cast<LoaderEvent&>(e)); }));
    if (!juggler) juggler = Pools::juggler;
    if (juggler) juggler->add(_ticker);
}

Resource::~Resource() {
    static_cast<ResourceTicker&>(*_ticker).cutOff();
}

void Resource::addResListener(const std::string& name, std::vector<std::string> items,
                              LoaderCallback onALLComplete, LoaderCallback onFault,
                              LoaderCallback onChildComplete, LoaderCallback onProgress, int priority,
                              rt::Value vars) {
    if (items.size() == 1 && _cache.hasCache(items.front())) {
        LoaderEvent event(LoaderEvent::COMPLETE, LoaderRecord{}.set("name", items.front()));
        onALLComplete(event);
        return;
    }
    auto request = std::make_shared<LoadingVo>();
    request->name = name;
    request->items = std::move(items);
    request->priority = priority;
    request->onChildComplete = std::move(onChildComplete);
    request->onFault = std::move(onFault);
    request->onALLComplete = std::move(onALLComplete);
    request->onProgress = std::move(onProgress);
    request->vars = std::move(vars);
    _queue.push_back(std::move(request));
}

void Resource::removeResListener(const std::string& name, const LoaderCallback& onAllComplete, int) {
    if (_current && !_currentWithdrawn && _current->name == name &&
        _current->onALLComplete == onAllComplete) {
        // Emptying the shared request clears its callbacks, so the load's later events reach
        // nobody. The flag keeps waiting requests of that name from being answered by this load;
        // they wait for their own turn.
        _current->dispose();
        _currentWithdrawn = true;
    }
    auto it = std::find_if(_queue.begin(), _queue.end(),
                           [&](const Request& r) { return r->onALLComplete == onAllComplete; });
    if (it == _queue.end()) return;
    (*it)->dispose();
    _queue.erase(it);
}

void Resource::gc(const std::string& name) {
    _cache.dispose(name);
}

bool Resource::fileExist(const std::string& url) const {
    std::optional<std::filesystem::path> path = rt::tryResolveUnder(GameConfig::ITEM_ASSETS_PATH, url);
    return path && rt::File::exists(*path);
}

void Resource::advanceTime(double) {
    if (_current || _queue.empty()) return;
    _current = _queue.front();
    _queue.pop_front();
    _currentWithdrawn = false;
    _running = true;
    Request serving = _current;
    // A copy: a callback may withdraw (and so empty) the request meanwhile.
    const std::vector<std::string> items = serving->items;
    const rt::Value vars = serving->vars;
    for (const std::string& address : items) {
        // Of a, b and c with b cached, b is reported at once and a and c go to the batch loader.
        if (_cache.hasCache(address)) {
            if (serving->onChildComplete) {
                LoaderEvent event(LoaderEvent::CHILD_COMPLETE, address);
                serving->onChildComplete(event);
            }
            continue;
        }
        try {
            _loader.append(address, vars);
        } catch (const std::invalid_argument& e) {
            // Refused as a failure of the whole request, so the queue goes on.
            LoaderEvent event(LoaderEvent::ERROR, LoaderRecord{}.set("message", e.what()));
            // onError also disposes the batch loader, dropping the addresses appended before the
            // refused one.
            onError(event);
            return;
        }
    }
    if (_current != serving) return;
    // With every address cached the batch loader has nothing to load and would fire no event, so
    // the request is completed here.
    if (_loader.total() == 0) {
        onComplete(_completeEvent);
        return;
    }
    _loader.load();
}

void Resource::onChildComplete(LoaderEvent& event) {
    // Cached before the callback is looked at, so a withdrawn request still fills the cache and a
    // callback finds the content there.
    if (const std::shared_ptr<LoaderCore>& item = event.item()) _cache.setCache(item->url(), item->content());
    if (!_current || !_current->onChildComplete) return;
    if (!event.record()) event.setData(LoaderRecord{});
    event.record()->set("name", _current->name);
    Request serving = _current;
    serving->onChildComplete(event);
}

void Resource::answerSameName(const std::string& name, LoaderEvent& event,
                              LoaderCallback LoadingVo::*callback) {
    // The requests waiting now, each taken out at its turn, so that one
    // withdrawn by an earlier callback is skipped.
    std::vector<const LoadingVo*> waiting;
    // Only names are compared, not lists of addresses. A request added by a callback is not in
    // this list and stays queued.
    for (const Request& r : _queue)
        if (r->name == name) waiting.push_back(r.get());
    for (const LoadingVo* w : waiting) {
        // The pointers serve only for comparison: one whose request is already freed is looked up,
        // not followed.
        auto it = std::find_if(_queue.begin(), _queue.end(), [w](const Request& r) { return r.get() == w; });
        if (it == _queue.end()) continue;
        Request request = *it;
        _queue.erase(it);
        ((*request).*callback)(event);
        request->dispose();
    }
}

void Resource::onComplete(LoaderEvent& event) {
    _loader.clear();
    if (!_current) return;
    if (!event.record()) event.setData(LoaderRecord{});
    event.record()->set("name", _current->name);
    Request serving = _current;
    // Read before the callback, which may withdraw the request and so empty its name; the others
    // are still answered then.
    const bool answersOthers = !_currentWithdrawn;
    const std::string name = serving->name;
    serving->onALLComplete(event);
    if (answersOthers) answerSameName(name, event, &LoadingVo::onALLComplete);
    finishCurrent();
}

void Resource::onError(LoaderEvent& event) {
    if (_current) {
        Request serving = _current;
        const bool answersOthers = !_currentWithdrawn;
        const std::string name = serving->name;
        serving->onFault(event);
        if (answersOthers) answerSameName(name, event, &LoadingVo::onFault);
        finishCurrent();
    }
    _running = false;
    // The first failed item fails the whole request: of three addresses with the second failing,
    // the first stays cached and the third is not loaded. Disposing makes the batch loader's
    // pending step end without going on.
    _loader.dispose();
}

void Resource::onProgress(LoaderEvent& event) {
    if (!_current || !_current->onProgress) return;
    Request serving = _current;
    serving->onProgress(event);
}

// _current stays set until the callbacks have run, so a tick made from within one starts nothing.
void Resource::finishCurrent() {
    if (_current) _current->dispose();
    _current.reset();
    _currentWithdrawn = false;
    _running = false;
}

}  // namespace engine
