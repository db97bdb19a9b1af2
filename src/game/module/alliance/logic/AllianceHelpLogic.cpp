/*
 * Words a help request from its kind and the language texts, and tells whether the help store
 * holds a request from someone other than the player. Both methods only read shared stores.
 */
#include "game/module/alliance/logic/AllianceHelpLogic.h"

#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TechTreeType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/alliancevo/AllianceHelpInfo.h"

namespace game {

namespace {
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceHelp.";
}

std::string AllianceHelpLogic::getHelpWord(const AllianceHelpInfo& info) {
    const auto word = [](const char* key) { return TypeTexts::word(std::string(WORDS) + key); };
    switch (info.nType) {
        case BUILDING:
            return word("architecture") + BuildType::getName(info.nData1) + " " + TypeTexts::word("Z_LV") +
                   std::to_string(info.nData2);
        // The level is widened to 64 bits before 1 is added, so a 32-bit maximum would not wrap to
        // 0; a level of 4 reads as 5.
        case TECHNOLOGY:
            // A technology's level counts from 0 on the wire.
            return word("technology") + TechTreeType::getName(info.nData1) + " " + TypeTexts::word("Z_LV") +
                   std::to_string(uint64_t{info.nData2} + 1);
        case HEALING:
            return word("cure");
        default:
            return {};
    }
}

bool AllianceHelpLogic::judgeNeedHelp() {
    const AllianceHelpData& help = AllianceHelpData::getInstance();
    // Without city data the id falls back to 0, and a request with any other idUser then counts as
    // another player's.
    const uint32_t cityId = CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
    for (size_t i = 0; i < help.length(); ++i)
        if (auto request = help.getOne(i); request && request->idUser != cityId) return true;
    return false;
}

}  // namespace game
