// The equipment reply 5032: the own list in frames, another player's pieces,
// the pushes and the answers to the forge's requests, with their toasts,
// panels and notifications.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/forge/interfaces/IForge.h"
#include "game/module/forge/interfaces/IForgeEquip.h"
#include "game/module/forge/interfaces/IHeroEquip.h"
#include "game/module/forge/interfaces/IHeroEquipDel.h"
#include "game/module/forge/interfaces/IHeroEquipGem.h"
#include "game/module/forge/interfaces/IOtherHeroEquip.h"
#include "game/module/forge/net/EquipInfo.h"
#include "game/module/forge/view/ForgeMediator.h"
#include "game/module/hero/view/heroEquip/HeroEquipMediator.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneMediator.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"

namespace {

using featuretest::BusEvent;
using featuretest::Bytes;
using featuretest::WireBytes;
using Calls = std::vector<std::string>;

// One recorder per interface: two of them share the method name `update`.
struct ForgeEquip : game::IForgeEquip {
    explicit ForgeEquip(Calls& c) : calls(c) {}
    void update() override { calls.push_back("IForgeEquip"); }
    // Refers to the fixture's own list, so the recorder must not outlive it.
    Calls& calls;
};
struct HeroEquip : game::IHeroEquip {
    explicit HeroEquip(Calls& c) : calls(c) {}
    void update() override { calls.push_back("IHeroEquip"); }
    Calls& calls;
};
// These four interfaces name their methods differently, so one object can implement them all. It
// writes to the same list as the other recorders, which lets a test check the order of calls
// across interfaces.
struct Others : game::IForge, game::IHeroEquipDel, game::IHeroEquipGem, game::IOtherHeroEquip {
    explicit Others(Calls& c) : calls(c) {}
    void updateForge() override { calls.push_back("IForge"); }
    void updateDel() override { calls.push_back("IHeroEquipDel"); }
    void updateHeroEquipGem() override { calls.push_back("IHeroEquipGem"); }
    void updateOtherHeroEquip() override { calls.push_back("IOtherHeroEquip"); }
    Calls& calls;
};

// The fields that the tests vary. State 1 means the piece is worn, so {9, 130001} is a piece lying
// in the bag without a gem.
struct Piece {
    uint32_t id, type, state = 0, gem = 0;
};

// Builds the body of a successful reply, with result 0. An endFlag of 1 marks the last frame of a
// list, and param carries the bag size where the action has one. CITY as the user means the
// player's own pieces, any other number another player's.
Bytes frame(uint32_t action, uint32_t user, const std::vector<Piece>& pieces, uint32_t endFlag = 0,
            uint32_t param = 0) {
    game::EquipInfoReceiveVo vo;
    vo.nUserID = user;
    vo.nParam = param;
    vo.sEndFlag = endFlag;
    // The count is taken from the list, so the head agrees with the number of pieces written after
    // it.
    vo.sCount = static_cast<uint32_t>(pieces.size());
    for (const Piece& p : pieces) {
        game::EquipInfoVo& piece = vo.pieces.emplace_back();
        piece.i64ID = game::UInt64(p.id, 0);
        piece.idEquipType = p.type;
        piece.nAmount = 1;
        piece.nStar = 2;
        piece.nState = p.state;
        // The gem goes into the first of the four slots; the other three stay empty.
        piece.nGemType = {static_cast<int32_t>(p.gem), 0, 0, 0};
    }
    return nettest::replyOf(action, 0, vo);
}

class EquipInfoMessageTest : public featuretest::FeatureReplyFixture {
protected:
    void SetUp() override {
        FeatureReplyFixture::SetUp();
        // The list type is spelled out because the three pointers have different types, and a
        // plain braced list would not deduce a common one.
        for (auto* o : std::initializer_list<game::IBaseInterFace*>{&forgeEquip, &heroEquip, &others})
            game::InterFaceManager::getInstance().add(o);
        listen({"remove_panel", "remove_all_panel"});
    }
    // The recorders are members of the fixture while the interface manager is a shared instance,
    // so they are taken out before they are destroyed; otherwise a later update would call dead
    // objects.
    void TearDown() override {
        for (auto* o : std::initializer_list<game::IBaseInterFace*>{&forgeEquip, &heroEquip, &others})
            game::InterFaceManager::getInstance().remove(o);
        FeatureReplyFixture::TearDown();
    }
    // The texts the replies look up: the warning title, the message for result 3 of protocol 5032,
    // and the toasts for a removed and an added piece.
    std::string languageXml() const override {
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode><protocol5032><result3>The bag is full</result3></protocol5032></errorCode>
  <tempWord249>Piece removed</tempWord249><tempWord250>Piece added</tempWord250>
</language>)";
    }
    static void reply(const Bytes& body) { receive(game::Protocol::EQUIP_INFO, body); }
    static game::EquipInfoData& equip() { return game::EquipInfoData::getInstance(); }
    // Forgets the calls, events and toasts so far, so that the assertions after it see the effect
    // of the next reply alone.
    void clear() {
        calls.clear();
        events.clear();
        game::HintView::resetForTests();
    }

