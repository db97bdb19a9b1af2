#pragma once

#include <memory>

#include "engine/display/SkinBase.h"
#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/view/ActivitysSkin.h"

namespace game {

// The activity list on the common frame; the back button closes it.
class ActivitysMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "activity.activitysMediator.des1";

    ActivitysMediator()
        : TitledFrameMediator(TypeTexts::word(TITLE), engine::SkinBase::create<ActivitysSkin>()) {}

    std::shared_ptr<ActivitysSkin> skin() const { return std::dynamic_pointer_cast<ActivitysSkin>(_panel); }
};

}  // namespace game
