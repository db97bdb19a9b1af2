#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/module/activitys/view/ActivityDefailListItem.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

// The rewards of one point stage under a green heading, with their gold
// value's total at the foot.
class ActivityDefailListPage : public engine::ViewBaseSkin {
public:
    static constexpr double HEAD_HEIGHT = 50;
    static constexpr double TOTAL_HEIGHT = 40;

    using ViewBaseSkin::ViewBaseSkin;

    // Stage k (0 to 4) rewarded by that prize row, reached at those points.
    void updateData(int k, int num, int _point = 0);

    const std::shared_ptr<engine::JTextField>& stageText() const { return _stage; }
    const std::shared_ptr<engine::JTextField>& totalText() const { return _total; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    double blockHeight() const { return _blockHeight; }

    void dispose() override;

protected:
    void initilize() override;

private:
    double _blockHeight = HEAD_HEIGHT + TOTAL_HEIGHT;
    // What this block's rows read: its awards and the stage's points.
    std::shared_ptr<ActivityDefailListItem::Stage> _rowStage =
        std::make_shared<ActivityDefailListItem::Stage>();
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JTextField> _stage;
    std::shared_ptr<engine::JTextField> _total;
    std::shared_ptr<engine::JOpenList> _list;
};

}  // namespace game
