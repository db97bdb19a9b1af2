#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace game {

class HotSalePage;
class MorePage;

// The menu's panel: the sale banner at the top of the content and the grid
// of entries right under it.
class MoreSkin : public PanelBaseSkin {
public:
    static constexpr double BANNER_HEIGHT = 120;
    static constexpr double BANNER_Y = -30;
    static constexpr double GRID_Y = 90;

    const std::shared_ptr<HotSalePage>& banner() const { return _banner; }
    const std::shared_ptr<MorePage>& page() const { return _page; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<HotSalePage> _banner;
    std::shared_ptr<MorePage> _page;
};

}  // namespace game
