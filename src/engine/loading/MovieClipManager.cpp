/*
 * Loads animation atlases one after another through the registry's atlas store and keeps a use
 * count for each atlas it has handed out. A request goes to loadStep or waits in _eqeue; loaded
 * runs when the store is done, answers the request through deliver and starts the next. The state
 * is static, and _currentLoadUrl marks a load under way. The timer made by the first request
 * sweeps out unused atlases.
 */
#include "engine/loading/MovieClipManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Pools.h"
#include "engine/utils/StringUtils.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"
#include "runtime/assets/AssetStore.h"

namespace engine {
namespace {

rt::AssetStore& atlasStore() {
    if (!Pools::movieClipManager) throw std::logic_error("MovieClipManager: the registry has no atlas store");
    return *Pools::movieClipManager;
}

std::string animationName(const std::string& pathUrl) {
    return StringUtils::getBasenameFromUrl(pathUrl).value_or("");
}

// Milliseconds from `then` to `now` on the wrapping 32-bit counter.
int32_t millisSince(int32_t then, int32_t now) {
    // Subtracting as unsigned avoids signed overflow: from 2147483647 to -2147483648 gives 1.
    return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(then));
}

}  // namespace

std::deque<MovieClipManager::Request> MovieClipManager::_eqeue;
std::unique_ptr<std::map<std::string, MovieClipManager::UseRecord>> MovieClipManager::_movieClipCount;
std::optional<std::string> MovieClipManager::_currentLoadUrl;
std::unique_ptr<rt::Timer> MovieClipManager::_sweepTimer;

void MovieClipManager::getMovieClipTextures(const std::string& pathUrl, OnComplete onComplete,
                                            std::any onCompleteParams) {
    rt::AssetStore& store = atlasStore();
    if (!_movieClipCount) {
        _movieClipCount = std::make_unique<std::map<std::string, UseRecord>>();
        _sweepTimer = std::make_unique<rt::Timer>(SWEEP_INTERVAL_MS);
        _sweepTimer->addEventListener(rt::Timer::TIMER, [](rt::Event&) { sweep(); });
        _sweepTimer->start();
    }
    Request request{pathUrl, std::move(onComplete), std::move(onCompleteParams)};
    if (store.numQueuedAssets() == 0 && !_currentLoadUrl) {
        loadStep(std::move(request));
    } else {
        _eqeue.push_back(std::move(request));
    }
}

void MovieClipManager::loadStep(Request request) {
    // Waiting requests whose atlases are there are answered in one go.
    while (deliver(request)) {
        // A callback run by deliver may have started a load itself; the waiting requests are then
        // left for loaded to take up.
        if (_currentLoadUrl || _eqeue.empty()) return;
        request = std::move(_eqeue.front());
        _eqeue.pop_front();
    }
    rt::AssetStore& store = atlasStore();
    std::string name = animationName(request.pathUrl);
    store.enqueueWithName(request.pathUrl + ".img", name);
    store.enqueueWithName(request.pathUrl + ".xml", name);
    // Set before loadQueue, so that a callback made during that call finds it and loaded can clear
    // it.
    _currentLoadUrl = request.pathUrl;
    store.loadQueue([request = std::move(request)](double ratio) {
        if (ratio >= 1) loaded(request);
    });
}

void MovieClipManager::loaded(const Request& request) {
    // Cleared before the callback runs, so a request made from within it is not held back by the
    // finished load. A request that deliver cannot answer is dropped, and the queue goes on.
    _currentLoadUrl.reset();
    deliver(request);
    if (_currentLoadUrl || _eqeue.empty()) return;
    Request next = std::move(_eqeue.front());
    _eqeue.pop_front();
    loadStep(std::move(next));
}

bool MovieClipManager::deliver(const Request& request) {
    std::string name = animationName(request.pathUrl);
    rt::TextureAtlasPtr atlas = name.empty() ? nullptr : atlasStore().getTextureAtlas(name);
    if (!atlas) return false;
    Frames frames = atlas->getTextures(name);
    if (frames.empty() || !request.onComplete || !_movieClipCount) return false;
    UseRecord& record = (*_movieClipCount)[name];
    // Counted before the callback, which may already give the frames back. Each delivery counts as
    // one user, so two answered requests need two removeMovieclip calls.
    ++record.count;
    record.time = rt::getTimer();
    request.onComplete(frames, request.onCompleteParams);
    return true;
}

void MovieClipManager::removeMovieclip(const std::string& pathUrl) {
    if (!_movieClipCount) return;
    auto it = _movieClipCount->find(animationName(pathUrl));
    // Surplus calls are ignored, so the count does not fall below 0. Paths with the same base name
    // share one record.
    if (it == _movieClipCount->end() || it->second.count <= 0) return;
    --it->second.count;
    it->second.time = rt::getTimer();
}

// Only waiting requests are searched; one that is already loading is still answered.
void MovieClipManager::removeGetCall(const std::string& pathUrl, const OnComplete& onComplete) {
    auto it = std::find_if(_eqeue.begin(), _eqeue.end(), [&](const Request& r) {
        return r.pathUrl == pathUrl && r.onComplete == onComplete;
    });
    if (it != _eqeue.end()) _eqeue.erase(it);
}

void MovieClipManager::sweep() {
    if (!_movieClipCount) return;
    int32_t now = rt::getTimer();
    for (auto it = _movieClipCount->begin(); it != _movieClipCount->end();) {
        // With sweeps at 5000, 10000 and 15000 ms, an atlas released at 1000 is 9000 ms idle at
        // the second and goes at the third.
        if (it->second.count == 0 && millisSince(it->second.time, now) > IDLE_MS) {
            if (Pools::movieClipManager) Pools::movieClipManager->removeTextureAtlas(it->first);
            it = _movieClipCount->erase(it);
        } else {
            ++it;
        }
    }
}

const MovieClipManager::UseRecord* MovieClipManager::useRecordOf(const std::string& name) {
    if (!_movieClipCount) return nullptr;
    auto it = _movieClipCount->find(name);
    // The pointer holds until the record is erased by a sweep or a reset; adding other records
    // does not move it.
    return it == _movieClipCount->end() ? nullptr : &it->second;
}

void MovieClipManager::resetForTests() {
    _eqeue.clear();
    _movieClipCount.reset();
    _currentLoadUrl.reset();
    _sweepTimer.reset();
}

}  // namespace engine
