#pragma once

#include <cstdint>
#include <optional>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSkin.h"

namespace game {

// The kinds panel of a catalogue line (0 normal, 1 artifacts). Opened with "add_panel".
class ForgeEquipListDetailMediator : public TitledFrameMediator {
public:
    explicit ForgeEquipListDetailMediator(uint32_t line)
        : TitledFrameMediator(std::nullopt, engine::SkinBase::create<ForgeEquipListDetailSkin>(line)) {}
};

}  // namespace game
