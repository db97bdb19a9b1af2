#include "game/module/map/world/net/ServerList.h"

#include "game/data/datas/map/ServerListData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/world/interfaces/IServerList.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

using A = ServerListActionType;

namespace {

uint32_t signed16(WireReader& in) {
    return static_cast<uint32_t>(static_cast<int32_t>(in.i16()));
}

uint32_t signed32(WireReader& in) {
    return static_cast<uint32_t>(in.i32());
}

}  // namespace

ServerListSendVo::ServerListSendVo() : ActionSendVo(Protocol::MUT_SERVER_LIST) {}

ServerListReceiveVo::ServerListReceiveVo() : ReceiveVo(Protocol::MUT_SERVER_LIST) {}

void ServerListReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    ServerListReceiveVo vo;
    vo.sAction = signed16(in);
    vo.sResult = signed16(in);
    for (uint32_t* field : {&vo.nState, &vo.nLeftTime, &vo.nParam1, &vo.nParam2, &vo.nEndFlag})
        *field = signed32(in);
    vo.nNum = in.countI32(ENTRY_SIZE);
    for (uint32_t i = 0; i < vo.nNum; ++i) {
        ServerListVo kingdom;
        kingdom.nServerGroup = signed32(in);
        kingdom.nCreateTime = signed32(in);
        kingdom.nState = signed32(in);
        kingdom.szKingName = in.fixedStr(32);
        kingdom.szAlliance = in.fixedStr(32);
        kingdom.szInitials = in.fixedStr(8);
        kingdom.szLoginIP = in.fixedStr(16);
        kingdom.nLoginPort = signed32(in);
        kingdom.i64Param = in.u64Pair();
        vo.stList.push_back(kingdom);
    }

    ServerListData& store = ServerListData::getInstance();
    store.state = vo.nState;
    store.canNoFei = vo.nParam1 == 1;
    store.leftTime = vo.nLeftTime;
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
    if (vo.nEndFlag == 1) InterFaceManager::getInstance().update(&IServerList::updateServerList, vo.sAction);
}

}  // namespace game
