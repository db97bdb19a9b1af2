#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/Itask.h"
#include "game/module/task/view/TaskTabPage.h"

namespace game {

class BaseTaskList;
class RecomTaskList;
class TitleRed;

// The recommend sub-tab of the main tasks: under a ribbon the recommended
// main task, under another the first three claimable main tasks.
class RecommendTaskPage : public TaskTabPage<engine::ViewBaseSkin>, public Itask {
public:
    static constexpr size_t SHOWN_CLAIMABLE = 3;
    static constexpr double RIBBON_HEIGHT = 50;

    RecommendTaskPage(double width, double height);

    void update() override;
    void dispose() override;

    const std::shared_ptr<BaseTaskList>& recommended() const { return _recommended; }
    const std::shared_ptr<RecomTaskList>& claimable() const { return _claimable; }

private:
    std::shared_ptr<TitleRed> _recommendTitle;
    std::shared_ptr<BaseTaskList> _recommended;
    std::shared_ptr<TitleRed> _completeTitle;
    std::shared_ptr<RecomTaskList> _claimable;
    InterFaceRegistration _registration;
};

}  // namespace game
