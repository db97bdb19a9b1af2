#pragma once

#include <cstdint>
#include <optional>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

// The panel of one hero equipment slot (slot order of the hero screen). For
// now the common frame, whose back button closes it.
class HeroEquipMediator : public TitledFrameMediator {
public:
    explicit HeroEquipMediator(uint32_t slotIndex = 0)
        : TitledFrameMediator(std::nullopt), _slotIndex(slotIndex) {}

    uint32_t slotIndex() const { return _slotIndex; }

private:
    uint32_t _slotIndex;
};

}  // namespace game
