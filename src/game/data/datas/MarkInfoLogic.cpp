/*
 * Keeps the one mark store, made and registered with the interface manager at the first getStance.
 * AddListMarkItem files each arriving record and announces its id, and the award checks read the
 * same list back through getDataByid.
 */
#include "game/data/datas/MarkInfoLogic.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMarkInfoInterface.h"

namespace game {

namespace {

std::unique_ptr<MarkInfoLogic>& slot() {
    static std::unique_ptr<MarkInfoLogic> instance;
    return instance;
}

}  // namespace

MarkInfoLogic& MarkInfoLogic::getStance() {
    auto& instance = slot();
    if (!instance) {
        instance.reset(new MarkInfoLogic());
        InterFaceManager::getInstance().add(instance.get());
    }
    return *instance;
}

void MarkInfoLogic::resetForTests() {
    slot().reset();
}

void MarkInfoLogic::AddListMarkItem(const MarkInfoItemVo& vo) {
    for (auto& stored : _listMark) {
        // Assigning into the stored object keeps its place and shows the new values to holders of
        // a pointer got earlier.
        if (stored->idMask == vo.idMask) {
            *stored = vo;
            InterFaceManager::getInstance().update(&IMarkInfoInterface::updateupdateMarkInfo, vo.idMask);
            return;
        }
    }
    _listMark.push_back(std::make_shared<MarkInfoItemVo>(vo));
    InterFaceManager::getInstance().update(&IMarkInfoInterface::updateupdateMarkInfo, vo.idMask);
}

void MarkInfoLogic::dataDispose() {
    // The counter stays: a mark after the run's first tells of an award just taken, whichever account.
    _listMark.clear();
}

std::shared_ptr<const MarkInfoItemVo> MarkInfoLogic::getDataByid(uint32_t idMask) const {
    for (const auto& stored : _listMark)
        if (stored->idMask == idMask) return stored;
    return nullptr;
}

bool MarkInfoLogic::freeGoldBit(unsigned bit) const {
    auto mark = getDataByid(FREE_GOLD_MARK);
    // Without the record the answer is false. For a mask of 33, bit 5 gives (33 >> 5) & 1 = 1,
    // while bit 6 gives 0.
    return mark && ((mark->i64MaskData.value() >> bit) & 1) != 0;
}

}  // namespace game
