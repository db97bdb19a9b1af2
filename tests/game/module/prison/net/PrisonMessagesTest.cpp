// The prison reply 5120 and the graveyard reply 5121: lists in frames, the
// release, execution and revival, their events, toasts, lock and refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/datas/PrisonInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/module/cemetery/data/CemeteryData.h"
#include "game/module/cemetery/interfaces/ICemeterItem.h"
#include "game/module/cemetery/logic/CemeteryNetLogic.h"
#include "game/module/cemetery/net/Graveyard.h"
#include "game/module/prison/interfaces/IPrison.h"
#include "game/module/prison/net/PrisonInfo.h"
#include "game/module/prison/view/PrisonItemMediator.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/MessageRows.h"

namespace {

using featuretest::BusEvent;
using featuretest::Bytes;
using featuretest::WireBytes;
using Ids = std::vector<std::string>;
using P = game::Protocol;

// Feeds single prison and graveyard replies to the receive path and checks what each one leaves in
// the stores and which events, toasts and errors it causes. The builder functions below make reply
// bodies and bare store entries, so a test can plant a state, send one frame and compare. In a
// list, result 2 marks a frame with more to follow, 3 the last one and 0 a list complete in one
// frame. The stores are shared singletons, so the table tests empty and refill them for each case.
class Observers : public game::IPrison, public game::ICemeterItem {
public:
    void update() override { ++prison; }
    void updateCemeterItem() override { ++graveyard; }
    int prison = 0, graveyard = 0;
};

// State 4 is one the own prison keeps; the tests give state 2 for a prisoner that a list must
// leave out.
struct Prisoner {
    uint32_t id, state = 4;
};

Bytes prison(uint32_t action, uint32_t result, uint32_t data, const std::vector<Prisoner>& list) {
    game::PrisonInfoReceiveVo vo;
    // data is the prisoner's id in a release or an execution. It fills the low word, and the high
    // word stays 0.
    vo.i64Data = game::UInt64(data, 0);
    for (const Prisoner& p : list)
        vo.list.push_back({game::UInt64(p.id, 0), 201, 8, 0, p.state, 3, 1, 1, 2, 0, 0, "Orin"});
    return nettest::join(nettest::header(action, result), game::FieldsWrite::bytesOf(vo));
}

Bytes graves(uint32_t action, uint32_t result, uint32_t target, const std::vector<uint32_t>& ids,
             uint32_t type = 106) {
    game::GraveyardReceiveVo vo;
    vo.idTarget = game::UInt64(target, 0);
    // An empty ids list gives a body without entries, as a revival answer has: there the target
    // alone names the general.
    for (uint32_t id : ids) vo.list.push_back({game::UInt64(id, 0), type, 8, 2, 1, 3, 1, 100, 200, "Orin"});
    return nettest::join(nettest::header(action, result), game::FieldsWrite::bytesOf(vo));
}

// An entry with nothing but its id, put straight into the store without a message, so a test can
// set up a state without relying on the reader.
std::shared_ptr<game::PrisonerDataVo> held(uint32_t id) {
    auto vo = std::make_shared<game::PrisonerDataVo>();
    vo->i64PrisonerID = game::UInt64(id, 0);
    return vo;
}

// Type 0 has no general row, so a test that needs a name must pass one that has.
std::shared_ptr<game::GraveyardDataVo> grave(uint32_t id, uint32_t type = 0) {
    auto vo = std::make_shared<game::GraveyardDataVo>();
    vo->i64WarriorID = game::UInt64(id, 0);
    vo->idWarriorType = type;
    return vo;
}

class PrisonMessagesTest : public featuretest::FeatureReplyFixture {
protected:
    void SetUp() override {
        FeatureReplyFixture::SetUp();
        game::GeneralCfgVo row;
        // The row's key is 6 while its type is 106, so a general is found just when the search
        // goes by type and not by key.
        row.id = 6;
        row.generalType = 106;
        row.name = "generalName106";
        store->generals.add(6, row);
        game::InterFaceManager::getInstance().add(&observers);
        // Events of these four types are recorded for the tests; a new event has to be added here
        // before count() can see it.
        listen({"remove_panel", "killPrison", "disposePrison", "ownerposeprison"});
    }
    void TearDown() override {
        // The manager was given the address of a member, so it must let go of it before the
        // fixture is destroyed.
        game::InterFaceManager::getInstance().remove(&observers);
        FeatureReplyFixture::TearDown();
    }
    std::string languageXml() const override {
        // The error texts are chosen by protocol and result, such as 5120 with result 1. The
        // revival text starts with a space because the general's name is put in front: "Tamsin"
        // and " is back".
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode><protocol5120><result1>No such prisoner</result1></protocol5120>
    <protocol5121><result5>No revival item</result5></protocol5121></errorCode>
  <Cemetery><reviveSuccess> is back</reviveSuccess></Cemetery>
</language>)";
    }
    std::string namesXml() const override { return "<names><generalName106>Tamsin</generalName106></names>"; }
    static game::PrisonInfoData& jail() { return game::PrisonInfoData::getInstance(); }
    static game::CemeteryData& graveyard() { return game::CemeteryData::getInstance(); }
    size_t count(const std::string& type) const {
        return std::count_if(events.begin(), events.end(), [&](const BusEvent& e) { return e.type == type; });
    }

