// The alliance hub's samples for the gallery: the Wolves' members of every
// rank (powers of unequal length, a tie) and help requests of the three
// kinds, the player's own among them, with the contribution of its limit:
// the requests the test peer's sample account holds (Corwin's research 101).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceHelp.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/interfaces/IAllianceMemberList.h"

namespace alliancehubsamples {

inline void members(uint32_t ownId) {
    struct Row {
        uint32_t id, rank;
        uint64_t power;
        const char* name;
    };
    const Row rows[] = {{8005, 1, 4000, "Edric"},   {8002, 4, 130000, "Brenna"},
                        {8001, 5, 52000, "Aldric"}, {8003, 3, 21000, "Corwin"},
                        {8004, 2, 9000, "Dalla"},   {8006, 1, 999, "Fenwick"},
                        {8007, 1, 4000, "Gisla"},   {ownId, 3, 15500, "Harrowgate"}};
    auto& store = game::AllianceMemberListData::getInstance();
    store.clear();
    for (const Row& r : rows) {
        auto vo = std::make_shared<game::AllianceMemberListVo>();
        vo->idUser = r.id;
        vo->nRank = r.rank;
        vo->i64FC = game::UInt64::fromValue(r.power);
        vo->szName = r.name;
        store.update(vo);
    }
    game::InterFaceManager::getInstance().update(&game::IAllianceMemberList::updateMember);
}

inline void helps(uint32_t ownId) {
    struct Row {
        uint64_t id;
        uint32_t user, type, data1, data2;
        uint16_t need, did;
        const char* name;
    };
    const Row rows[] = {{9101, 8002, 1, 1, 5, 5, 2, "Brenna"},
                        {9102, 8003, 2, 101, 2, 4, 0, "Corwin"},
                        {9103, 8004, 3, 0, 0, 3, 1, "Dalla"},
                        {9104, ownId, 1, 2, 3, 5, 5, "Harrowgate"}};
    auto& store = game::AllianceHelpData::getInstance();
    store.removeAll();
    for (const Row& r : rows) {
        game::AllianceHelpInfo info;
        info.i64HelpID = game::UInt64::fromValue(r.id);
        info.idUser = r.user;
        info.nType = r.type;
        info.nData1 = r.data1;
        info.nData2 = r.data2;
        info.nTotalNeedCount = r.need;
        info.nTotalDidCount = r.did;
        info.szUserName = r.name;
        store.pushOne(info);
    }
    store.nContribution = 4;
    store.nContributionUpperLimit = 30;
    game::InterFaceManager::getInstance().update(&game::IAllianceHelp::update, 0);
}

}  // namespace alliancehubsamples
