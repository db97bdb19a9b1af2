#include "game/module/freeMoney/logic/freeLogic.h"

#include "game/data/MoneyType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/net/playerstate/SmallAction.h"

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

void freeLogic::resetForTests() {
    slot().reset();
}

void freeLogic::setFreeMoneyData(const SmallActionReceiveVo& vo) {
    if (vo.nParam.size() < 4) return;
    _name = MoneyType::getTypeName(vo.nParam[0]);
    num = vo.nParam[3];
}

void freeLogic::dataDispose() {
    _name.clear();
    num = 0;
    NeedShowAlert = false;
}

}  // namespace game
