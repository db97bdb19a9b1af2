#include "game/module/map/country/net/MapMarchOperate.h"

#include "game/net/core/Protocol.h"

namespace game {

MapMarchOperateSendVo::MapMarchOperateSendVo() : ActionSendVo(Protocol::MAP_MARCH_OPERATE) {}

void MapMarchOperateSendVo::fields(SendFields& out) const {
    out.s("sAction", sAction)
        .c("cResult", 0)
        .c("cNum", 0)
        .s("sMarchType", sMarchType)
        .s("sWithHero", sWithHero);
    out.n("idUser", idUser).n("nParam", nParam).n("nParam2", nParam2).n("nPosX", nPosX).n("nPosY", nPosY);
    out.i64("idMarch", idMarch).i64("i64Param", i64Param);
}

MapMarchOperateReceive::MapMarchOperateReceive() = default;

}  // namespace game
