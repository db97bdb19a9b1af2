#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class HotSalePage;
class ShopBagPage;

// The shop and bag window's view: the sale banner over two tabs, the gold
// shop and the bag. It leads the tutorial from the shop to the bag tab.
class ShopBagSkin : public PanelBaseSkin, public INoob {
public:
    static constexpr double BANNER_HEIGHT = 120;
    static constexpr double BANNER_RAISE = 30;
    static constexpr double TAB_HEIGHT = 64;
    static constexpr double TAB_OVERLAP = 12;
    static constexpr double TALLER = 25;
    static constexpr int SHOP_TAB = 0;
    static constexpr int BAG_TAB = 1;

    ShopBagSkin();
    ~ShopBagSkin() override;

    std::string noobId() const override { return "step_15"; }
    bool startStep(const std::string& style) override;
    void doStep() override;
    bool isPanel() const override { return true; }

    const std::shared_ptr<HotSalePage>& banner() const { return _banner; }
    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<ShopBagPage>& shopPage() const { return _shop; }
    const std::shared_ptr<ShopBagPage>& bagPage() const { return _bag; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<HotSalePage> _banner;
    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<ShopBagPage> _shop;
    std::shared_ptr<ShopBagPage> _bag;
    rt::ScopedListener _changeListener;
};

}  // namespace game