    Observers observers;
};

TEST_F(PrisonMessagesTest, TheOwnPrisonInTwoFramesIsEmptiedOnceAndToldAfterTheLast) {
    // A leftover entry that the first frame has to clear away; were it kept, 99 would turn up in
    // the list below.
    jail().updateAddPrison(held(99));
    receive(P::PRISON_INFO, prison(1, 2, 0, {{31}, {32, 2}}));  // a prisoner in state 2 is not kept
    // The last frame must add to the first: a second emptying would leave 33 alone.
    receive(P::PRISON_INFO, prison(1, 3, 0, {{33}}));
    EXPECT_EQ(jail().prisonList(), (Ids{"31", "33"}));
    // The panel is told to close by both frames, whereas the flag event and the observer wait for
    // the last one.
    EXPECT_EQ(count("remove_panel"), 2u);
    EXPECT_EQ(events.front().panel, panelName<game::PrisonItemMediator>());
    EXPECT_EQ(count("ownerposeprison"), 1u);
    EXPECT_EQ(observers.prison, 1);

    // A held prisoner changed to state 2 stays, with its new state; the next list starts afresh.
    receive(P::PRISON_INFO, prison(2, 0, 0, {{31, 2}}));
    EXPECT_EQ(jail().getPrisonVo("31")->sState, 2u);
    // Result 0 starts and ends a list in one frame, so 31 and 33 must both go.
    receive(P::PRISON_INFO, prison(1, 0, 0, {{34}}));
    EXPECT_EQ(jail().prisonList(), Ids{"34"});
}

TEST_F(PrisonMessagesTest, AnotherPlayersPrisonersAreKeptApartWithoutTheFlagRedraw) {
    receive(P::PRISON_INFO, prison(5, 2, 0, {{61}}));
    receive(P::PRISON_INFO, prison(5, 3, 0, {{62}}));
    // Action 5 fills list() and leaves prisonList(), the player's own prisoners, empty.
    EXPECT_EQ(jail().list(), (Ids{"61", "62"}));
    // The observer is still told once after the last frame, but the own flag gets no redraw event.
    EXPECT_TRUE(jail().prisonList().empty());
    EXPECT_EQ(count("ownerposeprison"), 0u);
    EXPECT_EQ(observers.prison, 1);
}

TEST_F(PrisonMessagesTest, ReleaseAndExecutionFireTheirEvents) {
    struct Case {
        uint32_t action, result, prisoner;
        Ids left;
        size_t killed, released, redraws;
        int told;
        std::string error;
    };
    const Case cases[] = {
        {4, 0, 31, {"32"}, 1, 0, 2, 2, ""},
        {3, 0, 31, {"32"}, 0, 1, 1, 1, ""},
        {3, 0, 77, {"31", "32"}, 0, 1, 1, 1, ""},  // not held: the events all the same
        {4, 2, 31, {"32"}, 1, 0, 1, 1, ""},        // a middle frame: no second round
        {4, 1, 31, {"31", "32"}, 0, 0, 0, 0, "No such prisoner"},
    };
    // A complete execution causes two rounds of redraws, a release one. An execution marked as a
    // middle frame removes the prisoner and fires its event too, but stops after the first round.
    for (const Case& c : cases) {
        // Store, events and counter start afresh here, so the numbers in a row of the table hold
        // for that row alone and the order of the rows does not matter.
        jail().dataDispose();
        for (uint32_t id : {31u, 32u}) jail().updateAddPrison(held(id));
        events.clear();
        observers.prison = 0;
        receive(P::PRISON_INFO,
                c.result == 1 ? header(c.action, 1) : prison(c.action, c.result, c.prisoner, {}));
        EXPECT_EQ(jail().prisonList(), c.left) << c.action << "/" << c.result;
        EXPECT_EQ(count("killPrison"), c.killed) << c.action << "/" << c.result;
        EXPECT_EQ(count("disposePrison"), c.released) << c.action << "/" << c.result;
        EXPECT_EQ(count("ownerposeprison"), c.redraws) << c.action << "/" << c.result;
        EXPECT_EQ(observers.prison, c.told) << c.action << "/" << c.result;
        EXPECT_EQ(errorShown(), c.error) << c.action << "/" << c.result;
    }
}

