#pragma once

#include "game/module/pay/interfaces/IPayDirect.h"
#include "game/module/pay/view/OfferListPage.h"

namespace game {

// The recharge window's tab of recharge tiers, in their order of arrival;
// redrawn on every tier reply.
class MoneyBuyPage : public OfferListPage, public IPayDirect {
public:
    using OfferListPage::OfferListPage;

    void initView() override;
    // The tiers held, then the tier query while none has been answered.
    void updateInfo() override;
    void updatePayDirect() override;

protected:
    IBaseInterFace* observer() override { return this; }
};

}  // namespace game
