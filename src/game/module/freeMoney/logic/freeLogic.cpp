/*
 * Keeps a single award record, made on first use and entered in the interface registry at that
 * moment. A small-action reply fills in its name and amount, and dataDispose empties both along
 * with NeedShowAlert while the object itself lives on, so references to it stay valid across a
 * logout.
 */
#include "game/module/freeMoney/logic/freeLogic.h"

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/customUI/alert/NewBg.h"
#include "game/data/MoneyType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/freeMoney/view/FreeMoneyPrompt.h"

namespace game {

namespace {

std::unique_ptr<freeLogic>& slot() {
    static std::unique_ptr<freeLogic> instance;
    return instance;
}

}  // namespace

freeLogic& freeLogic::getInstance() {
    auto& instance = slot();
    if (!instance) {
        instance.reset(new freeLogic());
        InterFaceManager::getInstance().add(instance.get());
    }
    return *instance;
}

void freeLogic::listen() {
    // Also after the registry was emptied while the award lived on.
    InterFaceManager::getInstance().add(&getInstance());
}

void freeLogic::resetForTests() {
    slot().reset();
}

void freeLogic::setFreeMoneyData(const SmallActionReceiveVo& vo) {
    // Value 3 is the highest index read, so a reply with fewer than four values is dropped whole
    // and the earlier name and amount stay.
    if (vo.nParam.size() < 4) return;
    _name = MoneyType::getTypeName(vo.nParam[0]);
    num = vo.nParam[3];
}

void freeLogic::showJoinBenefits() {
    engine::JAlert::showRender<FreeMoneyPrompt>(
        engine::RenderParams{{"renderHeight", FreeMoneyPrompt::MIN_HEIGHT},
                             {"bgclass", engine::AlertBgFactory([] { return std::make_shared<NewBg>(); })}});
}

void freeLogic::dataDispose() {
    _name.clear();
    num = 0;
    NeedShowAlert = false;
}

}  // namespace game
