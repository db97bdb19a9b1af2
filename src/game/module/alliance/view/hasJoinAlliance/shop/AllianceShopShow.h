#pragma once

#include <memory>
#include <vector>

#include "engine/display/ITabPage.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IAllianceHonor.h"
#include "game/interfaces/IShopUpdate.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTabButtonGroup;
class JTextField;
}  // namespace engine

namespace game {

class AllianceShopShowPage;

// The honor-shop tab: the alliance's honor and a help button, four category
// tabs (special, speed, war, gift; resources are not sold here) and the
// goods of the selected category. Its first selection asks the goods of
// shop 1002 and every wish.
class AllianceShopShow : public engine::ViewBaseSkin,
                         public engine::ITabPage,
                         public IShopUpdate,
                         public IAllianceHonor {
public:
    static constexpr double HEADER_HEIGHT = 90;
    static constexpr double TAB_HEIGHT = 60;
    static constexpr const char* HELP_BUTTON = "allianceShop:honor:help";
    static constexpr const char* TAB_PREFIX = "allianceShop:honor:tab:";

    AllianceShopShow(double width, double height) : ViewBaseSkin(width, height) {}

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    void updateShop(const ShopInfoReceiveVo* vo) override;
    void upAllianceHonor() override;
    // Tab 1 to 4: item sub-type 1, 3, 4 or 5.
    static uint32_t subTypeOfTab(int tab);
    void selectCategory(int index);

    const std::shared_ptr<engine::JTextField>& honorText() const { return _honor; }
    const std::shared_ptr<AllianceShopShowPage>& page() const { return _page; }
    const std::shared_ptr<engine::JTabButtonGroup>& categories() const { return _categories; }

    void dispose() override;

private:
    void applyCategory();

    bool _inited = false;
    std::shared_ptr<engine::JButton> _help;
    std::shared_ptr<engine::JTextField> _honor;
    std::shared_ptr<engine::JTabButtonGroup> _categories;
    std::shared_ptr<AllianceShopShowPage> _page;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
