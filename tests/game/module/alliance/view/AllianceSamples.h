// The alliance panel's samples for its pictures and the gallery: the test
// peer's 25 alliances filed as the list replies file them, a search for
// "Alliance 1", the sample emblems' picture rows and a main information reply.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "game/configs/database/vo/IconChooseCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinTabPage.h"
#include "peer/PeerAlliances.h"
#include "runtime/controls/TextInput.h"

namespace alliancesamples {

// The sample's emblem rows 1 to 6 into the rows given, priced as the sample prices them.
inline void addEmblems(game::MyStaticData& rows) {
    for (uint32_t id = 1; id <= 6; ++id) {
        game::IconChooseCfgVo emblem;
        emblem.id = id;
        emblem.type = 2;
        emblem.prize = id == 1 ? 0 : id <= 3 ? 200 : id == 4 ? 500 : id == 5 ? 800 : 5000;
        emblem.catalog = "alliance";
        emblem.icon = id;
        rows.iconChoose.add(id, emblem);
    }
}

// Every page of the join list, as held after visiting them all; page 0 asked next.
inline void fillPages() {
    auto& store = game::AllianceListRespondInfoData::getInstance();
    store.clear();
    const auto world = testpeer::PeerAlliances::sampleWorld();
    store.creatAllianceIdList(static_cast<int32_t>(world.size()));
    for (size_t i = 0; i < world.size(); ++i) {
        const auto& a = world[i];
        store.queryIndex = static_cast<int32_t>(i / 10);
        auto vo = std::make_shared<game::AllianceListRespondInfoVo>();
        vo->idAlliance = static_cast<int32_t>(a.id);
        vo->sMemberCount = a.members;
        vo->sGiftLev = a.giftLevel;
        vo->sRecuit = a.recruit;
        vo->sIcon = a.icon;
        vo->i64TotalKillNumbers = game::UInt64::fromValue(a.kills);
        vo->i64TotalCapacity = game::UInt64::fromValue(a.power);
        vo->szInitials = a.initials;
        vo->szAllianceName = a.name;
        vo->szLeaderName = a.leader;
        vo->szHeadLine = a.headLine;
        store.pushVo(vo);
        store.pushIndex(store.queryIndex);
    }
    store.queryIndex = 0;
}

// The alliances whose name holds "Alliance 1", as the search reply files them.
inline void fillSearch() {
    auto& found = game::AllianceSearchInfoData::getInstance();
    found.clear();
    for (const auto& a : testpeer::PeerAlliances::sampleWorld())
        if (a.name.find("Alliance 1") != std::string::npos) {
            auto vo = std::make_shared<game::AllianceSearchInfoVo>();
            vo->idAlliance = a.id;
            vo->sIcon = a.icon;
            vo->sMemberNumber = a.members;
            vo->sRecruit = a.recruit;
            vo->nGiftLev = a.giftLevel;
            vo->i64TotalKillNumbers = game::UInt64::fromValue(a.kills);
            vo->i64TotalFC = game::UInt64::fromValue(a.power);
            vo->szInittials = a.initials;
            vo->szName = a.name;
            vo->szLeaderName = a.leader;
            vo->szHeadLine = a.headLine;
            found.update(vo);
        }
}

// The join tab searching "A1", its answer in: the results stand in for the pages.
inline void search(game::AllianceJoinTabPage& tab) {
    tab.input()->setText("A1");
    tab.onSearch();
    fillSearch();
    tab.updateAllianceSearch();
}

// The Wolves' main information for their leader.
inline game::AllianceMainReceiveVo mainReply() {
    game::AllianceMainReceiveVo reply;
    reply.sRank = 5;
    reply.sMemberCount = 6;
    reply.sGiftLev = 2;
    reply.i64TotalFC = game::UInt64::fromValue(9876543210ull);
    reply.szLeaderName = "Aldric";
    reply.szHeadline = "Hold the river and help each other build.";
    return reply;
}

}  // namespace alliancesamples
