#pragma once

#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"

namespace engine {
class JTextField;
}

namespace game {

class ActivityRankReceiveVo;
class HistoryListItem;

// One past run: a red strip with its dates and, under it, one winner row
// per line in the reply's order.
class ActivityHistoryItem : public engine::BaseSprite {
public:
    static constexpr double STRIP_HEIGHT = 40;

    ActivityHistoryItem(const ActivityRankReceiveVo& run, double width);

    const std::shared_ptr<engine::JTextField>& dates() const { return _dates; }
    const std::vector<std::shared_ptr<HistoryListItem>>& rows() const { return _rows; }

    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> _dates;
    std::vector<std::shared_ptr<HistoryListItem>> _rows;
};

}  // namespace game
