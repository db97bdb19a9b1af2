/*
 * Opens the activity list panel in the common titled frame and logs how many activities it holds
 * once the base is initialized.
 */
#include "game/module/activitys/view/ActivitysMediator.h"

#include "engine/display/JList.h"
#include "engine/display/SkinBase.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/view/ActivitysSkin.h"
#include "runtime/app/Log.h"

namespace game {

ActivitysMediator::ActivitysMediator()
    : TitledFrameMediator(TypeTexts::word(TITLE), engine::SkinBase::create<ActivitysSkin>()) {}

std::shared_ptr<ActivitysSkin> ActivitysMediator::skin() const {
    // Gives null when the panel is missing or of another type, so callers check it.
    return std::dynamic_pointer_cast<ActivitysSkin>(_panel);
}

void ActivitysMediator::initialize() {
    TitledFrameMediator::initialize();
    // For the roads that drive the client from outside.
    if (auto list = skin(); list && list->list())
        rt::tracef("the activity list is open with {} activities", list->list()->datas().size());
}

}  // namespace game
