#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/forge/interfaces/IHeroEquip.h"
#include "game/module/forge/interfaces/IHeroEquipDel.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

class EquipInfoVo;
class HeroEquipDeatilPage;
class HeroEquipPage;

// One hero equipment slot: the owned pieces of its kind, the worn one
// first, the selected piece's details, wear or remove (then closing), and
// the way to the piece's gems. The server decides every outcome.
class HeroEquipSkin : public PanelBaseSkin, public IHeroEquip, public IHeroEquipDel {
public:
    static constexpr size_t WEAR = 0, GEMS = 1;
    static constexpr const char* BUTTON_NAMES[2] = {"heroEquipWearButton", "heroEquipGemButton"};
    static constexpr double BAR_HEIGHT = 100, BUTTON_WIDTH = 220, BUTTON_HEIGHT = 60, MARGIN = 20;

    explicit HeroEquipSkin(uint32_t slotIndex);

    void update() override;
    void updateDel() override;
    void onWear();
    void onGems();

    const std::vector<std::string>& ids() const { return _ids; }
    const std::shared_ptr<EquipInfoVo>& selected() const { return _selected; }
    const std::shared_ptr<HeroEquipPage>& page() const { return _page; }
    const std::shared_ptr<HeroEquipDeatilPage>& detail() const { return _detail; }
    const std::array<std::shared_ptr<engine::JButton>, 2>& buttons() const { return _buttons; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void fill();
    void select(const std::string& id);

    uint32_t _slotIndex;
    std::vector<std::string> _ids;
    std::shared_ptr<EquipInfoVo> _selected;
    std::shared_ptr<HeroEquipPage> _page;
    std::shared_ptr<HeroEquipDeatilPage> _detail;
    std::array<std::shared_ptr<engine::JButton>, 2> _buttons;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
