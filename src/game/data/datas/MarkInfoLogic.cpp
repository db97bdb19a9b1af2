#include "game/data/datas/MarkInfoLogic.h"

namespace game {

namespace {

std::unique_ptr<MarkInfoLogic>& slot() {
    static std::unique_ptr<MarkInfoLogic> instance;
    return instance;
}

}  // namespace

MarkInfoLogic& MarkInfoLogic::getStance() {
    auto& instance = slot();
    if (!instance) instance.reset(new MarkInfoLogic());
    return *instance;
}

void MarkInfoLogic::resetForTests() {
    slot().reset();
}

void MarkInfoLogic::AddListMarkItem(const MarkInfoItemVo& vo) {
    for (auto& stored : _listMark) {
        if (stored->idMask == vo.idMask) {
            *stored = vo;
            return;
        }
    }
    _listMark.push_back(std::make_shared<MarkInfoItemVo>(vo));
}

std::shared_ptr<const MarkInfoItemVo> MarkInfoLogic::getDataByid(uint32_t idMask) const {
    for (const auto& stored : _listMark)
        if (stored->idMask == idMask) return stored;
    return nullptr;
}

}  // namespace game
