#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The activities window. For now the common frame under the activities'
// word, whose back button closes it.
class ActivitysMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "activityInfo.des";

    ActivitysMediator() : TitledFrameMediator(TypeTexts::word(TITLE)) {}
};

}  // namespace game
