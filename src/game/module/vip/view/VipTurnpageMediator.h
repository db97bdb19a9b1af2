#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/mediator/PanelMediator.h"

namespace engine {
class JTurnPage;
}

namespace game {

// The VIP privilege pager's view: one page per level from 1 to 10, swiped
// sideways, with dots under them. It is built on the first `setIndex`, at
// that page; later calls change nothing.
class VipTurnpageSkin : public PanelBaseSkin {
public:
    static constexpr int PAGE_COUNT = 10;

    void setIndex(uint32_t page);
    const std::shared_ptr<engine::JTurnPage>& pager() const { return _pager; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<engine::JTurnPage> _pager;
};

// The VIP privilege pager, opened at a level's page (the level minus 1).
class VipTurnpageMediator : public PanelMediator {
public:
    VipTurnpageMediator();

    void setVipIndex(int page);
    const std::shared_ptr<VipTurnpageSkin>& skinView() const { return _skin; }

private:
    explicit VipTurnpageMediator(std::shared_ptr<VipTurnpageSkin> skin);

    std::shared_ptr<VipTurnpageSkin> _skin;
};

}  // namespace game