TEST_F(PrisonMessagesTest, TheGraveyardInTwoFramesKeepsEveryEntry) {
    // An old entry that the first frame has to clear away, as in the prison test.
    graveyard().updateData(grave(99));
    receive(P::GRAVEYARD_INFO, graves(1, 2, 7, {41, 42}));
    // A middle frame stores its entries but does not redraw the view yet.
    EXPECT_EQ(observers.graveyard, 0);
    receive(P::GRAVEYARD_INFO, graves(1, 3, 7, {43}));
    EXPECT_EQ(graveyard().listdate(), (Ids{"41", "42", "43"}));
    EXPECT_EQ(graveyard().getOneVo("43")->szOwnerName, "Orin");
    EXPECT_EQ(observers.graveyard, 1);
    receive(P::GRAVEYARD_INFO, graves(1, 0, 7, {44}));
    EXPECT_EQ(graveyard().listdate(), Ids{"44"});
}

TEST_F(PrisonMessagesTest, AGraveyardAnswerCutOffBeforeItsLastFrameLeavesNothingInTheNext) {
    // Catches the two requests, which are sent for real; their number is checked at the end.
    nettest::LoopbackGameConnection server;
    game::CemeteryNetLogic::requstDataList(game::UInt64(7, 0));
    receive(P::GRAVEYARD_INFO, graves(1, 2, 7, {41, 42}));  // its last frame never comes
    // On the wire the frame after this looks just like the first one, action 1 with result 2. The
    // new request is what separates the two answers, and without its effect 43 would join 41 and
    // 42.
    game::CemeteryNetLogic::requstDataList(game::UInt64(7, 0));
    receive(P::GRAVEYARD_INFO, graves(1, 2, 7, {43}));
    EXPECT_EQ(graveyard().listdate(), Ids{"43"}) << "the new answer starts a new list";
    // The last frame of the second answer must add to 43, so the fresh start happens once per
    // request and not once per frame.
    receive(P::GRAVEYARD_INFO, graves(1, 3, 7, {44}));
    EXPECT_EQ(graveyard().listdate(), (Ids{"43", "44"}));
    // Both requests went out, so the unfinished first answer did not hold back the second.
    EXPECT_EQ(server.frames(2).size(), 2u);
}

TEST_F(PrisonMessagesTest, ARevivalRemovesTheGeneralAndEveryAnswerReleasesTheLock) {
    struct Case {
        std::string what;
        Bytes body;
        Ids left;
        std::vector<std::string> toasts;
        std::string error;
    };
    // A toast needs both a held general and a row for its type: 41 has type 106 and gives "Tamsin
    // is back", 42 has type 107 and goes silently, and 77 is not in the store, so nothing is
    // removed or told.
    const Case cases[] = {
        {"a held general with a row", graves(2, 0, 41, {}), {"42"}, {"Tamsin is back"}, ""},
        {"a held general without a row", graves(2, 0, 42, {}), {"41"}, {}, ""},
        {"a general not held", graves(2, 0, 77, {}), {"41", "42"}, {}, ""},
        {"refused", header(2, 5), {"41", "42"}, {}, "No revival item"},
        // The frame is dropped, yet the lock is not kept for ever.
        {"an accepted revival cut short", header(2, 0), {"41", "42"}, {}, ""},
    };
    for (const Case& c : cases) {
        graveyard().dataDispose();
        graveyard().updateData(grave(41, 106));
        graveyard().updateData(grave(42, 107));
        // Clears the toasts of the case before, since the whole list is compared below.
        game::HintView::resetForTests();
        // The lock is set by hand in place of a request, so finding it open afterwards shows that
        // this answer released it.
        engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::REVIVE);
        // The body goes in as it stands, so the row with a bare accepted header reaches the reader
        // without the target that it needs.
        receive(P::GRAVEYARD_INFO, c.body);
        EXPECT_FALSE(locked(game::CdFlag::REVIVE)) << c.what;
        EXPECT_EQ(graveyard().listdate(), c.left) << c.what;
        EXPECT_EQ(toasts(), c.toasts) << c.what;
        EXPECT_EQ(errorShown(), c.error) << c.what;
    }
}

}  // namespace
