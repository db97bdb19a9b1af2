#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JImage;
}

namespace game {

class ActivityInfoTabPage;

// The opening-activity panel's view: the banner across the top of the
// content area and the tab area under it.
class ActivityInfoSkin : public PanelBaseSkin {
public:
    static constexpr const char* BANNER = "activityInfo/campaign.img";
    // The banner's top stands this far above the content area's.
    static constexpr double BANNER_RISE = 30;
    // The tab area starts this far below the banner's top.
    static constexpr double TABS_BELOW_BANNER = 184;
    static constexpr double SIDE = 6;

    ActivityInfoSkin();

    const std::shared_ptr<engine::JImage>& banner() const { return _banner; }
    const std::shared_ptr<ActivityInfoTabPage>& tabPage() const { return _tabPage; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void placeBanner();

    std::shared_ptr<engine::JImage> _banner;
    std::shared_ptr<ActivityInfoTabPage> _tabPage;
};

}  // namespace game
