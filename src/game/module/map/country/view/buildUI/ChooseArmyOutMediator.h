#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class ChooseArmyOutSkin;

// The send-troops panel, titled `map.word18`, over the march prepared in
// `CountryData.mMarch`. Set `sType` and `marchType` right after building it,
// then open it with "add_panel"; it closes by its back button, by sending
// the march, or with every panel.
class ChooseArmyOutMediator : public PanelMediator {
public:
    ChooseArmyOutMediator();
    explicit ChooseArmyOutMediator(std::shared_ptr<ChooseArmyOutSkin> view);

    void setSType(int32_t value);
    uint32_t marchType() const;
    void setMarchType(uint32_t value);
    const std::shared_ptr<ChooseArmyOutSkin>& view() const { return _view; }

    void dipsose() override;

private:
    std::shared_ptr<ChooseArmyOutSkin> _view;
};

}  // namespace game
