/*
 * Feeds whole server frames to the message readers and records what they cause. SetUp puts a new
 * event dispatcher in place and registers the observer; a test then calls receive(), which passes
 * one frame to ReceiveActionManger. The observer's overrides and the event listeners append to the
 * same calls vector, so a test can check the order in which interfaces and events were reached,
 * not just that they were. TearDown has to take the listeners and the observer out again, because
 * both point into the fixture.
 */
#pragma once

// The fixture of the map and march message tests: fresh map-side stores and
// registries, a bus and an observer that log, in one list, every interface
// and event the readers reach, and the toasts and error dialogs shown.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "game/core/ErrorAlert.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CountryData.h"
#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICheckPointResultData.h"
#include "game/interfaces/ICountryMarchOwnerAdd.h"
#include "game/interfaces/IEmbassy.h"
#include "game/interfaces/IMarketExist.h"
#include "game/interfaces/IPosCollect.h"
#include "game/interfaces/IWarRoom.h"
#include "game/interfaces/IWarRoomInfo.h"
#include "game/interfaces/IWatchTower.h"
#include "game/interfaces/IWatchTowerDetail.h"
#include "game/interfaces/IWatchTowerPage.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/data/RebelArmyData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/interfaces/ICheckPointData.h"
#include "game/module/map/country/interfaces/ICountryBuild.h"
#include "game/module/map/country/interfaces/ICountryBuildDisappare.h"
#include "game/module/map/country/interfaces/ICountryMarchAdd.h"
#include "game/module/map/country/interfaces/ICountryMarchDisappare.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerDisappare.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerUpdate.h"
#include "game/module/map/country/interfaces/ICountryMarchReach.h"
#include "game/module/map/country/interfaces/ICountryMarchUpdate.h"
#include "game/module/map/country/interfaces/IRebelArmy.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/world/interfaces/ISGScore.h"
#include "game/module/map/world/interfaces/IServerList.h"
#include "game/module/watchTower/data/WatchTowerListData.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/SessionState.h"
#include "game/net/support/WireBytes.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/events/EventDispatcher.h"

