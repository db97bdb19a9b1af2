#include "game/module/titleOperation/logic/TitleOperationLogic.h"

#include <algorithm>
#include <array>

#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/type/BuildEffectType.h"

namespace game {

std::vector<uint32_t> TitleOperationLogic::getList() {
    std::vector<uint32_t> ids;
    auto data = MyStaticData::current();
    if (!data) return ids;
    for (const auto& entry : data->titleoperation)
        if (entry.row && entry.row->id != KING) ids.push_back(entry.row->id);
    return ids;
}

std::shared_ptr<const TitleOperationCfgVo> TitleOperationLogic::getKingCfgVo() {
    auto data = MyStaticData::current();
    return data ? data->titleoperation.get(KING) : nullptr;
}

bool TitleOperationLogic::isHasUser(uint32_t titleId) {
    const auto& held = TitleOperationInfoData::getInstance().list();
    return std::find(held.begin(), held.end(), titleId) != held.end();
}

std::string TitleOperationLogic::workText(uint32_t titleId) {
    auto data = MyStaticData::current();
    auto row = data ? data->titleoperation.get(titleId) : nullptr;
    if (!row) return "";
    const std::array<std::pair<uint32_t, uint32_t>, 8> effects{{{row->effecttype1, row->effectvalue1},
                                                                {row->effecttype2, row->effectvalue2},
                                                                {row->effecttype3, row->effectvalue3},
                                                                {row->effecttype4, row->effectvalue4},
                                                                {row->effecttype5, row->effectvalue5},
                                                                {row->effecttype6, row->effectvalue6},
                                                                {row->effecttype7, row->effectvalue7},
                                                                {row->effecttype8, row->effectvalue8}}};
    std::string text;
    for (auto [type, value] : effects)
        if (type != 0) text += BuildEffectType::getEffectTypeDes(type, value) + ";";
    return text;
}

}  // namespace game
