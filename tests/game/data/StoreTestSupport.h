// Shared set-up of the store tests: a fresh configuration store and language
// tables, fresh stores (registered anew for the logout broadcast), an empty
// toast queue, no request lock and a clock that starts where the test puts it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/ResourceUpVo.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/ResourceRecoverManager.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/GameTipsInfoData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/datas/HeroCatchedInfoData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/datas/OpenServiceKingData.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/datas/StatisticsInfoData.h"
#include "game/data/datas/TavernData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/datas/VIPData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/alliance/data/AllianceCreateInfoData.h"
#include "game/module/alliance/data/AllianceGiftInfoData.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/data/AllianceMemberInfoData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/cemetery/data/CemeteryData.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/module/task/data/TaskCompleteData.h"
#include "runtime/app/Clock.h"
#include "runtime/codec/XmlTree.h"

namespace storetest {

// The feature stores of the social and economy side.
inline void resetFeatureStores() {
    // Each store clears its own singleton here. A store whose state a test changes has to be reset
    // in this list or in resetStores, or what one test leaves would be seen by the next test run
    // in the same process.
    game::ChatData::resetForTests();
    game::MailData::resetForTests();
    game::AllianceMemberListData::resetForTests();
    game::AllianceMemberInfoData::resetForTests();
    game::AllianceRequestListData::resetForTests();
    game::AllianceCreateInfoData::resetForTests();
    game::AllianceListRespondInfoData::resetForTests();
    game::AllianceSearchInfoData::resetForTests();
    game::AllianceHelpData::resetForTests();
    game::AllianceItemInfoData::resetForTests();
    game::AllianceGiftInfoData::resetForTests();
    game::AllianceQueryCommentInfoData::resetForTests();
    game::MarketPlaceData::resetForTests();
    game::InformCommentData::resetForTests();
    game::PrisonInfoData::resetForTests();
    game::CemeteryData::resetForTests();
    game::TavernData::resetForTests();
    game::SearchPlayInfoData::resetForTests();
    game::ChestCDData::resetForTests();
    game::GameTipsInfoData::resetForTests();
    game::OpenServiceKingData::resetForTests();
    game::StatisticsInfoData::resetForTests();
    game::PayDirectData::resetForTests();
    game::PayGiftData::resetForTests();
    game::FreeGoldData::resetForTests();
    game::LivenessData::resetForTests();
    game::TaskCompleteData::resetForTests();
    game::ActivityData::resetForTests();
    game::RankTopListData::resetForTests();
    game::TitleOperationInfoData::resetForTests();
    game::GodWeaponData::resetForTests();
}

// Runs twice around each test, from the fixture's constructor and again from TearDown, so a test
// starts from empty stores and leaves none of its data behind. The function is inline because
// several test files include this header, and a plain definition would break the one-definition
// rule when they are linked together.
inline void resetStores() {
    resetFeatureStores();
    game::ArmyInfoData::resetForTests();
    game::CureRepairData::resetForTests();
    game::GeneralsListData::resetForTests();
    game::HeroCatchedInfoData::resetForTests();
    game::IncrementData::resetForTests();
    game::ItemInfoData::resetForTests();
    game::ShopInfoData::resetForTests();
    game::SkillInfoData::resetForTests();
    game::TechInfoData::resetForTests();
    game::TimeQueueData::resetForTests();
    game::VIPData::resetForTests();
    game::EquipInfoData::resetForTests();
    game::MarkInfoLogic::resetForTests();
    game::ResourceUpVo::forgetBonuses();
    game::HintView::resetForTests();
    game::ResourceRecoverManager::resetForTests();
    // Tests assign CityData's static pointers directly, such as the player and the full city data,
    // and leave the clean-up to this reset.
    game::CityData::resetForTests();
    // setNow writes the server time into HeartBeat, so this reset goes with it: a time set by one
    // test must not carry over.
    game::HeartBeat::resetForTests();
    // A request lock left by one test would hold the next test's buttons.
    engine::ButtonCoolDownManager::getInstatnce().releaseAll();
}

// The logout broadcast.
inline void logout() {
    // The call names the method to run, and the manager passes it on to its registered listeners.
    // A store is therefore reached through its registration and not by a direct call, so a logout
    // test also fails when a store is not registered.
    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
}

// Stores are reset as the fixture is made, so a derived fixture may bind
// store references in its member initialisers.
class StoreTest : public ::testing::Test {
protected:
    // A base constructor finishes before the derived fixture's member initialisers run, while
    // SetUp comes after both. Moving the reset into SetUp would let a derived member such as a
    // store reference be bound before the stores are fresh.
    StoreTest() {
        rt::Clock::resetForTests();
        resetStores();
        store = std::make_shared<game::MyStaticData>();
        // The fixture and the pool share one object, so a row added through `store` during the
        // test is seen by code that reads the pool.
        engine::Pools::staticData = store;
    }
    void SetUp() override {
        // The XML comes from virtual methods, so it is read here and not in the constructor, where
        // a call would reach this class's own version instead of the derived one. A fixture that
        // overrides SetUp must call this one first, or its language tables are not loaded.
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(languageXml()));
        engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(namesXml()));
    }
    // The derived fixture's members still exist at this point, because the test framework destroys
    // the fixture after TearDown.
    void TearDown() override {
        resetStores();
        engine::Pools::resetForTests();
    }

    // The defaults are tables without entries, enough for tests that show no text. A fixture that
    // needs words overrides these, with the key as element name and the words as element content:
    // <Kingdom>K</Kingdom> gives K for Kingdom.
    virtual std::string languageXml() const { return "<language/>"; }
    virtual std::string namesXml() const { return "<names/>"; }

    // The server clock at `seconds` since 1970.
    static void setNow(int64_t seconds) { game::HeartBeat::getInstance().setSeverTime(seconds * 1000); }

    // Builds a minimal row in which the icon repeats the id and the catalog is fixed. It is
    // returned by value, so a test can change further fields before handing it to addItem.
    static game::ItemCfgVo itemRow(uint32_t id, uint32_t sort = 0, uint32_t effecttype = 0) {
        game::ItemCfgVo row;
        row.id = id;
        row.sort = sort;
        row.effecttype = effecttype;
        row.catalog = "item";
        row.icon = id;
        return row;
    }
    // The row is filed under its own id, so the key and the record cannot disagree.
    void addItem(const game::ItemCfgVo& row) { store->item.add(row.id, row); }

    // Holds the configuration tables, made new for each test, so rows added by one test do not
    // reach another.
    std::shared_ptr<game::MyStaticData> store;
};

}  // namespace storetest
