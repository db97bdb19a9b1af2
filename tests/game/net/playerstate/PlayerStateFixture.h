/*
 * Feeds server frames to the reply registry and records what the readers do with them. receive()
 * hands the bytes to ReceiveActionManger, whose readers change CityData::player and other
 * process-wide stores and then notify through InterFaceManager and the event dispatcher. The
 * probes write interface calls into one CallLog, so the order across interfaces can be checked,
 * while events go to a list of their own. Because the stores outlive a test, resetPlayerState()
 * runs before and after it, and observers have to be deregistered before they are destroyed. The
 * language texts, the log and the observers also serve fixtures that do not derive from this one.
 */
#pragma once

// The fixture of the player-state tests: a fresh client state with a player
// record, the server clock set, the language texts the readers show, the
// pop-over layer, and an observer of every interface the readers notify.
// Frames are built by the test peer's own encoder and go through the reply
// registry, as the connection hands them over.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "game/common/AltarLogic.h"
#include "game/core/ErrorAlert.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/hint/ParticleHint.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/ResourceRecoverManager.h"
#include "game/data/datas/ChatData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/StationData.h"
#include "game/data/datas/VIPData.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceHelp.h"
#include "game/interfaces/IAllianceHonor.h"
#include "game/interfaces/IAllianceSmallAction.h"
#include "game/interfaces/IHeroLev.h"
#include "game/interfaces/IHeroLevExp.h"
#include "game/interfaces/IHeroPower.h"
#include "game/interfaces/IIncrement.h"
#include "game/interfaces/IResource.h"
#include "game/interfaces/IUserTmpData.h"
#include "game/interfaces/IVip.h"
#include "game/interfaces/Itask.h"
#include "game/module/altar/interfaces/IAltar.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/module/general/interfaces/IStation.h"
#include "game/module/map/country/logic/CountryMapLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/session/PusherConfig.h"
#include "game/net/session/SessionLoopback.h"
#include "peer/PeerFrames.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "support/UiPackSupport.h"

