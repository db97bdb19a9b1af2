#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace game {

class ExplainBg;
class WatchTowerDetailPage;

// The march detail panel's view: the detail page of the march at that
// position of the watchtower store, on a framed background.
class WatchTowerDetailSkin : public PanelBaseSkin {
public:
    static constexpr double BG_NARROWING = 40, BG_INSET = 20, PAGE_SHORTENING = 50;

    explicit WatchTowerDetailSkin(uint32_t index);

    const std::shared_ptr<WatchTowerDetailPage>& page() const { return _page; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _index;
    std::shared_ptr<ExplainBg> _bg;
    std::shared_ptr<WatchTowerDetailPage> _page;
};

}  // namespace game
