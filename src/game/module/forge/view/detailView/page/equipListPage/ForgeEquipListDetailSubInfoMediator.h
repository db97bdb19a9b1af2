#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoSkin.h"

namespace game {

// The order screen of the piece at a band and position of a line (0 normal,
// 1 artifacts) of the kind the bands panel chose last. Opened with "add_panel".
class ForgeEquipListDetailSubInfoMediator : public TitledFrameMediator {
public:
    ForgeEquipListDetailSubInfoMediator(uint32_t band, uint32_t position, uint32_t line)
        : TitledFrameMediator(
              std::nullopt, engine::SkinBase::create<ForgeEquipListDetailSubInfoSkin>(band, position, line)) {
    }

    std::shared_ptr<ForgeEquipListDetailSubInfoSkin> skin() const {
        return std::static_pointer_cast<ForgeEquipListDetailSubInfoSkin>(_panel);
    }
};

}  // namespace game
