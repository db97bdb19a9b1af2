/*
 * Tracks frame loads by key and lets a delivery through only if its load is still the current one
 * under that key. `load` stores an entry with a running number and hands the loader a callback
 * that checks it. The cancel methods erase entries and withdraw their calls.
 */
#include "game/module/map/country/view/CountryClipLoads.h"

#include <vector>

#include "engine/core/Pools.h"
#include "runtime/app/Log.h"

namespace game {

CountryClipLoads::CountryClipLoads() = default;

CountryClipLoads::~CountryClipLoads() {
    cancelAll();
}

void CountryClipLoads::load(const std::string& key, const std::string& path, OnFrames onFrames) {
    cancel(key);
    if (!engine::Pools::movieClipManager) {
        rt::traceError("country map: no clip store; " + path + " is not loaded");
        return;
    }
    // The number tells apart loads that share a key: if load 1 is cancelled and load 2 waits, a
    // late delivery for 1 finds 2 and is turned away.
    const uint64_t number = _nextNumber++;
    // Weak, so a callback that outlives this object finds no table instead of a dangling one.
    std::weak_ptr<Table> table = _loads;
    engine::MovieClipManager::OnComplete callback =
        [table, key, path, number, onFrames = std::move(onFrames)](const Frames& frames, const std::any&) {
            auto loads = table.lock();
            auto it = loads ? loads->find(key) : Table::iterator{};
            if (!loads || it == loads->end() || it->second.number != number) {
                // Cancelled or replaced while the atlas loaded.
                engine::MovieClipManager::removeMovieclip(path);
                return;
            }
            // Erased before the handler runs, so the handler can start a new load under the same
            // key.
            loads->erase(it);
            onFrames(frames);
        };
    (*_loads)[key] = {path, callback, number};
    // Called after the entry is stored: an answer that comes at once would otherwise count as
    // cancelled.
    engine::MovieClipManager::getMovieClipTextures(path, callback);
}

bool CountryClipLoads::pending(const std::string& key) const {
    return _loads->count(key) > 0;
}

size_t CountryClipLoads::numPending() const {
    return _loads->size();
}

void CountryClipLoads::cancel(const std::string& key) {
    auto it = _loads->find(key);
    if (it == _loads->end()) return;
    // Copied because the erase destroys the entry. `key` may refer into that entry too, as from
    // `cancelAll`, so it is not used after the erase.
    const Load load = it->second;
    _loads->erase(it);
    engine::MovieClipManager::removeGetCall(load.path, load.callback);
}

void CountryClipLoads::cancelPrefix(const std::string& prefix) {
    std::vector<std::string> keys;
    // Sorted keys put those with the prefix side by side. They are collected first because
    // `cancel` erases from the map being walked.
    for (auto it = _loads->lower_bound(prefix); it != _loads->end() && it->first.rfind(prefix, 0) == 0; ++it)
        keys.push_back(it->first);
    for (const std::string& key : keys) cancel(key);
}

void CountryClipLoads::cancelAll() {
    while (!_loads->empty()) cancel(_loads->begin()->first);
}

}  // namespace game
