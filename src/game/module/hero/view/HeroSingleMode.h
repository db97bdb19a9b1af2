#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class ModeBody;

// The hero's animated full body of a portrait: the idle action of the
// portrait's model, facing 1, looping at 4 frames a second. "change"
// follows once the figure plays, so that its host can place it. A portrait
// without a row, or a figure that cannot be made, leaves it empty.
class HeroSingleMode : public engine::BaseSprite {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr double FPS = 4;

    explicit HeroSingleMode(uint32_t lookface) : _lookface(lookface) {}
    ~HeroSingleMode() override;

    void createHero();
    uint32_t lookface() const { return _lookface; }
    // 0 until a figure is made.
    uint32_t modeId() const { return _modeId; }
    const std::shared_ptr<ModeBody>& body() const { return _body; }
    // True from "change" on.
    bool playing() const;

    void dispose() override;

private:
    uint32_t _lookface;
    uint32_t _modeId = 0;
    std::shared_ptr<ModeBody> _body;
    rt::ScopedListener _ready;
};

}  // namespace game
