#include "game/module/task/view/TaskMediator.h"

#include "engine/display/SkinBase.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/data/type/TypeTexts.h"

namespace game {

TaskMediator::TaskMediator() : PanelMediator(engine::SkinBase::create<PanelBaseSkin>()) {
    if (_panel) _panel->setTitle(TypeTexts::dbName("buildCommonname025"));
}

}  // namespace game
