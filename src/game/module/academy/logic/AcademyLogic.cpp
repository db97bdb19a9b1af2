#include "game/module/academy/logic/AcademyLogic.h"

#include "game/data/MyStaticData.h"
#include "game/data/datas/TechInfoData.h"

namespace game {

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
