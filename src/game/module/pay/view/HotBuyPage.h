#pragma once

#include <memory>

#include "game/module/pay/view/BuyTabPage.h"

namespace game {

class HotBuyListPage;

// The recharge window's tab of gift packs.
class HotBuyPage : public BuyTabPage {
public:
    using BuyTabPage::BuyTabPage;

    void initView() override;
    void updateInfo() override;

    const std::shared_ptr<HotBuyListPage>& listPage() const { return _listPage; }

    void dispose() override;

private:
    std::shared_ptr<HotBuyListPage> _listPage;
};

}  // namespace game
