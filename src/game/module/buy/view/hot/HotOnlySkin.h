#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace game {

class CloseButton;
class HotOnlyPage;
class MoneyText;

// The pack window's view: a curtain header, the player's gold in a box,
// a close button in place of the frame's back and gold buttons, and the page
// of packs.
class HotOnlySkin : public PanelBaseSkin {
public:
    explicit HotOnlySkin(uint32_t giftId = 0);

    void updateResource() override;

    const std::shared_ptr<CloseButton>& closeButton() const { return _close; }
    const std::shared_ptr<HotOnlyPage>& page() const { return _page; }
    const std::shared_ptr<MoneyText>& goldBox() const { return _gold; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _giftId;
    std::shared_ptr<CloseButton> _close;
    std::shared_ptr<HotOnlyPage> _page;
    std::shared_ptr<MoneyText> _gold;
};

}  // namespace game
