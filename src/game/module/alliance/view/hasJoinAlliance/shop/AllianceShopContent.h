#pragma once

#include <memory>

#include "engine/display/ITabPage.h"
#include "engine/display/JScrollContainer.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IResource.h"
#include "game/interfaces/IShopUpdate.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class AllianceShopList;
class TitleRed;

// The loyalty-shop tab: the player's loyalty and a help button in the band
// above, then the general goods (unlimited stock) and the market goods (some
// stock left) of shop 1003, each under its title. It fills at every end of a
// goods list and every purchase reply, and redraws the loyalty at every
// resource change. The general goods show a page at a time: the next page
// joins when a scroll of the tab comes to rest with the last row in view.
class AllianceShopContent : public engine::JScrollContainer,
                            public engine::ITabPage,
                            public IShopUpdate,
                            public IResource {
public:
    static constexpr uint32_t GENERAL_PAGE = 10;
    static constexpr uint32_t MARKET_PAGE = 999;
    static constexpr const char* HELP_BUTTON = "allianceShop:loyal:help";

    // The band the page host keeps above this tab for the loyalty line.
    static constexpr double gapHeight() { return _gapHeight; }

    AllianceShopContent(double width, double height);

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    void updateShop(const ShopInfoReceiveVo* vo) override;
    void updateResource() override;

    // The band: built by the tab, shown by the page host above the tab.
    const std::shared_ptr<rt::Sprite>& band() const { return _band; }
    const std::shared_ptr<engine::JTextField>& loyaltyText() const { return _loyalty; }
    const std::shared_ptr<AllianceShopList>& generalList() const { return _general; }
    const std::shared_ptr<AllianceShopList>& marketList() const { return _market; }
    const std::shared_ptr<TitleRed>& generalTitle() const { return _generalTitle; }
    const std::shared_ptr<TitleRed>& marketTitle() const { return _marketTitle; }

    void dispose() override;

private:
    static constexpr double _gapHeight = 90;

    // The market section 20 below the general one, the background behind both.
    void placeSections();
    // The general goods' next page, when their last row is in the tab's view.
    void growGeneral();

    bool _inited = false;
    double _width;
    double _height;
    std::shared_ptr<rt::Sprite> _band;
    std::shared_ptr<engine::JButton> _help;
    std::shared_ptr<engine::JTextField> _loyalty;
    std::shared_ptr<TitleRed> _generalTitle;
    std::shared_ptr<TitleRed> _marketTitle;
    std::shared_ptr<AllianceShopList> _general;
    std::shared_ptr<AllianceShopList> _market;
    std::shared_ptr<rt::Scale9Image> _ground;
    rt::ScopedListener _helpListener;
    rt::ScopedListener _restListener;
    InterFaceRegistration _registration;
};

}  // namespace game
