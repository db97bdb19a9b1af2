#pragma once

#include "game/module/pay/interfaces/IPayTotal.h"
#include "game/module/pay/view/OfferListPage.h"

namespace game {

// The recharge window's tab of cumulative-recharge goals: at most two cards,
// a permanent goal first. It asks for the goals on every showing; the answer
// redraws nothing until a later push tells the goal views.
class AwardBuyPage : public OfferListPage, public IPayTotal {
public:
    using OfferListPage::OfferListPage;

    void initView() override;
    // The goals held, then the goal query.
    void updateInfo() override;
    void updateTotal() override;

protected:
    IBaseInterFace* observer() override { return this; }
};

}  // namespace game
