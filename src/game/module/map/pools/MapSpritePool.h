#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// A process-wide pool of one sprite class of a map scene, made with the
// map's tile height. Only the first `initialize` counts; an empty pool
// makes a new sprite. A sprite given back keeps its fields and picture: its
// next user sets what it needs.
template <class Sprite>
class MapSpritePool {
public:
    static void initialize(size_t size, uint32_t tileHeight) {
        if (_initialized) return;
        _initialized = true;
        _tileHeight = tileHeight;
        for (size_t i = 0; i < size; ++i) _idle.push_back(std::make_shared<Sprite>(tileHeight));
    }
    // The spare given back or made last, else a new one.
    static std::shared_ptr<Sprite> getDisplay() {
        if (_idle.empty()) return std::make_shared<Sprite>(_tileHeight);
        std::shared_ptr<Sprite> sprite = std::move(_idle.back());
        _idle.pop_back();
        return sprite;
    }
    static void putDisplay(std::shared_ptr<Sprite> sprite) {
        if (sprite) _idle.push_back(std::move(sprite));
    }

    static size_t idleCount() { return _idle.size(); }
    static uint32_t tileHeight() { return _tileHeight; }
    static void resetForTests() {
        _initialized = false;
        _tileHeight = 0;
        _idle.clear();
    }

private:
    static inline bool _initialized = false;
    static inline uint32_t _tileHeight = 0;
    static inline std::vector<std::shared_ptr<Sprite>> _idle;
};

}  // namespace game
