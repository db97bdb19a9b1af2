#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeOrderChecks.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class EquipCfgVo;
class ExplainBg;
class ForgeEquipListDetailSubInfoPage;
class MoneyText;

// The order screen of one catalogue piece: its name and kind, its
// description and recipe, and three buttons: the help page, forge at once
// for gold, forge for coins. Prices are worked out once, when it opens. A
// forge press runs the checks in order and shows the first refusal, else
// sends the order; both forge buttons then stay locked until its reply.
class ForgeEquipListDetailSubInfoSkin : public PanelBaseSkin {
public:
    static constexpr size_t INFO = 0, GOLD = 1, COINS = 2;
    static constexpr double BUTTON_WIDTH = 180, BUTTON_HEIGHT = 70, STRIP_HEIGHT = 96;
    static constexpr uint32_t RED = 0xFF0000;
    static constexpr const char* BUTTON_NAMES[3] = {"forgeInfoButton", "forgeGoldButton", "forgeCoinsButton"};

    ForgeEquipListDetailSubInfoSkin(uint32_t band, uint32_t position, uint32_t line);

    void onClick(size_t button);

    const std::shared_ptr<const EquipCfgVo>& row() const { return _row; }
    const std::array<std::shared_ptr<engine::JButton>, 3>& buttons() const { return _buttons; }
    const std::shared_ptr<engine::JTextField>& heading() const { return _heading; }
    const std::shared_ptr<MoneyText>& goldText() const { return _goldText; }
    const std::shared_ptr<MoneyText>& coinText() const { return _coinText; }
    const std::shared_ptr<ForgeEquipListDetailSubInfoPage>& page() const { return _page; }
    std::optional<uint64_t> goldPrice() const { return _gold; }
    uint64_t coinPrice() const { return _coins; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void addButtons(double top, double width);
    void onChange(bool allInHand);
    void refuse(ForgeRefusal refusal, bool gold);

    uint32_t _band, _position, _line;
    std::shared_ptr<const EquipCfgVo> _row;
    std::optional<uint64_t> _gold;
    uint64_t _coins = 0;
    std::shared_ptr<engine::JTextField> _heading;
    std::shared_ptr<ExplainBg> _bg;
    std::array<std::shared_ptr<engine::JButton>, 3> _buttons;
    std::shared_ptr<MoneyText> _goldText;
    std::shared_ptr<MoneyText> _coinText;
    std::shared_ptr<ForgeEquipListDetailSubInfoPage> _page;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
