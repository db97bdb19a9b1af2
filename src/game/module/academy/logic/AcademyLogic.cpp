#include "game/module/academy/logic/AcademyLogic.h"

#include "game/data/MyStaticData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ITechUpdate.h"
#include "game/module/academy/logic/AcademyNetLogic.h"

namespace game {

void AcademyLogic::getTechAllInfo() {
    if (TechInfoData::getInstance().hasData()) {
        updateInfo();
        return;
    }
    AcademyNetLogic::getTechInfo();
}

void AcademyLogic::updateInfo(uint32_t techId) {
    InterFaceManager::getInstance().update(&ITechUpdate::update, techId);
}

double AcademyLogic::getTotalEffevtValue(uint32_t effect) {
    auto data = MyStaticData::current();
    const TechInfoData::List* techs = TechInfoData::getInstance().techList();
    if (!data || !techs) return 0;
    uint64_t total = 0;
    for (const auto& tech : *techs) {
        if (!tech || tech->level == 0) continue;
        const int64_t base = int64_t{tech->id} * 100;
        auto current = data->techTreeUplev.get(base + tech->level);
        if (!current || current->effecttype != effect) continue;
        for (uint32_t level = 1; level <= tech->level; ++level)
            if (auto row = data->techTreeUplev.get(base + level)) total += row->effectvalue;
    }
    return static_cast<double>(total) / 100;
}

}  // namespace game
