// Sample data of the player information views, for the gallery: a profile,
// statistics lines of the sample language's `cityDetail` tree, portrait,
// VIP and bonus rows, a board and a dialog.
#pragma once

#include <memory>
#include <string>

#include "game/configs/database/vo/HeroIconCfgVo.h"
#include "game/configs/database/vo/HeroPropertyCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/datas/StatisticsInfoData.h"
#include "game/module/information/net/UserProfileInfo.h"

namespace informationsamples {

inline constexpr uint32_t OTHER = 42;

// Portraits 1 to 3, where the store lacks them.
inline void portraits(game::MyStaticData& store) {
    for (uint32_t id = 1; id <= 3; ++id) {
        if (store.heroIcon.has(id)) continue;
        game::HeroIconCfgVo row;
        row.id = id;
        row.mode = 1;
        row.catalog = "hero";
        row.icon = id;
        store.heroIcon.add(id, row);
    }
}

// Portraits 1 to 3, VIP emblems 1 to 3 and the sample's bonus groups, where the store lacks them.
inline void rows(game::MyStaticData& store) {
    portraits(store);
    for (uint32_t id = 1; id <= 3; ++id) {
        if (!store.vip.has(id)) {
            game::VipCfgVo row;
            row.id = id;
            row.catalog = "vip";
            row.icon = std::to_string(id);
            row.lev = id;
            store.vip.add(id, row);
        }
    }
    struct Property {
        uint32_t id;
        const char* name;
        const char* group;
        uint32_t typeId, effect, showValue;
    };
    const Property properties[] = {{1, "propName1", "propGroup1", 1, 2125, 1},
                                   {2, "propName2", "propGroup1", 1, 2126, 0},
                                   {3, "propName3", "propGroup2", 2, 2127, 0},
                                   {5, "propName5", "propGroup3", 3, 2100, 0},
                                   {6, "propName6", "propGroup3", 3, 2103, 0}};
    for (const Property& p : properties) {
        if (store.heroProperty.has(p.id)) continue;
        game::HeroPropertyCfgVo row;
        row.id = p.id;
        row.name = p.name;
        row.typeName = p.group;
        row.typeId = p.typeId;
        row.effect = p.effect;
        row.showValue = p.showValue;
        store.heroProperty.add(p.id, row);
    }
}

// A profile of that player: in an alliance, VIP 2 until `vipEnd`.
inline game::UserProfileInfoReceiveVo profile(uint32_t player, uint32_t vipEnd) {
    game::UserProfileInfoReceiveVo vo;
    vo.idTarget = game::UInt64(player, 0);
    vo.idAlliance = game::UInt64(9, 0);
    vo.i64Power = game::UInt64(1234567, 0);
    vo.i64KillNum = game::UInt64(8421, 0);
    vo.i64Loyalty = game::UInt64(360, 0);
    vo.nVipLev = 2;
    vo.nVipEndTime = vipEnd;
    vo.nFortressLev = 16;
    vo.nLookface = 2;
    vo.szAllianceInitials = "WLF";
    vo.szName = "Vesna";
    vo.szSignature = "Harbour watch, east gate. Traders welcome.";
    return vo;
}

// The statistics lines of the sample language's sections.
inline void statistics() {
    auto& data = game::StatisticsInfoData::getInstance();
    data.clearUserData();
    const std::pair<uint32_t, const char*> lines[] = {
        {6, "152"}, {7, "87"}, {8, "6421"}, {9, "40"}, {10, "12"}};
    for (const auto& [id, value] : lines) {
        auto vo = std::make_shared<game::StatisticsVo>();
        vo->nType = id;
        vo->i64Data = value;
        data.updataUserData(vo);
    }
}

// A comment as the reply reader files it.
inline std::shared_ptr<game::UserCommentReadReceiveVo> comment(uint32_t owner, uint32_t id, uint32_t writer,
                                                               const std::string& name,
                                                               const std::string& initials,
                                                               const std::string& text, uint32_t time) {
    auto vo = std::make_shared<game::UserCommentReadReceiveVo>();
    vo->i64TargetID = game::UInt64(owner, 0);
    vo->i64CommentID = game::UInt64(id, 0);
    vo->i64CommentorID = game::UInt64(writer, 0);
    vo->sCommentorLookface = writer % 3 + 1;
    vo->sCommentorVipLev = 1;
    vo->sCommentorRank = 2;
    vo->sCommentorAllianceIcon = 1;
    vo->szCommentorName = name;
    vo->szCommentorInitials = initials;
    vo->nTime = time;
    vo->szComment = text;
    return vo;
}

// Three comments on that player's board, one of them the viewer's.
inline void board(uint32_t owner, uint32_t viewer, uint32_t now) {
    auto& store = game::InformCommentData::getInstance();
    store.clear();
    store.update(
        comment(owner, 9001, 70001, "Ann", "WLF", "Thanks for the help at the river crossing!", now - 60));
    store.update(comment(owner, 9002, viewer, "Brand", "", "See you at the festival.", now - 7200));
    store.update(
        comment(owner, 9003, 70003, "Cato", "RVN", "Your walls held well last night.", now - 3 * 86400));
}

// An exchange of three lines with that player.
inline void dialog(uint32_t other, uint32_t viewer, uint32_t now) {
    auto& store = game::InformCommentData::getInstance();
    store.clearDialog();
    store.dialogBo = true;
    store.updateDialog(
        comment(viewer, 9101, other, "Vesna", "WLF", "Will you join the march at dawn?", now - 600));
    store.updateDialog(comment(other, 9102, viewer, "Brand", "", "Yes, with two hundred riders.", now - 300));
    store.updateDialog(
        comment(viewer, 9103, other, "Vesna", "WLF", "Good. Meet at the north gate.", now - 30));
}

}  // namespace informationsamples
