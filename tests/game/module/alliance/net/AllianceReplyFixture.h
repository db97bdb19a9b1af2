/*
 * Lets a test feed server replies into the game and read back what the game did with them as plain
 * strings and records. SetUp prepares the stores and the city state, then registers one listener
 * per alliance interface with InterFaceManager. A reply handled by the game reaches those
 * listeners, which append their name and argument to a shared call list and, for four pages, copy
 * the record they were given. Tests drain that list after each reply, so each check covers a
 * single step. TearDown takes the listeners out again before the stores are reset, because the
 * manager works with raw pointers to them.
 */
#pragma once

// The fixture of the alliance message tests: fresh stores, the own city 100
// in alliance 7, a recorder of every alliance notification and of the
// panels closed, the toasts and error dialog shown, and a local server that
// records the follow-up requests the replies send.

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Pools.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/core/ErrorAlert.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceHelp.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/interfaces/IChangeWelcome.h"
#include "game/interfaces/IFreeMoney.h"
#include "game/interfaces/Itask.h"
#include "game/module/alliance/data/AllianceData.h"
#include "game/module/alliance/interfaces/IAllianceApply.h"
#include "game/module/alliance/interfaces/IAllianceComment.h"
#include "game/module/alliance/interfaces/IAllianceCreate.h"
#include "game/module/alliance/interfaces/IAllianceDetail.h"
#include "game/module/alliance/interfaces/IAllianceGift.h"
#include "game/module/alliance/interfaces/IAllianceItemSign.h"
#include "game/module/alliance/interfaces/IAllianceJoinList.h"
#include "game/module/alliance/interfaces/IAllianceMain.h"
#include "game/module/alliance/interfaces/IAllianceMemberInfo.h"
#include "game/module/alliance/interfaces/IAllianceMemberList.h"
#include "game/module/alliance/interfaces/IAllianceProfile.h"
#include "game/module/alliance/interfaces/IAllianceSearch.h"
#include "game/module/alliance/interfaces/IAllianceTransferLeader.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/net/AllianceGift.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/ReplyFrames.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/events/EventDispatcher.h"

namespace alliancetest {

using nettest::Bytes;
using nettest::WireBytes;
using Calls = std::vector<std::string>;

// SetUp writes both ids into CityData, and test frames reuse them: a help request whose user is
// 100 counts as the player's own, any other user as another member's.
constexpr uint32_t OWN_CITY = 100;
constexpr uint32_t OWN_ALLIANCE = 7;

// The texts the alliance replies show.
inline const char* const kAllianceLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <tempWord6>Error (</tempWord6>
  <tempWord233> helped you with </tempWord233>
  <Z_LV>Lv.</Z_LV>
  <tempWord234>Applied</tempWord234><tempWord235>Invited</tempWord235><tempWord236>Left</tempWord236>
  <alliance>
    <hintChangeOK>Changed</hintChangeOK>
    <hasJoinAlliance>
      <allianceMemberList>
        <rankHint1>Rank changed</rankHint1><rankHint2>You are now </rankHint2>
        <fireHint1>You were expelled</fireHint1><fireHint2>Member expelled</fireHint2>
      </allianceMemberList>
      <allianceHelp><architecture>Build </architecture><technology>Research </technology><cure>Healing</cure></allianceHelp>
      <alliancePageList><giftDes>A gift: </giftDes></alliancePageList>
      <allianceManage><auto>
        <leader>Leader</leader><general>General</general><partial>Captain</partial>
        <centurion>Centurion</centurion><soldier>Soldier</soldier>
      </auto></allianceManage>
    </hasJoinAlliance>
  </alliance>
</language>)";

// Records each alliance notification as "IName" or "IName(argument)", in order.
class AllianceNotifications {
public:
    // Registers one listener per interface. The manager is a singleton, so two live recorders
    // would both be registered there.
    AllianceNotifications() {
        make<Create>(), make<Main>(), make<Profile>(), make<Info>(), make<Request>(), make<Apply>();
        make<Join>(), make<Members>(), make<Transfer>(), make<Detail>(), make<Sign>(), make<Help>();
        make<Task>(), make<Welcome>(), make<Search>(), make<Gift>(), make<Comment>(), make<FreeMoney>();
    }
    // Unregisters while the listeners still exist: _listeners is destroyed after this body has
    // run, so the manager is not left with dangling pointers.
    ~AllianceNotifications() {
        for (auto& listener : _listeners) game::InterFaceManager::getInstance().remove(listener.get());
    }
    // Each listener points back at this object through owner, so a copy or a move would leave the
    // listeners writing to the old recorder.
    AllianceNotifications(const AllianceNotifications&) = delete;
    AllianceNotifications& operator=(const AllianceNotifications&) = delete;

