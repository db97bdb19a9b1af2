#pragma once

#include <memory>

#include "game/module/pay/interfaces/IPayDirect.h"
#include "game/module/pay/view/BuyTabPage.h"

namespace engine {
class JList;
}

namespace game {

// The recharge window's tab of recharge tiers, in their order of arrival;
// redrawn on every tier reply.
class MoneyBuyPage : public BuyTabPage, public IPayDirect {
public:
    using BuyTabPage::BuyTabPage;
    ~MoneyBuyPage() override;

    void initView() override;
    // The tiers held, then the tier query while none has been answered.
    void updateInfo() override;
    void updatePayDirect() override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

private:
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
