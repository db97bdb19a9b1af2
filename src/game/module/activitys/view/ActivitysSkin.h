#pragma once

#include <array>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

class EmptyListText;

// The activity list: a framed description, one row per announced activity
// (the types known when the panel opens, in their order of arrival) and a
// legend of the three badges.
class ActivitysSkin : public PanelBaseSkin {
public:
    static constexpr double DES_HEIGHT = 90;
    static constexpr double LEGEND_HEIGHT = 110;
    static constexpr double GAP = 10;
    // The badges of the legend with their words, in the order running, preparing, not running.
    struct LegendEntry {
        const char* badge;
        const char* text;
    };
    static constexpr std::array<LegendEntry, 3> LEGEND = {{
        {"img_activityStartSmall", "activity.activitysSkin.des3"},
        {"img_activityRightNowSmall", "activity.activitysSkin.des4"},
        {"img_activityNoneSmall", "activity.activitysSkin.des5"},
    }};

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<EmptyListText>& emptyText() const { return _empty; }
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JTextField>& legendTitle() const { return _legendTitle; }
    const std::array<std::shared_ptr<rt::Image>, 3>& legendBadges() const { return _legendBadges; }
    const std::array<std::shared_ptr<engine::JTextField>, 3>& legendTexts() const { return _legendTexts; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void makeLegend(double y, double width);

    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<EmptyListText> _empty;
    std::shared_ptr<engine::JTextField> _legendTitle;
    std::array<std::shared_ptr<rt::Image>, 3> _legendBadges;
    std::array<std::shared_ptr<engine::JTextField>, 3> _legendTexts;
};

}  // namespace game
