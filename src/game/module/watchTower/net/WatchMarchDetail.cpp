#include "game/module/watchTower/net/WatchMarchDetail.h"

#include <vector>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IWatchTowerDetail.h"
#include "game/module/watchTower/data/WatchTowerListData.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

WatchMarchDetailReceiveVo::WatchMarchDetailReceiveVo() : ReceiveVo(Protocol::WATCH_MARCH_DETAIL) {}

void WatchMarchDetailReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    WatchMarchDetailReceiveVo vo;
    vo.idMarch = in.u64Pair();
    vo.nWarriorType = in.u32();
    vo.nWarriorStar = in.u32();
    vo.nWarriorLev = in.u32();
    const std::vector<std::string> texts = in.strList();
    if (texts.size() > 0) vo.sMarchInfo = texts[0];
    if (texts.size() > 1) vo.sTechInfo = texts[1];
    WatchTowerListData::getInstance().update(vo);
    InterFaceManager::getInstance().update(&IWatchTowerDetail::updateWatchTower);
}

}  // namespace game