namespace playerstatetest {

using testpeer::PeerFrames;
using Bytes = std::vector<uint8_t>;

// The server clock of the tests: 2026-01-01 00:00:00 UTC.
inline constexpr int64_t kNowSeconds = 1767225600;

// Refusal texts are found by protocol and result: 5092 with result 3 gives "No effects". Other
// entries are looked up by value, such as money102 for resource 102 or state2 for holy-land state
// 2. Tests compare with these words, so changing one here breaks the expectations that quote it.
inline const char* const kLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode>
    <protocol5008><result3>No small action</result3></protocol5008>
    <protocol5092><result3>No effects</result3></protocol5092>
    <protocol5099><result4>No values</result4></protocol5099>
    <protocol5116><result6>No script</result6></protocol5116>
  </errorCode>
  <tempWord6>Error (protocol </tempWord6>
  <cityName>City</cityName>
  <tempWord248>No signature yet</tempWord248>
  <tempWord272>You joined an alliance</tempWord272>
  <worldWarState><state0>Peace</state0><state2>War</state2></worldWarState>
  <money102>Coins</money102><money105>Food</money105>
  <freeMoney><error>Award</error><message>Taken</message><sure>OK</sure></freeMoney>
  <noob><step>0,12,13,512</step><step_0>Welcome</step_0><step_12>The city hall grew</step_12>
    <step_13>Open the bag</step_13><step_512>The battle is won</step_512></noob>
</language>)";

// Records the notifications the readers send, in order.
struct CallLog {
    // One entry per call, repeats included, so whole sequences can be compared as well as counts.
    std::vector<std::string> calls;
    size_t count(const std::string& name) const { return std::count(calls.begin(), calls.end(), name); }
};

// One observer of an interface whose method is `update()`, named in the log.
template <typename I>
class UpdateProbe : public I {
public:
    // Keeps a reference to the log, which must outlive the probe. The name is what tests look for
    // in calls.
    UpdateProbe(CallLog& log, std::string name) : _log(log), _name(std::move(name)) {}
    void update() override { _log.calls.push_back(_name); }

private:
    CallLog& _log;
    std::string _name;
};

// The observer of every other interface the readers notify.
class Observer : public game::IResource,
                 public game::IUserTmpData,
                 public game::IHeroLev,
                 public game::IHeroLevExp,
                 public game::IHeroPower,
                 public game::IAllianceHelp,
                 public game::IAllianceHonor,
                 public game::IAllianceSmallAction,
                 public game::IAltar,
                 public game::IStation {
public:
    explicit Observer(CallLog& log) : _log(log) {}
    void updateResource() override { _log.calls.push_back("IResource"); }
    void updateUserTmpData() override { _log.calls.push_back("IUserTmpData"); }
    // Two interfaces both name their method updateLev and differ in the parameter: this one takes
    // the new level, the other the whole reply.
    void updateLev(uint32_t lev) override {
        _log.calls.push_back("IHeroLev");
        levels.push_back(lev);
    }
    // Reads the stored hero while the notification is running, so CityData::player must be set
    // when the reply arrives.
    void updateLev(const game::SmallActionReceiveVo& vo) override {
        _log.calls.push_back("IHeroLevExp");
        // Called before the hero takes the new values.
        storedLevelAtExp = game::CityData::player->hero.lev;
        expParams = vo.nParam;
    }
    void updatePower() override { _log.calls.push_back("IHeroPower"); }
    // The number becomes part of the entry: an argument of 0 is logged as "IAllianceHelp0", so
    // count("IAllianceHelp") finds none of these.
    void update(int32_t number) override { _log.calls.push_back("IAllianceHelp" + std::to_string(number)); }
    void upAllianceHonor() override { _log.calls.push_back("IAllianceHonor"); }
    void updateSmallAction() override { _log.calls.push_back("IAllianceSmallAction"); }
    void updateAltar(const std::vector<uint32_t>& values) override {
        _log.calls.push_back("IAltar");
        altarValues = values;
    }
    void updateState() override { _log.calls.push_back("IStation"); }

    // Collects the levels of successive calls, while expParams and altarValues keep just those of
    // the latest call.
    std::vector<uint32_t> levels;
    uint32_t storedLevelAtExp = 0;
    std::vector<uint32_t> expParams;
    std::vector<uint32_t> altarValues;

private:
    CallLog& _log;
};

// The texts of the waiting text toasts, oldest first.
inline std::vector<std::string> toasts() {
    // Takes the words alone. A test that cares about the toast's type has to read saveArray()
    // itself.
    std::vector<std::string> out;
    for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
    return out;
}

// Every piece of state the player-state readers touch, fresh.
inline void resetPlayerState() {
    // These stores are singletons or statics that survive from one test to the next in the same
    // process. A reader that starts to write to a further store needs its reset here, or tests
    // begin to depend on their order.
    sessiontest::resetClientState();
    game::ResourceRecoverManager::resetForTests();
    game::IncrementData::resetForTests();
    game::VIPData::resetForTests();
    game::AltarLogic::resetForTests();
    game::freeLogic::resetForTests();
    game::StationData::clearStation();
    game::NoobData::resetForTests();
    game::NoobManager::resetForTests();
    game::NoobView::resetForTests();
    game::DayLoginData::resetForTests();
    // A bare static flag that the DayLoginData reset does not stand for, so it is set back by
    // hand.
    game::DayLoginLogic::isChargeShowed = false;
    game::PusherConfig::resetForTests();
    game::ParticleHint::resetForTests();
    game::ChatData::resetForTests();
    game::HintView::resetForTests();
    game::Suspend::resetForTests();
    engine::JAlert::resetForTests();
    engine::StageConstants::resetForTests();
}

class PlayerStateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first: it also resets StageConstants, Suspend and ParticleHint, which are set
        // up again below.
        resetPlayerState();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        engine::StageConstants::stageWidth = 1136;
        engine::StageConstants::stageHeight = 640;
        layer = std::make_shared<rt::Sprite>();
        game::Suspend::initilize(layer, 1136, 640);
        game::ParticleHint::setLay(layer);
        // The clock takes milliseconds. The product, 1767225600000, does not fit 32 bits, which is
        // why the constant is an int64_t.
        game::HeartBeat::getInstance().setSeverTime(kNowSeconds * 1000);
        player = std::make_shared<game::PlayerVo>();
        player->id = 42;
        // The fixture and CityData share one record, so a test sees a reader's changes through
        // player. A test that replaces CityData::player has to fetch the pointer again.
        game::CityData::player = player;
        // Observer implements ten interfaces but converts to a single IBaseInterFace, so one add
        // registers it for all of them.
        for (game::IBaseInterFace* o :
             std::initializer_list<game::IBaseInterFace*>{&observer, &task, &vip, &increment})
            game::InterFaceManager::getInstance().add(o);
        // Events of other types are not recorded. A test on a further event has to add its type
        // here, otherwise eventCount() stays 0.
        for (const std::string& type :
             {game::EventType::HOLY_LAND_STATE, game::EventType::INCREMENT_CHANGE,
              game::EventType::CHANGE_SCREEN_2_COUNTRY, game::EventType::SHOW_INIT_NOOB_VIEW,
              game::EventType::BE_IN_NOOB, game::CountryMapLogic::NOOB_START_PASS_MAP_BUILD}) {
            listeners.emplace_back(
                engine::Pools::eventDispatcher->addEventListener(type, [this](rt::Event& e) {
                    // The two lists grow together, so eventData[i] belongs to events[i].
                    events.push_back(e.type());
                    eventData.push_back(e.data());
                }));
        }
    }
    void TearDown() override {
        // The callbacks capture this fixture and were added to the dispatcher in Pools, so they
        // are released before Pools is reset and the fixture goes away.
        listeners.clear();
        for (game::IBaseInterFace* o :
             std::initializer_list<game::IBaseInterFace*>{&observer, &task, &vip, &increment})
            game::InterFaceManager::getInstance().remove(o);
        // Runs after the observers are removed, so a reset cannot reach them through the manager.
        resetPlayerState();
        engine::Pools::resetForTests();
    }

    // One server frame, handed to the reply registry as the connection would.
    static void receive(const Bytes& frame) {
        // Drops the first two bytes and leaves the protocol id in front, as the registry expects.
        // The frame must hold at least those two bytes.
        rt::ByteArray bytes(Bytes(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // Advances the prediction by whole seconds.
    static void seconds(int count) {
        // Calls the tick directly. The server clock in HeartBeat stays where it was set.
        for (int i = 0; i < count; ++i) game::ResourceRecoverManager::getInstance().onSecond();
    }
    // Dialogs over the sample UI pack; false without the sample app folder.
    bool openDialogLayer() {
        // The pack may be missing, so callers have to look at the result before they use a dialog.
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) return false;
        engine::JAlert::initilize(layer, 1136, 640, {}, {});
        return true;
    }
    size_t eventCount(const std::string& type) const {
        return std::count(events.begin(), events.end(), type);
    }

    std::shared_ptr<rt::Sprite> layer;
    std::shared_ptr<game::PlayerVo> player;
    // Declared before the observers that keep a reference to it, so it is built earlier and
    // destroyed later than they are.
    CallLog notified;
    Observer observer{notified};
    UpdateProbe<game::Itask> task{notified, "Itask"};
    UpdateProbe<game::IVip> vip{notified, "IVip"};
    UpdateProbe<game::IIncrement> increment{notified, "IIncrement"};
    std::vector<rt::ScopedListener> listeners;
    std::vector<std::string> events;
    std::vector<std::any> eventData;
    rt::LogCapture log;
};

}  // namespace playerstatetest
