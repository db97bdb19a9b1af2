#pragma once

#include <memory>

#include "game/customUI/alert/AlertDefaultRender.h"

namespace game {

class ActivityAllianceRankList;

// The dialog of the whole alliance ranking; closing it forgets the ranking,
// so the next opening shows only what the next request brings.
class AcitivityAliianceRankPage : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "AcitivityAliianceRankPage";
    static constexpr double LIST_HEIGHT = 700;

    std::string renderId() const override { return RENDER_ID; }
    void advanceJudgeSizeLayout() override;
    const std::shared_ptr<ActivityAllianceRankList>& rankList() const { return _list; }
    // A later complete ranking is shown here, in place of a second dialog.
    void refresh();

    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    std::shared_ptr<ActivityAllianceRankList> _list;
};

}  // namespace game
