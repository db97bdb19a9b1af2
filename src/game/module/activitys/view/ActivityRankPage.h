/*
 * Declares the alert render that shows a heading over a scrolling list of rank bands and holds
 * that list until dispose.
 */
#pragma once

#include <memory>

#include "game/customUI/alert/AlertDefaultRender.h"

namespace game {

class ActivityRanKListPage;

// The dialog of every rank band of the activity on view.
class ActivityRankPage : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "ActivityRankPage";
    static constexpr double HEADING_HEIGHT = 40;
    // The list keeps this height however many bands it holds; longer content scrolls.
    static constexpr double LIST_HEIGHT = 700;

    std::string renderId() const override { return RENDER_ID; }
    void advanceJudgeSizeLayout() override;
    const std::shared_ptr<ActivityRanKListPage>& bandsPage() const { return _bands; }

    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    std::shared_ptr<ActivityRanKListPage> _bands;
};

}  // namespace game
