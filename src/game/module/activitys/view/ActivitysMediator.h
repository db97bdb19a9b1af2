#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class ActivitysSkin;

// The activity list on the common frame; the back button closes it.
class ActivitysMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "activity.activitysMediator.des1";

    ActivitysMediator();

    std::shared_ptr<ActivitysSkin> skin() const;

protected:
    void initialize() override;
};

}  // namespace game
