#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/module/forge/view/detailView/ForgeDetailSkin.h"

namespace game {

// The forge window on one of its pages. Opened with "add_panel".
class ForgeDetailMediator : public TitledFrameMediator {
public:
    explicit ForgeDetailMediator(uint32_t type = 0)
        : TitledFrameMediator(std::nullopt, engine::SkinBase::create<ForgeDetailSkin>(type)) {}

    std::shared_ptr<ForgeDetailSkin> skin() const {
        return std::static_pointer_cast<ForgeDetailSkin>(_panel);
    }
};

}  // namespace game
