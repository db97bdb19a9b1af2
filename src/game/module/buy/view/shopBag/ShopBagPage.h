#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ITabPage.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IShopUpdate.h"
#include "game/module/item/interfaces/IItemUpdate.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JList;
class JOpenList;
class JOpenListItem;
class JTabButton;
class JTabButtonGroup;
}  // namespace engine

namespace game {

class EmptyListText;

// A tab of the shop and bag window: the gold shop's offers ("shop") or the
// items owned ("bag"), sorted into five sub-tabs by the item's sub-type.
// Sub-types 1 to 4 go to a list of equal rows, 5 (gifts) to an accordion
// whose rows grow with a box's contents. From its first showing it follows
// every shop and bag update; the bag page also serves two tutorial steps.
class ShopBagPage : public rt::Sprite,
                    public engine::ITabPage,
                    public IShopUpdate,
                    public IItemUpdate,
                    public INoob {
public:
    static constexpr const char* SHOP = "shop";
    static constexpr const char* BAG = "bag";
    static constexpr uint32_t SUB_TABS = 5;
    static constexpr uint32_t GIFT_SUB_TYPE = 5;
    static constexpr uint32_t GOLD_SHOP = 1001;
    static constexpr double SUB_TAB_HEIGHT = 60;

    ShopBagPage(std::string type, double viewWidth, double viewHeight);
    ~ShopBagPage() override;

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    void refreshList();
    void updateShop(const ShopInfoReceiveVo* vo) override;
    void updateBagItem(const ItemInfoReceiveVo& vo) override;

    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override;
    bool isPanel() const override { return true; }

    const std::string& type() const { return _type; }
    int selectedSubTab() const { return _selected; }
    // Selects a sub-tab as a tap does; the one selected already changes nothing.
    void selectSubTab(int position);
    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<engine::JOpenList>& giftList() const { return _giftList; }
    const std::shared_ptr<EmptyListText>& emptyText() const { return _empty; }
    const std::vector<std::shared_ptr<engine::JTabButton>>& subTabs() const { return _subTabButtons; }

    void dispose() override;

private:
    // The row of the first gift, the list scrolled back to it when it is out of view; null without gifts.
    std::shared_ptr<engine::JOpenListItem> firstGiftRow() const;
    bool shown() const;
    void onSubTabChange();

    std::string _type;
    double _width, _height;
    bool _inited = false;
    int _selected = 0;
    std::shared_ptr<engine::JTabButtonGroup> _subTabs;
    std::vector<std::shared_ptr<engine::JTabButton>> _subTabButtons;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<engine::JOpenList> _giftList;
    std::shared_ptr<EmptyListText> _empty;
    rt::ScopedListener _subTabListener;
    rt::ScopedListener _stepListener;
    InterFaceRegistration _registration;
};

}  // namespace game
