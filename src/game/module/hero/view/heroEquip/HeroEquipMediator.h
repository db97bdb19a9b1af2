#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/module/hero/view/heroEquip/HeroEquipSkin.h"

namespace game {

// The panel of one hero equipment slot (slot order of the hero screen).
// Opened with "add_panel".
class HeroEquipMediator : public TitledFrameMediator {
public:
    explicit HeroEquipMediator(uint32_t slotIndex = 0)
        : TitledFrameMediator(std::nullopt, engine::SkinBase::create<HeroEquipSkin>(slotIndex)),
          _slotIndex(slotIndex) {}

    uint32_t slotIndex() const { return _slotIndex; }
    std::shared_ptr<HeroEquipSkin> skin() const { return std::static_pointer_cast<HeroEquipSkin>(_panel); }

private:
    uint32_t _slotIndex;
};

}  // namespace game
