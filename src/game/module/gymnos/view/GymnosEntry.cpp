/*
 * Fills a general tile from an item type and offers two small helpers to the views around it. The
 * general type that show returns is what openCard takes, and 0 is harmless there, so callers can
 * keep one number per tile without remembering what kind of entry it was.
 */
#include "game/module/gymnos/view/GymnosEntry.h"

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/general/view/RecruitAlertPage.h"

namespace game {

namespace {

constexpr double CARD_WIDTH = 560, CARD_HEIGHT = 570;

}  // namespace

std::optional<uint32_t> GymnosEntry::show(GeneralItem& tile, uint32_t itemType) {
    // Tiles are used again for other entries, so what the last one left is wiped before the row is
    // looked up.
    tile.clear();
    tile.setState(0);
    auto row = itemType ? ItemCfgLogic::getItemCfgVoByVimmoId(itemType) : nullptr;
    // Only for rows of the general sort is effecttype read as a general type; for other sorts it
    // is not looked at.
    auto general =
        row && row->sort == GENERAL_SORT ? GeneralLogic::getGeneralInfoByType(row->effecttype) : nullptr;
    tile.setSmallInfoVisible(bool(general));
    if (general) {
        tile.setGeneralData(*general);
        return general->generalType;
    }
    // An unknown item gives no value rather than 0, so a caller can hide the tile; a known plain
    // item gives 0 and stays visible.
    if (!row) return std::nullopt;
    tile.setUrl(ItemCfgLogic::iconUrl(*row));
    tile.setGeneralName(row->name);
    return 0u;
}

void GymnosEntry::openCard(uint32_t generalType) {
    if (generalType == 0) return;
    engine::RenderParams params{{"hideBtn", true},
                                {"renderWidth", CARD_WIDTH},
                                {"renderHeight", CARD_HEIGHT},
                                {"generalType", generalType}};
    engine::JAlert::showRender<RecruitAlertPage>(params);
}

std::string GymnosEntry::word(const std::string& key, std::initializer_list<std::string> args) {
    std::string text = TypeTexts::word(key);
    size_t index = 0;
    for (const std::string& arg : args) {
        const std::string marker = "{" + std::to_string(index++) + "}";
        // The search goes on behind the inserted text, so an argument that contains its own marker
        // cannot loop forever. A marker of a higher number inside an argument is still replaced by
        // the later argument.
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + arg.size()))
            text.replace(at, marker.size(), arg);
    }
    return text;
}

}  // namespace game
