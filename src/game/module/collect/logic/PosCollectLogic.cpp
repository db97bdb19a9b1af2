/*
 * Serves the three bookmark lists: their names and icons, their stored keys, the text of an
 * address, checks on a bookmark's name and the jump to its tile. It keeps no state of its own; the
 * keys come from PosCollectData on each call.
 */
#include "game/module/collect/logic/PosCollectLogic.h"

#include <array>

#include "engine/core/Pools.h"
#include "game/common/ViewManager.h"
#include "game/data/text/Utf8Text.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/world/logic/WorldLogic.h"
#include "game/utils/StringUtils.h"
#include "game/utils/WordUtils.h"
#include "runtime/geom/Point.h"

namespace game {

namespace {

// The order must match the switch in keysOf: friends, enemies, other places.
constexpr std::array<PosCollectLogic::Kind, PosCollectLogic::KINDS> KIND_TABLE = {{
    {"collectFriend", "pic/friendCollect.img"},
    {"collectEnemy", "pic/enemyCollect.img"},
    {"collectPos", "pic/posCollect.img"},
}};

}  // namespace

const PosCollectLogic::Kind& PosCollectLogic::kind(size_t index) {
    // An index past the end falls back to the last kind, as the default case in keysOf does, so
    // name and keys still agree.
    return KIND_TABLE[index < KINDS ? index : KINDS - 1];
}

const PosCollectData::Keys& PosCollectLogic::keysOf(size_t index) {
    const PosCollectData& store = PosCollectData::getInstance();
    switch (index) {
        case 0:
            return store.listFriend();
        case 1:
            return store.listEnemy();
        default:
            return store.listOther();
    }
}

std::string PosCollectLogic::word(std::string_view key) {
    return TypeTexts::word("collect." + std::string(key));
}

std::string PosCollectLogic::tileText(uint32_t kingdom, uint32_t x, uint32_t y) {
    // Kingdom 3, x 120, y 45 gives the translated word followed by ":3 :120 :45".
    return TypeTexts::word("Z_KXY") + ":" + std::to_string(kingdom) + " :" + std::to_string(x) + " :" +
           std::to_string(y);
}

std::string PosCollectLogic::addressText(const PosCollectInfoVo& bookmark) {
    return word("collectAddres") + tileText(bookmark.nServerGroup, bookmark.sPosX, bookmark.sPosY);
}

bool PosCollectLogic::isNameOK(std::string_view name) {
    // A name of nothing but blanks is refused before the text check runs.
    return !StringUtils::trim(name).empty() && WordUtils::isTextOK(name, false);
}

std::string PosCollectLogic::fitName(std::string_view text) {
    size_t end = 0;
    for (const Utf8Text::Char& c : Utf8Text::chars(text)) {
        // Cuts between whole characters, never inside one: under a limit of 10 bytes, four
        // characters of 3 bytes each would keep three, 9 bytes.
        if (c.offset + c.length > NAME_BYTES) break;
        end = c.offset + c.length;
    }
    return std::string(text.substr(0, end));
}

void PosCollectLogic::goTo(const PosCollectInfoVo& bookmark) {
    WorldLogic::goBackToMyWorld(false);
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    // Panels are closed before the map is told to move to the tile.
    bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL);
    bus->dispatchEventWith(CountryMarchEvent::GOTO_ISO_POS, false,
                           rt::Point{double(bookmark.sPosX), double(bookmark.sPosY)});
}

}  // namespace game