    // Hands over the calls so far and leaves the list empty. A second take() right after the first
    // returns nothing, which is how a test shows that a reply told nobody.
    Calls take() { return std::exchange(calls, {}); }

    Calls calls;
    // The last records the pages were given.
    game::AllianceMainReceiveVo main;
    // Like main, these are copies made during the notification, so a test can read them after the
    // reply's own record is gone. Each holds the latest one and is not cleared by take().
    game::AllianceProfileReceiveVo profile;
    game::AllianceCreateReceiveVo settings;
    game::AllianceGiftReceiveVo gifts;

private:
    // The common part of the listeners, and the type they are owned by. The virtual base is shared
    // with an interface that also derives from IBaseInterFace virtually, so such a listener has a
    // single IBaseInterFace part.
    struct Base : virtual game::IBaseInterFace {
        AllianceNotifications* owner = nullptr;
        // Needs owner to be set, which make() does before it registers the listener.
        void note(std::string call) { owner->calls.push_back(std::move(call)); }
    };
    // clang-format off
    struct Create : Base, game::IAllianceCreate {
        // Copies the whole record but puts just the action in the text, so action 2 reads
        // "IAllianceCreate(2)". The pointer must not be null, as in the other updates that take
        // one.
        void update(const game::AllianceCreateReceiveVo* vo) override { owner->settings = *vo; note("IAllianceCreate(" + std::to_string(vo->sAction) + ")"); }
    };
    struct Main : Base, game::IAllianceMain {
        void update(const game::AllianceMainReceiveVo* vo) override { owner->main = *vo; note("IAllianceMain"); }
    };
    struct Profile : Base, game::IAllianceProfile {
        void updateProfile(const game::AllianceProfileReceiveVo& vo) override { owner->profile = vo; note("IAllianceProfile"); }
    };
    struct Info : Base, game::IAllianceMemberInfo {
        void updateInfo(const game::AllianceMemberReceiveVo* vo) override { note("IAllianceMemberInfo(" + std::to_string(vo->sAction) + ")"); }
    };
    struct Request : Base, game::IAllianceRequest {
        // The payload in the std::any is dropped; a test sees the type alone.
        void update(int32_t type, const std::any&) override { note("IAllianceRequest(" + std::to_string(type) + ")"); }
    };
    struct Apply : Base, game::IAllianceApply { void update() override { note("IAllianceApply"); } };
    struct Join : Base, game::IAllianceJoinList { void update() override { note("IAllianceJoinList"); } };
    struct Members : Base, game::IAllianceMemberList { void updateMember() override { note("IAllianceMemberList"); } };
    struct Transfer : Base, game::IAllianceTransferLeader { void updateTransfer() override { note("IAllianceTransferLeader"); } };
    struct Detail : Base, game::IAllianceDetail { void updateDetail(int32_t id) override { note("IAllianceDetail(" + std::to_string(id) + ")"); } };
    struct Sign : Base, game::IAllianceItemSign { void update() override { note("IAllianceItemSign"); } };
    struct Help : Base, game::IAllianceHelp { void update(int32_t id) override { note("IAllianceHelp(" + std::to_string(id) + ")"); } };
    struct Task : Base, game::Itask { void update() override { note("Itask"); } };
    struct Welcome : Base, game::IChangeWelcome {
        // Records who caused the update as well as the text: "Hi" gives "IChangeWelcome(Hi,set)"
        // after a change and "IChangeWelcome(Hi,query)" otherwise.
        void update(const std::string& text, bool afterSet) override { note("IChangeWelcome(" + text + (afterSet ? ",set)" : ",query)")); }
    };
    struct Search : Base, game::IAllianceSearch { void updateAllianceSearch() override { note("IAllianceSearch"); } };
    struct Gift : Base, game::IAllianceGift {
        void update(const game::AllianceGiftReceiveVo* vo) override { owner->gifts = *vo; note("IAllianceGift(" + std::to_string(vo->sAction) + ")"); }
    };
    struct Comment : Base, game::IAllianceComment { void update() override { note("IAllianceComment"); } };
    struct FreeMoney : Base, game::IFreeMoney { void updateFreeMoney() override { note("IFreeMoney"); } };
    // clang-format on

