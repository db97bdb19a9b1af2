/*
 * Keeps two collections: `_pool` with the addresses in use and `_deaths` with those counting down
 * to release. The last subCount() moves an address from the first to the second, and addCount()
 * takes it back. The timer's tick() shortens each countdown and hands the expired addresses to the
 * resource loader.
 */
#include "engine/loading/AutoRelease.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/loading/Resource.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"

namespace engine {

std::unique_ptr<AutoRelease> AutoRelease::_instance;

AutoRelease& AutoRelease::getInstance() {
    if (!_instance) _instance.reset(new AutoRelease());
    return *_instance;
}

void AutoRelease::resetForTests() {
    _instance.reset();
}

AutoRelease::AutoRelease() : _timer(std::make_unique<rt::Timer>(1000)) {
    _timer->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { tick(); });
    _timer->start();
}

AutoRelease::~AutoRelease() = default;

void AutoRelease::addCount(const std::string& url, int life) {
    if (url.empty()) return;
    auto pending = std::find_if(_deaths.begin(), _deaths.end(), [&](const Death& d) { return d.url == url; });
    if (pending != _deaths.end()) _deaths.erase(pending);
    // An existing record keeps its life: a first user with 30 and a second with 90 leave it at 30.
    auto [record, made] = _pool.try_emplace(url, Record{0, life});
    ++record->second.count;
}

void AutoRelease::subCount(const std::string& url) {
    auto record = _pool.find(url);
    if (record == _pool.end()) return;
    if (--record->second.count > 0) return;
    // The default is read now, so a later setLife() does not change countdowns already pending.
    int life = record->second.life != 0 ? record->second.life : _life;
    _deaths.push_back({url, life});
    _pool.erase(record);
}

void AutoRelease::clear(bool gc) {
    _paused = true;
    if (gc) {
        _deaths.clear();
        _pool.clear();
    }
    _paused = false;
}

bool AutoRelease::isRelease(const std::string& url) const {
    auto record = _pool.find(url);
    return record != _pool.end() && record->second.count >= 1;
}

const AutoRelease::Record* AutoRelease::recordOf(const std::string& url) const {
    auto record = _pool.find(url);
    return record == _pool.end() ? nullptr : &record->second;
}

void AutoRelease::tick() {
    if (_paused || _deaths.empty()) return;
    for (auto it = _deaths.begin(); it != _deaths.end();) {
        // A timeout of 3 is released on the third tick; one of 1 or less goes on the next.
        if (--it->timeout > 0) {
            ++it;
            continue;
        }
        // Copied because erasing the entry destroys its string, which is still needed for the log
        // and the gc call.
        std::string url = it->url;
        it = _deaths.erase(it);
        rt::traceDebugf("released: {}", url);
        if (Pools::resource) Pools::resource->gc(url);
    }
}

}  // namespace engine
