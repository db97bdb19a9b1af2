// The "more" menu's sample rows and replies for its views: the menu's
// entries, help pages of kinds 0 to 2, ranking overviews and rankings of any
// length, and players and alliances found by a search.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/database/vo/GameExplainCfgVo.h"
#include "game/configs/database/vo/MoreInfomationCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/logic/MoreLogic.h"
#include "game/module/more/net/RankTopList.h"

namespace moresamples {

// One row for each name, in order; by default one for every panel the menu opens.
inline void menu(game::MyStaticData& store,
                 const std::vector<std::string>& classNames = game::MoreLogic::panelNames()) {
    store.moreInfomation.clear();
    for (uint32_t i = 0; i < classNames.size(); ++i) {
        game::MoreInfomationCfgVo row;
        row.id = i + 1;
        row.name = "moreName" + std::to_string(i + 1);
        row.catalog = "more";
        row.icon = i + 1;
        row.des = "0";
        row.className = classNames[i];
        store.moreInfomation.add(row.id, row);
    }
}

inline game::GameExplainCfgVo page(uint32_t id, const std::string& name, const std::string& des1,
                                   const std::string& des3, const std::string& keyWord, uint32_t icon) {
    game::GameExplainCfgVo row;
    row.id = id;
    row.name = name;
    row.catalog = icon ? "explain" : "";
    row.icon = icon;
    row.des1 = des1;
    row.des3 = des3;
    row.color = "ffcc00";
    row.gameexplainchange = keyWord;
    return row;
}

// Two game explanations, one strategy page and one page of kind 2, as the sample folder holds them.
inline void explanations(game::MyStaticData& store) {
    store.gameExplain.clear();
    store.gameExplain.add(1, page(1, "explainName1", "explainDes1", "explainDes2", "explainKey1", 1));
    store.gameExplain.add(2, page(2, "explainName2", "explainDes3", "", "explainKey2", 2));
    store.gameExplain.add(10001, page(10001, "explainName3", "explainDes4", "explainDes1", "explainKey3", 3));
    store.gameExplain.add(20001, page(20001, "explainName4", "explainDes1", "", "", 0));
}

inline std::shared_ptr<game::RankToplistInfoVo> line(uint32_t target, uint32_t rank, uint64_t value,
                                                     const std::string& initials, const std::string& name) {
    auto vo = std::make_shared<game::RankToplistInfoVo>();
    vo->idTarget = target;
    vo->nRank = rank;
    vo->i64Data = game::UInt64::fromValue(value);
    vo->szAllianceInitials = initials;
    vo->szName = name;
    return vo;
}

// The name of the sample alliance that leads the alliance ranking `id` (101 on).
inline std::string allianceName(uint32_t id) {
    static const char* const names[] = {"Northwatch", "Ironvale",  "Oakheart",   "Stormhold",   "Greywater",
                                        "Redcliff",   "Ashford",   "Brightwood", "Coldharbour", "Duskfall",
                                        "Emberly",    "Frostgate", "Goldmere",   "Highmoor",    "Larkspur"};
    return names[(id - 101) % std::size(names)];
}

// The leaders of every ranking of one side, in the overview list; the reply that brought them. The first
// leader's value lies past 2^32 unless `withinThirtyTwoBits`, as a sample world's values do.
inline game::RankTopListReceiveVo overview(bool isUser, bool withinThirtyTwoBits = false) {
    game::RankTopListReceiveVo vo;
    vo.sAction = isUser ? 888 : 999;
    const uint32_t first = isUser ? 1 : 101, last = isUser ? 20 : 115;
    for (uint32_t id = first; id <= last; ++id) {
        const bool rate = id == 6 || id == 8 || id == 106 || id == 108;
        vo.stInfo.push_back(
            line(7000 + id, id,
                 rate ? 7500 + id : 1000 * id + (uint64_t{1} << 32) * (id == first && !withinThirtyTwoBits),
                 id % 2 ? "NRD" : "", isUser ? "Leader" + std::to_string(id) : allianceName(id)));
    }
    vo.sCount = uint32_t(vo.stInfo.size());
    for (const auto& l : vo.stInfo) game::RankTopListData::getInstance().updatePage(l);
    return vo;
}

// A ranking of `count` lines, best first from `best` down by 37, in the single-ranking list.
inline void ranking(size_t count, bool alliances = false, uint64_t best = 900000) {
    auto& store = game::RankTopListData::getInstance();
    store.removeAll();
    for (uint32_t i = 0; i < count; ++i)
        store.update(line(80000 + i, i + 1, best - i * 37, (i % 3 == 0) ? "NRD" : "",
                          (alliances ? "Alliance" : "Player") + std::to_string(i + 1)));
}

inline std::shared_ptr<game::UserNameInfo> player(uint32_t id, uint32_t lookFace, uint64_t power,
                                                  uint64_t kills, const std::string& initials,
                                                  const std::string& name, const std::string& signature) {
    auto vo = std::make_shared<game::UserNameInfo>();
    vo->idUser = id;
    vo->nLookFace = lookFace;
    vo->i64FightingCapacity = game::UInt64::fromValue(power);
    vo->i64KillNumbers = game::UInt64::fromValue(kills);
    vo->szAllianceInitials = initials;
    vo->szName = name;
    vo->szSignature = signature;
    return vo;
}

// Three players found, one with an alliance's initials, as a search reply stores them.
inline void players() {
    auto& store = game::SearchPlayInfoData::getInstance();
    store.removeAll();
    store.clearTempData();
    store.updateInfo(player(70001, 2, 9000, 40, "", "Ann", "Hello from the harbour"));
    store.updateTemp(player(70004, 5, 12000, 80, "NRD", "Ana", "North first"));
    store.updateInfo(player(70002, 3, 5000000000ull, 12, "", "Bob", ""));
    store.contactTotal();
}

inline void alliances() {
    auto& store = game::AllianceSearchInfoData::getInstance();
    store.clear();
    auto a = std::make_shared<game::AllianceSearchInfoVo>();
    a->idAlliance = 900;
    a->sIcon = 1;
    a->i64TotalFC = game::UInt64::fromValue(52000);
    a->i64TotalKillNumbers = game::UInt64::fromValue(3000000000ull);
    a->szInittials = "NRD";
    a->szName = "Northmen";
    a->szHeadLine = "North first";
    store.update(a);
    auto b = std::make_shared<game::AllianceSearchInfoVo>();
    b->idAlliance = 901;
    b->sIcon = 2;
    b->i64TotalFC = game::UInt64::fromValue(14000);
    b->szName = "Harbour";
    b->szHeadLine = "0";
    store.update(b);
}

}  // namespace moresamples
