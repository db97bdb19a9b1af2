#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSkin.h"

namespace game {

// The gem inlay panel of the piece with that id text. Opened with "add_panel".
class EquipGemstoneMediator : public TitledFrameMediator {
public:
    explicit EquipGemstoneMediator(std::string pieceId = "")
        : TitledFrameMediator(std::nullopt, engine::SkinBase::create<EquipGemstoneSkin>(std::move(pieceId))) {
    }

    // Lets the forge's equipment bag open the screen.
    static void registerPanel();

    std::shared_ptr<EquipGemstoneSkin> skin() const {
        return std::static_pointer_cast<EquipGemstoneSkin>(_panel);
    }
};

}  // namespace game
