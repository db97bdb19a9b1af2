#pragma once

#include <cstdint>
#include <optional>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubSkin.h"

namespace game {

// The bands panel of a catalogue type (0 to 6) and line. Opened with "add_panel".
class ForgeEquipListDetailSubMediator : public TitledFrameMediator {
public:
    ForgeEquipListDetailSubMediator(uint32_t type, uint32_t line)
        : TitledFrameMediator(std::nullopt,
                              engine::SkinBase::create<ForgeEquipListDetailSubSkin>(type, line)) {}
};

}  // namespace game
