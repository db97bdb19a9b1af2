#pragma once

#include <memory>

#include "game/module/pay/interfaces/IPayTotal.h"
#include "game/module/pay/view/BuyTabPage.h"

namespace engine {
class JList;
}

namespace game {

// The recharge window's tab of cumulative-recharge goals: at most two cards,
// a permanent goal first. It asks for the goals on every showing; the answer
// redraws nothing until a later push tells the goal views.
class AwardBuyPage : public BuyTabPage, public IPayTotal {
public:
    using BuyTabPage::BuyTabPage;
    ~AwardBuyPage() override;

    void initView() override;
    // The goals held, then the goal query.
    void updateInfo() override;
    void updateTotal() override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

private:
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
