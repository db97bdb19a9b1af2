#pragma once

#include <functional>
#include <memory>

#include "game/module/general/view/GeneralPropAlertRender.h"

namespace engine {
class JTextField;
}

namespace game {

class GeneralArrestView;

// The card of a general another player has captured: the general card with
// the capture view above its buttons; the left button puts a bounty in
// coins on the general, the right one marches to rescue it (within the
// player's own kingdom only).
class GeneralPropArrestAlertRender : public GeneralPropAlertRender {
public:
    static constexpr const char* RENDER_ID = "GeneralPropArrestAlertRender";
    static constexpr uint32_t RESCUE_MARCH = 4;

    // Opens the send-troops panel over the pending march: set by the layer
    // above the country map; unset, the rescue stops after the march is prepared.
    static inline std::function<void()> openSendTroops;
    // Gives the generals screen its road to this card.
    static void registerCard();

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    void updateGeneralsInfo(const GeneralsInfoReceiveVo& vo) override;
    void dispose() override;

    const std::shared_ptr<GeneralArrestView>& arrestView() const { return _arrestView; }
    const std::shared_ptr<engine::JTextField>& moneyText() const { return _money; }

protected:
    void onBtn1() override;
    void onBtn2() override;

private:
    std::shared_ptr<GeneralArrestView> _arrestView;
    std::shared_ptr<engine::JTextField> _money;
};

}  // namespace game
