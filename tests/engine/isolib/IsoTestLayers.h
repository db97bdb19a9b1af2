/*
 * Supplies grid layers that can be observed from a test: they hand out floor sprites from an idle
 * list, take them back, and count both. The same template wraps the staggered and the diamond
 * layer, so one set of checks fits either. The base class decides when a cell needs an object or
 * gives one up.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/isolib/IsoLayer.h"
#include "engine/isolib/IsoLayer2.h"
#include "engine/isolib/IsoMap.h"
#include "engine/isolib/IsoSprite.h"

namespace isotest {

// A floor sprite that counts its stage hooks.
class CountingSprite : public engine::IsoSprite {
public:
    using IsoSprite::IsoSprite;
    void addToStage() override { ++added; }
    void removeFromStage() override { ++removed; }
    uint32_t value = 0;
    int added = 0;
    int removed = 0;
};

// A grid layer whose cells show pooled floor sprites, as the scenes' floor
// layers do, counting what it makes and gets back.
template <typename Base>
class PooledFloorLayer : public Base {
public:
    // The map is kept here as a plain pointer, so it must still exist whenever the layer asks for
    // an object.
    explicit PooledFloorLayer(const std::shared_ptr<engine::IsoMap>& map) : Base(map), _owner(map.get()) {}

    int made = 0;
    int handedOut = 0;
    int takenBack = 0;
    std::vector<std::shared_ptr<CountingSprite>> idle;

    using Base::_isSort;
    using Base::checkSpriteVisibilites;

protected:
    std::shared_ptr<engine::IIsoDisplayObject> getIsoDisplayObject(uint32_t data) override {
        ++handedOut;
        std::shared_ptr<CountingSprite> sprite;
        if (idle.empty()) {
            ++made;
            sprite = std::make_shared<CountingSprite>(_owner->tileHeight());
        } else {
            sprite = idle.back();
            idle.pop_back();
        }
        // A reused sprite still carries its last cell's value, so value and texture are set on
        // each hand-out.
        sprite->value = data;
        sprite->setFloorTexture(_owner->getTexture(data));
        return sprite;
    }
    void putIsoDisplayObject(const std::shared_ptr<engine::IIsoDisplayObject>& object) override {
        ++takenBack;
        // The cast holds because getIsoDisplayObject creates nothing but CountingSprite.
        idle.push_back(std::static_pointer_cast<CountingSprite>(object));
    }

private:
    engine::IsoMap* _owner;
};

using StaggeredFloor = PooledFloorLayer<engine::IsoLayer2>;
using DiamondFloor = PooledFloorLayer<engine::IsoLayer>;

}  // namespace isotest
