/*
 * Reads each frame of the kingdom list protocol, copies its header values into the shared
 * `ServerListData` store and files its entries there by action. Views take no data from the frame
 * itself: they are told the action once the answer ends and then read the store.
 */
#include "game/module/map/world/net/ServerList.h"

#include "game/data/datas/map/ServerListData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/world/interfaces/IServerList.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

using A = ServerListActionType;

ServerListSendVo::ServerListSendVo() : ActionSendVo(Protocol::MUT_SERVER_LIST) {}

void ServerListReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const ServerListReceiveVo vo = FieldsRead::record<ServerListReceiveVo>(in);

    ServerListData& store = ServerListData::getInstance();
    store.state = vo.nState;
    store.canNoFei = vo.nParam1 == 1;
    store.leftTime = vo.nLeftTime;
    // Must run before the loop, since it may empty the list that the entries below are added to.
    if (vo.sAction == A::ACTION_CLIENT_QUERY_LIST) store.beginListFrame(vo.nEndFlag == 1);
    for (const ServerListVo& kingdom : vo.stList) {
        switch (vo.sAction) {
            case A::ACTION_CLIENT_QUERY_LIST:
            case A::ACTION_CLIENT_ADD:
                store.add(kingdom);
                break;
            case A::ACTION_CLIENT_DEL:
                store.del(kingdom);
                break;
            case A::ACTION_CLIENT_UPDATE:
                store.update(kingdom);
                break;
            case A::ACTION_CLIENT_QUERY_KVK_INFO:
                store.addKVK(kingdom);
                break;
            default:
                break;
        }
    }
    // Told after the loop, so a view that reads the store at once finds the last frame's entries
    // too.
    if (vo.nEndFlag == 1) InterFaceManager::getInstance().update(&IServerList::updateServerList, vo.sAction);
}

}  // namespace game
