/*
 * Fetches portrait rows by key and turns them into picture addresses.
 */
#include "game/data/tables/HeroIconCfgLogic.h"

#include "game/configs/RowPicture.h"
#include "game/data/MyStaticData.h"
#include "runtime/app/Log.h"

namespace game {

std::shared_ptr<const HeroIconCfgVo> HeroIconCfgLogic::icon(uint32_t id) {
    auto data = MyStaticData::current();
    return data ? data->heroIcon.get(id) : nullptr;
}

std::string HeroIconCfgLogic::url(uint32_t id, const std::string& suffix) {
    auto row = icon(id);
    if (!row) {
        // Traces the id so that a portrait missing from the table can be found from the log.
        rt::traceError("ERROR HeroUrl:" + std::to_string(id));
        return "";
    }
    return RowPicture::url(row->catalog, row->icon, suffix);
}

}  // namespace game
