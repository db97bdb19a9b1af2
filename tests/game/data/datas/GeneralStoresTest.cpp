// The generals store with its station and checkpoint general, the lord's
// captivity record, and the logout reset of both.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"

namespace {

using game::GeneralsListData;
using game::GeneralsListVo;
using game::HeroCatchedInfoData;

// Feeds general records through updateGenerals and removeOneGenerals and checks that the list,
// both lookups, the station and the checkpoint general stay in step. A general is listed under its
// type but also carries an own 64-bit id, built here as type times 10 with a high word of 1 unless
// a test passes one. The station is derived from the states that arrive, while the checkpoint
// general is set from outside and only cleared by the store. The captivity record is a separate
// singleton with one record that is overwritten in place.
std::shared_ptr<GeneralsListVo> general(uint32_t type, uint32_t state, uint32_t ownId = 0) {
    auto vo = std::make_shared<GeneralsListVo>();
    vo->idWarrior = type;
    vo->sState = state;
    vo->i64WarriorID = game::UInt64(ownId ? ownId : type * 10, 1);
    return vo;
}

class GeneralStoresTest : public storetest::StoreTest {
protected:
    // Only general type 5 gets a configuration row, so removals of other types run without a name.
    // The row's name is a key, which namesXml turns into "Mara".
    void SetUp() override {
        StoreTest::SetUp();
        game::GeneralCfgVo row;
        row.id = 501;
        row.generalType = 5;
        row.name = "general5";
        store->generals.add(501, row);
    }
    // The text starts with a space because it is appended straight to the general's name.
    std::string languageXml() const override {
        return "<language><general><removeGeneralHint> has left</removeGeneralHint></general></language>";
    }
    std::string namesXml() const override { return "<names><general5>Mara</general5></names>"; }

    GeneralsListData& generals = GeneralsListData::getInstance();
};

TEST_F(GeneralStoresTest, StationAndCheckpointGeneralFollowTheStates) {
    struct Step {
        uint32_t type, state, station, checkpoint;
    };
    // The checkpoint id is accepted although general 6 is not in the store yet; it first arrives
    // in the fourth step.
    generals.setCheckPointGeneralId(6);
    const Step steps[] = {
        {5, 3, 5, 6},                // arriving stationed: the station
        {7, 1, 5, 6},                // another general, free: no change
        {5, 1, 0, 6},                // the stationed one freed: no station
        {6, 2, 0, 6},                // the checkpoint general away: kept
        {6, 1, 0, 6}, {6, 3, 6, 0},  // stationed: no longer at the checkpoint
    };
    // The steps build on one another, so their order matters. General 7 being free must not clear
    // the station held by 5, whereas 5 itself turning free does. General 6 keeps the checkpoint in
    // states 2 and 1 and loses it only on becoming stationed.
    for (const auto& s : steps) {
        generals.updateGenerals(general(s.type, s.state));
        EXPECT_EQ(generals.stationGeneralId(), s.station) << s.type << "/" << s.state;
        EXPECT_EQ(generals.checkPointGeneralId(), s.checkpoint) << s.type << "/" << s.state;
    }
    // Six updates leave three entries, in order of first arrival: a repeated type replaces its
    // record and keeps its place.
    EXPECT_EQ(generals.generalsList(), (std::vector<uint32_t>{5, 7, 6}));
    EXPECT_EQ(generals.getListVo(6)->sState, 3u);
    // The key covers both words of the own id. General 7 has low word 70 and high word 1, so the
    // plain text "70" finds nothing.
    EXPECT_EQ(generals.getIdWarriorVo(game::UInt64(70, 1).toString())->idWarrior, 7u);
    EXPECT_EQ(generals.getIdWarriorVo("70"), nullptr);
}

TEST_F(GeneralStoresTest, RemovalMatchesTheOwnIdAndNamesTheGeneral) {
    generals.updateGenerals(general(5, 1, 900));
    generals.updateGenerals(general(8, 1, 901));  // no configuration row
    generals.setCheckPointGeneralId(5);

    generals.removeOneGenerals(*general(5, 1, 999));  // the type matches, the own id does not
    EXPECT_EQ(generals.generalsList().size(), 2u);
    generals.removeOneGenerals(*general(8, 1, 901));  // no row: removed all the same, without a toast
    EXPECT_EQ(generals.generalsList(), std::vector<uint32_t>{5});
    EXPECT_EQ(generals.getListVo(8), nullptr);
    EXPECT_TRUE(game::HintView::saveArray().empty());

    // The passed type is 1, but own id 900 belongs to general 5. The list entry, the checkpoint
    // and the name in the toast must all follow the stored record, not the type passed in.
    generals.removeOneGenerals(*general(1, 1, 900));
    EXPECT_TRUE(generals.generalsList().empty());
    EXPECT_EQ(generals.getListVo(5), nullptr);
    EXPECT_EQ(generals.checkPointGeneralId(), 0u);
    ASSERT_EQ(game::HintView::saveArray().size(), 1u);
    EXPECT_EQ(game::HintView::saveArray().front().words, "Mara has left");
}

TEST_F(GeneralStoresTest, CaptivityRecordIsCopiedAndItsRewardSet) {
    auto& captivity = HeroCatchedInfoData::getInstance();
    // Setting a reward without a captivity record must not create one.
    captivity.updateMoney(50);
    EXPECT_EQ(captivity.heroCatchVo(), nullptr);

    game::GeneralsCatchedInfoVo vo;
    vo.nServerGoup = 3;
    vo.sPosX = -120;
    vo.sPosY = 300;
    vo.nMoneyReward = 10;
    vo.nReleaseTime = 99;
    vo.szCaptorName = "Olaf";
    captivity.updataHeroCatchInfo(vo);
    auto held = captivity.heroCatchVo();
    vo.nMoneyReward = 11;  // the passed record is not kept
    EXPECT_EQ(held->nMoneyReward, 10u);
    EXPECT_EQ(held->sPosX, -120);
    EXPECT_EQ(held->szCaptorName, "Olaf");

    captivity.updateMoney(50);
    EXPECT_EQ(held->nMoneyReward, 50u);
    EXPECT_EQ(held->nReleaseTime, 99u);
    // Even an empty record is copied into the existing object, so a view that holds the pointer
    // sees the captor's name cleared.
    captivity.updataHeroCatchInfo(game::GeneralsCatchedInfoVo{});
    EXPECT_EQ(captivity.heroCatchVo(), held) << "one record, overwritten";
    EXPECT_EQ(held->szCaptorName, "");
}

TEST_F(GeneralStoresTest, LogoutLeavesNoGeneralStationCheckpointOrCaptivity) {
    generals.updateGenerals(general(5, 3));
    generals.setCheckPointGeneralId(7);
    generals.setInitQuery(true);
    auto& captivity = HeroCatchedInfoData::getInstance();
    captivity.updataHeroCatchInfo(game::GeneralsCatchedInfoVo{});
    // deathTime lies beside the record, not in it, so dropping the record alone would not reset
    // it.
    captivity.deathTime = 1234;

    storetest::logout();
    EXPECT_TRUE(generals.generalsList().empty());
    EXPECT_EQ(generals.getListVo(5), nullptr);
    EXPECT_EQ(generals.stationGeneralId(), 0u);
    EXPECT_EQ(generals.checkPointGeneralId(), 0u);
    EXPECT_FALSE(generals.initQuery());
    EXPECT_EQ(captivity.heroCatchVo(), nullptr);
    EXPECT_EQ(captivity.deathTime, 0u);
}

}  // namespace
