/*
 * Copies every march detail reply into one record owned by the store.
 */
#include "game/module/watchTower/data/WatchTowerListData.h"

namespace game {

void WatchTowerListData::update(const WatchMarchDetailReceiveVo& detail) {
    // Reused until dataDispose, so a pointer from watchVo() also shows later replies.
    if (!_watchVo) _watchVo = std::make_shared<WatchMarchDetailReceiveVo>();
    _watchVo->idMarch = detail.idMarch;
    _watchVo->nWarriorType = detail.nWarriorType;
    _watchVo->nWarriorStar = detail.nWarriorStar;
    _watchVo->nWarriorLev = detail.nWarriorLev;
    _watchVo->sMarchInfo = detail.sMarchInfo;
    _watchVo->sTechInfo = detail.sTechInfo;
}

}  // namespace game
