#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class ActivityInfoSkin;
class ActivityInfoTabPage;

// The opening-activity panel: the opening offers under one title, in
// vertical tabs (first charge, cumulative charge, sign-in awards, divine
// weapon) decided as it opens. Built anew on each opening.
class ActivityInfoMedia : public PanelMediator {
public:
    ActivityInfoMedia();

    const std::shared_ptr<ActivityInfoSkin>& skin() const { return _skin; }
    // The tab area, once the panel is built.
    std::shared_ptr<ActivityInfoTabPage> tabPage() const;
    // The language keys of the tabs, in order.
    const std::vector<std::string>& tabs() const;
    size_t selected() const;
    void select(size_t index);

    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit ActivityInfoMedia(std::shared_ptr<ActivityInfoSkin> skin);

    std::shared_ptr<ActivityInfoSkin> _skin;
};

}  // namespace game