    template <class L>
    void make() {
        auto listener = std::make_unique<L>();
        // Set before add(), so that a notification can be recorded from the moment the listener is
        // registered.
        listener->owner = this;
        game::InterFaceManager::getInstance().add(listener.get());
        // Moving the unique_ptr leaves the listener at the same heap address, so the pointer given
        // to the manager stays valid, also when the vector grows.
        _listeners.push_back(std::move(listener));
    }

    // Owns the listeners; the manager just refers to them.
    std::vector<std::unique_ptr<Base>> _listeners;
};

class AllianceReplyTest : public nettest::ReplyFrames {
protected:
    // Runs before each test. The replies' own setup comes first, then the alliance stores are
    // cleared, and the recorder is created last, so nothing done during the preparation lands in
    // its list.
    void SetUp() override {
        SetUpReplies(kAllianceLanguage);
        game::AllianceData::resetForTests();
        _panels = engine::Pools::eventDispatcher->addEventListener(
            game::ViewManager::REMOVE_PANEL, [this](rt::Event& e) {
                // An event whose data is not a PanelClass gives null here and is skipped.
                if (const auto* panel = e.dataAs<game::PanelClass>()) closed.push_back(panel->name());
            });
        // Player and city are replaced by new objects for each test, so changes a reply makes to
        // them do not carry over.
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CityData::player->allianceId = OWN_ALLIANCE;
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = OWN_CITY;
        notes = std::make_unique<AllianceNotifications>();
    }
    // Undoes SetUp in reverse: the listeners go first, then the panel listener, then the stores,
    // and the base class last.
    void TearDown() override {
        notes.reset();
        _panels = {};
        game::AllianceData::resetForTests();
        ReplyFrames::TearDown();
    }

    // The protocols of the requests the server received, once `count` of them
    // have arrived (or the wait ran out).
    std::vector<uint32_t> sentProtocols(size_t count = 0) const {
        std::vector<uint32_t> ids;
        // The protocol sits in bytes 2 and 3 of a frame, low byte first: EE 13 gives 0xEE + (0x13
        // << 8) = 238 + 4864 = 5102. A frame shorter than four bytes is listed as 0 instead of
        // being read past its end.
        for (const Bytes& frame : server->frames(count))
            ids.push_back(frame.size() >= 4 ? frame[2] | (frame[3] << 8) : 0);
        return ids;
    }

    std::unique_ptr<AllianceNotifications> notes;
    // Names of the panels asked to close, in event order. It grows through the whole test;
    // googletest builds a new fixture object for the next one.
    Calls closed;

private:
    // Keeps the REMOVE_PANEL listener, whose lambda captures this, so it is emptied in TearDown
    // while the fixture still exists.
    rt::ScopedListener _panels;
};

}  // namespace alliancetest
