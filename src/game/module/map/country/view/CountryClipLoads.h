#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/loading/MovieClipManager.h"

namespace game {

// The frame loads a layer of the country map waits for, by a key of its
// own (a cell, a cell and effect, a march). Every set of frames the loader
// delivers counts one use of its atlas: a delivery for a load that was
// cancelled or replaced gives that use back at once, so the uses of an
// atlas stay equal to the clips that show it and no atlas is freed while a
// clip shows it. Cancelling withdraws a load still queued at the loader.
class CountryClipLoads {
public:
    using Frames = engine::MovieClipManager::Frames;
    // Gets the frames, and with them one use of the atlas to keep or give back.
    using OnFrames = std::function<void(const Frames& frames)>;

    CountryClipLoads();
    ~CountryClipLoads();
    CountryClipLoads(const CountryClipLoads&) = delete;
    CountryClipLoads& operator=(const CountryClipLoads&) = delete;

    // Asks for the frames of `path` under `key`, replacing a load pending
    // under that key. May answer at once.
    void load(const std::string& key, const std::string& path, OnFrames onFrames);
    bool pending(const std::string& key) const;
    size_t numPending() const;
    void cancel(const std::string& key);
    // Cancels every load whose key begins with `prefix`.
    void cancelPrefix(const std::string& prefix);
    void cancelAll();

private:
    struct Load {
        std::string path;
        engine::MovieClipManager::OnComplete callback;
        uint64_t number = 0;
    };
    using Table = std::map<std::string, Load>;

    std::shared_ptr<Table> _loads = std::make_shared<Table>();
    uint64_t _nextNumber = 1;
};

}  // namespace game
