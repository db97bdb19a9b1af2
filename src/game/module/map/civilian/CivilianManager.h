#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class DisplayObjectContainer;
}

namespace game {

class Civilian;

// What "cityCivilianAdd" and "cityCivilianRemove" carry: the walker's
// configuration row, its number and an index it keeps.
struct CivilianEventData {
    uint32_t id = 0;
    std::optional<uint32_t> No;
    uint32_t index = 0;
};

// The walkers of the home city, by the number that added them, drawn in the
// building layer so that they walk among the buildings.
class CivilianManager {
public:
    static CivilianManager& getInstace();
    static void resetForTests();

    const std::shared_ptr<rt::DisplayObjectContainer> layer() const { return _layer.lock(); }
    void setLayer(const std::shared_ptr<rt::DisplayObjectContainer>& layer) { _layer = layer; }
    // A new, empty walker table, listening for walkers to add and remove.
    void init();
    void clearCivilians();
    void dispose();

    const std::map<uint32_t, std::shared_ptr<Civilian>>& civilians() const { return _civiliansDict; }

private:
    CivilianManager() = default;
    void add(const CivilianEventData& data);
    void remove(const CivilianEventData& data);

    std::weak_ptr<rt::DisplayObjectContainer> _layer;
    std::map<uint32_t, std::shared_ptr<Civilian>> _civiliansDict;
    rt::ScopedListener _onAdd;
    rt::ScopedListener _onRemove;
};

}  // namespace game
