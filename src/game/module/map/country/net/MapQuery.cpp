#include "game/module/map/country/net/MapQuery.h"

#include "game/net/core/Protocol.h"

namespace game {

MapQuerySendVo::MapQuerySendVo() : ActionSendVo(Protocol::MAP_QUERY) {}

MapQueryReceive::MapQueryReceive() = default;

}  // namespace game
