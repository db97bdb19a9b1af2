#include "game/data/vo/march/MapMarchDataReceiveVo.h"

#include "game/net/core/Protocol.h"

namespace game {

MapMarchDataReceiveVo::MapMarchDataReceiveVo() : ReceiveVo(Protocol::MAP_MARCH_DATA) {}

void MapMarchDataReceiveVo::mergeFrom(const MapMarchDataReceiveVo& newer) {
    sAction = newer.sAction;
    sResult = newer.sResult;
    sMarchType = newer.sMarchType;
    cMarchState = newer.cMarchState;
    cWithHero = newer.cWithHero;
    sSourcePosX = newer.sSourcePosX;
    sSourcePosY = newer.sSourcePosY;
    sTargetPosX = newer.sTargetPosX;
    sTargetPosY = newer.sTargetPosY;
    nLookface = newer.nLookface;
    nStartTime = newer.nStartTime;
    nEndTime = newer.nEndTime;
    nSpeed = newer.nSpeed;
    nParam1 = newer.nParam1;
    nParam2 = newer.nParam2;
    nParam3 = newer.nParam3;
    i64OwnerID = newer.i64OwnerID;
    nAllianceID = newer.nAllianceID;
    nServerGroup = newer.nServerGroup;
    sUserName = newer.sUserName;
    sAllianceAbbr = newer.sAllianceAbbr;
}

}  // namespace game