namespace maptest {

using nettest::Bytes;
using nettest::WireBytes;

// Every interface the map and march readers tell; each call is logged with
// what the store holds at that moment where that matters.
class MapObservers : public game::ICountryBuild,
                     public game::ICountryBuildDisappare,
                     public game::ICountryMarchAdd,
                     public game::ICountryMarchUpdate,
                     public game::ICountryMarchReach,
                     public game::ICountryMarchDisappare,
                     public game::ICountryMarchOwnerAdd,
                     public game::ICountryMarchOwnerUpdate,
                     public game::ICountryMarchOwnerDisappare,
                     public game::ICountryMarchOperateRespond,
                     public game::ICheckPointData,
                     public game::ICheckPointResultData,
                     public game::IRebelArmy,
                     public game::IWatchTower,
                     public game::IWatchTowerDetail,
                     public game::IWatchTowerPage,
                     public game::IEmbassy,
                     public game::IWarRoom,
                     public game::IWarRoomInfo,
                     public game::IMarketExist,
                     public game::IPosCollect,
                     public game::IServerList,
                     public game::ISGScore {
public:
    // Keeps a reference to the caller's vector, which therefore has to outlive this object.
    explicit MapObservers(std::vector<std::string>& log) : _log(log) {}

    void refreshBuild(const game::MapBuildReceiveVo& b) override {
        _log.push_back("ICountryBuild " + b.i64MapDataID.toString());
    }
    // The store is asked at the moment of the call, so the log shows whether the object was
    // dropped before or after the observers heard of it. An object still found but marked isReqGC
    // counts as "gone".
    void disappareBuild(const game::MapDisappareReceiveVo& r) override {
        auto held = game::MapInfoData::getInstance().getVoById64(r.i64MapDataID.toString());
        _log.push_back(std::string("ICountryBuildDisappare ") + (held && !held->isReqGC ? "held" : "gone"));
    }
    // Adding, updating and reaching share march(), so their lines have one form and differ only in
    // the name.
    void addMarch(const game::MapMarchDataReceiveVo& m) override { march("ICountryMarchAdd", m); }
    void updateMarch(const game::MapMarchDataReceiveVo& m) override { march("ICountryMarchUpdate", m); }
    void reachMarch(const game::MapMarchDataReceiveVo& m) override { march("ICountryMarchReach", m); }
    // The message carries just the march id, which is looked up in MarchInfoData. The line leaves
    // the id out and says only "held" or "gone".
    void disappareMarch(const game::MapMarchDisappareReceiveVo& r) override {
        const bool held =
            game::MarchInfoData::getInstance().getVobyI64March(r.i64MarchID.toString()) != nullptr;
        _log.push_back(std::string("ICountryMarchDisappare ") + (held ? "held" : "gone"));
    }
    // The owner calls are checked against MarchOwnerData, not MarchInfoData: a march can be in one
    // store and missing from the other.
    void addOwnerMarch(const game::MapMarchDataReceiveVo& m) override {
        ownMarch("ICountryMarchOwnerAdd", m);
    }
    void updateOwnerMarch(const game::MapMarchDataReceiveVo& m) override {
        ownMarch("ICountryMarchOwnerUpdate", m);
    }
    void disappareOwnerMarch(const game::MapMarchDisappareReceiveVo& r) override {
        const bool held =
            game::MarchOwnerData::getInstance().getVobyI64March(r.i64MarchID.toString()) != nullptr;
        _log.push_back(std::string("ICountryMarchOwnerDisappare ") + (held ? "held" : "gone"));
    }
    // The log line has only the action; the whole reply is copied into replies, for tests that
    // check its other fields after the call has returned.
    void respondMarchOperate(const game::MapMarchOperateReceiveVo& reply) override {
        _log.push_back("ICountryMarchOperateRespond " + std::to_string(reply.sAction));
        replies.push_back(reply);
    }
    void updateCheckPointData() override { _log.push_back("ICheckPointData"); }
    void updateCheckPointResultData() override { _log.push_back("ICheckPointResultData"); }
    void updateRebelArmy() override { _log.push_back("IRebelArmy"); }
    // The line gives the id of the march, although the interface speaks of a time.
    void updateTime(const game::MapMarchDataReceiveVo& m) override {
        _log.push_back("IWatchTower " + m.i64MarchID.toString());
    }
    void updateWatchTower() override { _log.push_back("IWatchTowerDetail"); }
    // The type is part of the line, so calls for different pages can be told apart.
    void update(int32_t type) override { _log.push_back("IWatchTowerPage " + std::to_string(type)); }
    void updateEmbassy() override { _log.push_back("IEmbassy"); }
    void updateWarRoom() override { _log.push_back("IWarRoom"); }
    void updateWarInfo() override { _log.push_back("IWarRoomInfo"); }
    void updateMarketExist() override { _log.push_back("IMarketExist"); }
    void updatePos() override { _log.push_back("IPosCollect"); }
    void updateServerList(uint32_t action) override {
        _log.push_back("IServerList " + std::to_string(action));
    }
    // Only the count is logged, not the scores themselves.
    void updateSGScore(const game::ServerGroupScoreReceiveVo& score) override {
        _log.push_back("ISGScore " + std::to_string(score.sCount));
    }

    std::vector<game::MapMarchOperateReceiveVo> replies;

private:
    // Gives lines such as "ICountryMarchAdd 12 held". The lookup happens inside the call, so
    // "held" means that the reader had stored the march before it told anyone.
    void march(const char* name, const game::MapMarchDataReceiveVo& m) {
        const bool held =
            game::MarchInfoData::getInstance().getVobyI64March(m.i64MarchID.toString()) != nullptr;
        _log.push_back(std::string(name) + " " + m.i64MarchID.toString() + (held ? " held" : " gone"));
    }
    // The same line as march() writes, but "held" refers to the player's own marches in
    // MarchOwnerData.
    void ownMarch(const char* name, const game::MapMarchDataReceiveVo& m) {
        const bool held =
            game::MarchOwnerData::getInstance().getVobyI64March(m.i64MarchID.toString()) != nullptr;
        _log.push_back(std::string(name) + " " + m.i64MarchID.toString() + (held ? " held" : " gone"));
    }

    std::vector<std::string>& _log;
};

// The map-side stores, made afresh as the fixture is made and as it goes.
using MapStores = storetest::FreshStores<game::MapInfoData, game::MarchInfoData, game::MarchOwnerData,
                                         game::MarchTowerData, game::MarchEmbassyData, game::MarchWarRoomData,
                                         game::WarMassData, game::PosCollectData, game::ServerListData,
                                         game::CheckPointData, game::CheckPointWarData, game::RebelArmyData,
                                         game::WatchTowerListData, game::CountryNetLogic>;

// Tests derive from this class and use its static helpers to build frames and read results. The
// vectors start empty for each test, as GoogleTest makes a new fixture object every time; a test
// that checks in stages clears calls itself.
class MapMessagesTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        // The base class goes first here and last in TearDown, so its set-up surrounds everything
        // that this fixture adds.
        StoreTest::SetUp();
        nettest::resetSessionState();
        // This has to come before the loop below, which attaches its listeners to whatever
        // dispatcher Pools holds at that moment.
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        // The manager is given a plain pointer to a member, so TearDown must remove it before the
        // fixture is destroyed.
        game::InterFaceManager::getInstance().add(&observers);
        // Only the event types listed here are recorded. An event of another type leaves no trace
        // in calls, so a test that expects one needs its type added to this list.
        for (const std::string& type :
             {game::CountryBuildEvent::SHOW_BLOOD_BUILD, game::CountryBuildEvent::SHOW_CHECKPOINT_RESULT,
              game::CountryBuildEvent::RESPOND_MAP_BUILD_DATA,
              game::CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA,
              game::CountryBuildEvent::RESPOND_MAP_MONSTER_DATA,
              game::CountryBuildEvent::RESPOND_MAP_HOLY_DATA, game::CountryMarchEvent::WAITTING_FOR_A_MINITUE,
              game::EventType::CITY_WARNNING, game::EventType::CHANGE_SCREEN_2_COUNTRY})
            listeners.push_back(engine::Pools::eventDispatcher->addEventListener(type, [this](rt::Event& e) {
                // The bare type is logged, with nothing added. The event's data goes to eventData,
                // since it may be of any type and has no common text form.
                calls.push_back(e.type());
                eventData.push_back(e.data());
            }));
    }
    void TearDown() override {
        // The listeners capture this and write to calls and eventData, so they are released before
        // anything else is taken down.
        listeners.clear();
        game::InterFaceManager::getInstance().remove(&observers);
        nettest::resetSessionState();
        StoreTest::TearDown();
    }
    // The texts that the tests expect in toasts and error dialogs. A refusal is looked up by
    // protocol and result: result 4 of 5214 gives "Rally refused". A test that uses another result
    // needs an entry here, and a changed wording has to be changed in the tests too.
    std::string languageXml() const override {
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode>
    <protocol5207><result48>No market</result48><result3>Too far</result3></protocol5207>
    <protocol5203><result2>Object refused</result2></protocol5203>
    <protocol5208><result3>March refused</result3></protocol5208>
    <protocol5214><result4>Rally refused</result4></protocol5214>
    <protocol5226><result5>Bookmarks full</result5></protocol5226>
  </errorCode>
  <tempWord6>Error (protocol </tempWord6>
  <hintResourceMarchz>Resources on their way</hintResourceMarchz>
  <tempWord266>Bookmark added</tempWord266>
  <tempWord267>Bookmark deleted</tempWord267>
  <tempWord268>Bookmark changed</tempWord268>
  <warRoom><warForceSuccess>Rally started</warForceSuccess><warDefenseSuccess>Defence started</warDefenseSuccess></warRoom>
  <checkPoint><checkPointSuccess>Stage won</checkPointSuccess><checkPointFail>Stage lost</checkPointFail></checkPoint>
  <sweep><sweepComplete>Sweep done</sweepComplete></sweep>
</language>)";
    }

    // Puts the 16-bit protocol number in front of the body and has the result read as
    // little-endian. For example, receive(5240, WireBytes().u16(1)) passes on the four bytes 78 14
    // 01 00, as 5240 is 0x1478. There is no length in front, so body must be exactly the message's
    // content.
    static void receive(uint32_t protocol, const Bytes& body) {
        Bytes frame = WireBytes().u16(protocol);
        frame.insert(frame.end(), body.begin(), body.end());
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // Four bytes, with the result in 16 bits. Messages whose result takes 8 bits, such as the
    // rally frames of 5214, have to write their own head.
    static Bytes header(uint32_t action, uint32_t result = 0) { return WireBytes().u16(action).u16(result); }
    // Takes a by value and appends to that copy, so the caller's bytes stay as they were.
    static Bytes join(Bytes a, const Bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Reads the saved hints in order without removing them, so a later call in the same test
    // returns the earlier toasts again.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    // The error dialog's text, or "" when none shows; closes it.
    static std::string errorShown() {
        if (!game::ErrorAlert::isOpen()) return "";
        // The text is copied out before the reset. A second call without a new error therefore
        // gives "", which lets a test check one refusal after another.
        std::string text = game::ErrorAlert::text();
        game::ErrorAlert::resetForTests();
        return text;
    }

    // Declared first, so the stores are made before the other members and, as members are
    // destroyed in reverse order, go after them.
    MapStores mapStores;
    std::vector<std::string> calls;
    // Holds one entry per recorded event. Since calls also has the interface lines, the two
    // vectors do not share indices: the first event's data is at 0 even if interface calls came
    // before it.
    std::vector<std::any> eventData;
    // Must stay below calls, which it refers to: calls is then built before the observer and
    // destroyed after it.
    MapObservers observers{calls};
    std::vector<rt::ScopedListener> listeners;
    // Made together with the fixture, before SetUp runs, so tests can look through it at the end
    // for lines such as "[ERROR]".
    rt::LogCapture log;
};

}  // namespace maptest