    // Declared before the recorders that refer to it, so it is built first and destroyed last.
    Calls calls;
    ForgeEquip forgeEquip{calls};
    HeroEquip heroEquip{calls};
    Others others{calls};
};

TEST_F(EquipInfoMessageTest, TheOwnListInTwoFramesIsToldOnceWithTheBagSize) {
    reply(frame(1, CITY, {{1, 110001, 1}, {2, 0}}));  // a piece of type 0 is dropped
    // The first frame already sets the flag, but with the end flag 0 no view is told yet.
    EXPECT_TRUE(equip().isGetListBo);
    EXPECT_TRUE(calls.empty());
    // The closing frame adds to the first one and brings the bag size 25. Only now are the two
    // views told, once each for the whole list.
    reply(frame(1, CITY, {{3, 120001}}, 1, 25));
    EXPECT_EQ(equip().list(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(equip().hasEquipList(), std::vector<std::string>{"1"});
    EXPECT_EQ(game::CityData::player->equipBagNum, 25);
    EXPECT_EQ(calls, (Calls{"IForgeEquip", "IHeroEquip"}));
}

TEST_F(EquipInfoMessageTest, AnotherPlayersListInTwoFramesKeepsBothAndTheNextListReplacesIt) {
    // User 9 is not CITY, so the pieces go to the other player's list and leave the own list and
    // its flag untouched.
    reply(frame(1, 9, {{11, 110001, 1}}));
    reply(frame(1, 9, {{12, 120001, 1}}, 1));
    EXPECT_EQ(equip().otherEquipList(), (std::vector<std::string>{"11", "12"}));
    EXPECT_TRUE(equip().list().empty());
    EXPECT_FALSE(equip().isGetListBo);
    EXPECT_EQ(calls, Calls{"IOtherHeroEquip"});
    // The previous list was closed by its end flag, so this frame starts afresh: 21 replaces 11
    // and 12 instead of joining them.
    reply(frame(1, 10, {{21, 110001, 1}}, 1));
    EXPECT_EQ(equip().otherEquipList(), std::vector<std::string>{"21"});
}

TEST_F(EquipInfoMessageTest, PushesAndAnswersByAction) {
    const std::string gem = panelName<game::EquipGemstoneMediator>();
    const std::string slot = panelName<game::HeroEquipMediator>();
    // One reply applied to the same three starting pieces, with the own list, view calls, toasts
    // and panel events expected after it. The calls are compared in order.
    struct Case {
        std::string what;
        Bytes body;
        std::vector<std::string> list;
        Calls calls;
        std::vector<std::string> toasts;
        std::vector<BusEvent> events;
    };
    // Pieces 1 and 2 are of one kind and piece 3 is the only one of its kind. Removing 1 therefore
    // leaves the panels open, while removing 3 empties its kind and closes both. The wear and gem
    // set answers carry piece 9 but must not add it.
    const Case cases[] = {
        {"a wear answer", frame(5, CITY, {{9, 130001}}), {"1", "2", "3"}, {}, {}, {}},
        {"a gem set answer", frame(11, CITY, {{9, 130001}}), {"1", "2", "3"}, {}, {}, {}},
        {"an addition", frame(2, CITY, {{9, 130001}}), {"1", "2", "3", "9"}, {}, {"Piece added"}, {}},
        {"a change",
         frame(3, CITY, {{2, 110002, 1, 240001}}),
         {"1", "2", "3"},
         {"IHeroEquipGem", "IHeroEquip"},
         {},
         {}},
        {"a removal that leaves the slot a piece",
         frame(4, CITY, {{1, 110001}}),
         {"2", "3"},
         {"IForgeEquip", "IHeroEquip", "IHeroEquipDel"},
         {"Piece removed"},
         {}},
        {"a removal that empties the slot",
         frame(4, CITY, {{3, 120001}}),
         {"1", "2"},
         {"IForgeEquip", "IHeroEquip", "IHeroEquipDel"},
         {"Piece removed"},
         {{"remove_panel", gem}, {"remove_panel", slot}}},
        {"a removal of no piece",
         frame(4, CITY, {}),
         {"1", "2", "3"},
         {"IForgeEquip", "IHeroEquip", "IHeroEquipDel"},
         {"Piece removed"},
         {}},
        {"a forge order",
         frame(7, CITY, {}),
         {"1", "2", "3"},
         {"IForge"},
         {},
         {{"remove_all_panel", "keep " + panelName<game::ForgeMediator>()}}},
        {"a break-down",
         frame(8, CITY, {{1, 110001}}),
         {"1", "2", "3"},
         {"IForgeEquip", "IHeroEquip", "IHeroEquipGem"},
         {},
         {}},
        {"a gem composition", frame(9, CITY, {}), {"1", "2", "3"}, {}, {}, {}},
        {"the bag extended", frame(13, CITY, {}, 0, 40), {"1", "2", "3"}, {"IForgeEquip"}, {}, {}},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty store, so a piece added or removed by one case does not
        // reach the next. Piece 1 is worn, 2 and 3 are not.
        equip().dataDispose();
        equip().upDateEquipInfo(
            std::make_shared<game::EquipInfoVo>(game::EquipInfoVo{{1, 0}, 110001, 1, 0, 0, 1, {}}));
        equip().upDateEquipInfo(
            std::make_shared<game::EquipInfoVo>(game::EquipInfoVo{{2, 0}, 110002, 1, 0, 0, 0, {}}));
        equip().upDateEquipInfo(
            std::make_shared<game::EquipInfoVo>(game::EquipInfoVo{{3, 0}, 120001, 1, 0, 0, 0, {}}));
        // Views may keep this pointer, so a change has to write into the same object. Piece 2
        // stays in the list in all cases, which makes the comparison below valid for each.
        auto held = equip().getEquipInfoVo("2");
        clear();
        reply(c.body);
        EXPECT_EQ(equip().list(), c.list) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(toasts(), c.toasts) << c.what;
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_EQ(equip().getEquipInfoVo("2"), held) << c.what << ": a held piece is changed in place";
    }
    // The value comes from the last case, whose frame carries 40 as its param.
    EXPECT_EQ(game::CityData::player->equipBagNum, 40);
    // A change worn in the slot of another worn piece takes its place there.
    reply(frame(3, CITY, {{2, 110002, 1, 240001}}));
    EXPECT_EQ(equip().getEquipInfoVo("2")->nGemType, (std::vector<int32_t>{240001, 0, 0, 0}));
    // Piece 1 was worn until now; piece 2 is of the same kind and arrives with state 1, so it
    // alone is listed as worn.
    EXPECT_EQ(equip().hasEquipList(), std::vector<std::string>{"2"});
}

// Sees, when told, how many bus events had been dispatched by then.
struct EventsSeen : game::IHeroEquip {
    explicit EventsSeen(const std::vector<BusEvent>& e) : events(e) {}
    // Records the number of events at the moment of the call: 0 means that nothing had been closed
    // yet, 2 that both panels had.
    void update() override { seen.push_back(events.size()); }
    const std::vector<BusEvent>& events;
    std::vector<size_t> seen;
};

TEST_F(EquipInfoMessageTest, ARemovalPutsItsKindWornFirstAndClosesAnEmptiedKindsPanelsBeforeTheViews) {
    // Four pieces of one kind, of which only the third, 6, is worn, and a single piece of another
    // kind.
    reply(frame(1, CITY, {{4, 110001}, {5, 110002}, {6, 110003, 1}, {7, 110004}, {8, 120001}}, 1, 25));
    EventsSeen views(events);
    game::InterFaceManager::getInstance().add(&views);
    clear();
    // Without 7 the kind holds 4, 5 and 6. The worn 6 moves to the front, and 4 and 5 keep their
    // order. Pieces remain, so no panel is closed.
    reply(frame(4, CITY, {{7, 110004}}));
    EXPECT_EQ(equip().weaponList(), (std::vector<std::string>{"6", "4", "5"})) << "A, B, C with C worn";
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(views.seen, std::vector<size_t>{0});

    // Piece 8 is the last of its kind, so its removal sends two closing events before the views
    // hear of it.
    reply(frame(4, CITY, {{8, 120001}}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(views.seen, (std::vector<size_t>{0, 2})) << "the panels closed before the views were told";
    game::InterFaceManager::getInstance().remove(&views);
}

TEST_F(EquipInfoMessageTest, ARefusalIsShownAndChangesNothing) {
    reply(frame(1, CITY, {{1, 110001, 1}}, 1, 25));
    clear();
    // Written by hand because frame() always sends result 0. This body is only the action 2 and
    // the result 3, with no user, count or pieces behind them.
    reply(WireBytes().u16(2).u16(3));
    EXPECT_EQ(errorShown(), "The bag is full");
    EXPECT_EQ(equip().list(), std::vector<std::string>{"1"});
    EXPECT_TRUE(calls.empty());
    // The refused action is an addition, yet the "Piece added" toast must not appear.
    EXPECT_TRUE(toasts().empty());
}

}  // namespace
