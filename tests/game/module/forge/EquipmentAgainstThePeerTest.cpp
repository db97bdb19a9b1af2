// The hero's equipment against the local test peer: the list in pages, the
// forge's actions with their pushes, toasts and refusals, and another
// player's worn pieces in several frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/CityData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/forge/interfaces/IForgeEquip.h"
#include "game/module/forge/interfaces/IHeroEquip.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/item/logic/ItemNetLogic.h"
#include "game/module/support/HeroLoopback.h"
#include "game/net/support/WireBytes.h"

namespace {

using Keys = std::vector<std::string>;
using game::ForgeNetLogic;
using game::UInt64;

// Requests go out through the static ForgeNetLogic calls, and results are read from two sides: the
// frames the peer recorded and the client singletons its answers fill. Nothing is finished when a
// send returns, so the tests wait with pump for something that should happen and call settle
// before checking that something did not.
class EquipmentAgainstThePeerTest : public featuretest::HeroLoopback {
protected:
    static game::EquipInfoData& equip() { return game::EquipInfoData::getInstance(); }
    // A missing piece gives an empty vector, so comparing whole vectors simply fails. Callers that
    // index into the result, such as gems("9002")[2], need the piece to be held.
    static std::vector<int32_t> gems(const std::string& id) {
        auto piece = equip().getEquipInfoVo(id);
        return piece ? piece->nGemType : std::vector<int32_t>{};
    }
    // The body of the last equipment request the peer received.
    std::string lastBody() const {
        auto frames = peer->frames(testpeer::Role::Game, testpeer::PeerEquipment::EQUIP_INFO);
        // The text "(none)" can't equal a hex dump, so a request that never arrived shows up as a
        // readable mismatch instead of a read from an empty vector.
        if (frames.empty()) return "(none)";
        auto body = frames.back().body();
        return nettest::hex(nettest::Bytes(body.begin(), body.end()));
    }
    static uint32_t held(uint32_t itemType) {
        return game::ItemInfoData::getInstance().getItemNumByType(itemType);
    }
};

TEST_F(EquipmentAgainstThePeerTest, EveryRequestByteForByte) {
    using nettest::WireBytes;
    items->bag.push_back({5, 240002, 1, 0, 0, 0});  // a gem to set
    // Six gems cover one compose, which takes four and leaves two. The same request sent a second
    // time is therefore refused.
    items->bag.push_back({6, 200101, 6, 0, 0, 0});  // gems to compose
    loginAndSettleAll();
    // The 20-byte head: action, result 0, user 0, item type, parameter, end flag 0, piece count.
    auto head = [](uint32_t action, uint32_t itemType, uint32_t param, uint32_t pieces) {
        return WireBytes().u16(action).u16(0).u32(0).u32(itemType).u32(param).u16(0).u16(pieces);
    };
    // A piece adds its 8-byte id and 36 zero bytes, so a request with one piece is 20 + 44 = 64
    // bytes long. Only the id is filled in; the rest of the piece goes out as zeros.
    auto withPiece = [](WireBytes b, uint32_t id) { return b.u64(id, 0).zeros(36); };
    // An empty done means there is no change of state to wait for, and an empty error means that
    // no alert may be open afterwards.
    struct Case {
        std::string what;
        std::function<void()> send;
        nettest::Bytes body;
        std::function<bool()> done;
        std::string error;
    };
    // The cases share one login and build on each other, so their order matters. Piece 9002 is
    // worn before it is taken off, slot 3 is filled before it is emptied, and the first compose
    // leaves too few gems for the second. The list must still have four pieces when the forge at
    // once is expected to make it five.
    const Case cases[] = {
        {"the list: 20 bytes, no piece", [] { ForgeNetLogic::equipList(); }, head(1, 0, 0, 0),
         [] { return equip().list().size() == 4; }, ""},
        {"wear", [] { ForgeNetLogic::equip(UInt64(9002, 0)); }, withPiece(head(5, 0, 0, 1), 9002),
         [] { return equip().getEquipInfoVo("9002")->nState == 1; }, ""},
        {"take off", [] { ForgeNetLogic::unEquip(UInt64(9002, 0)); }, withPiece(head(6, 0, 0, 1), 9002),
         [] { return equip().getEquipInfoVo("9002")->nState == 0; }, ""},
        {"set a gem in slot 3", [] { ForgeNetLogic::embedGem(UInt64(9002, 0), 240002, 3); },
         withPiece(head(11, 240002, 3, 1), 9002), [] { return gems("9002")[2] == 240002; }, ""},
        {"take the gem out of slot 3: item type 0", [] { ForgeNetLogic::takeOutGem(UInt64(9002, 0), 0, 3); },
         withPiece(head(10, 0, 3, 1), 9002), [] { return gems("9002")[2] == 0; }, ""},
        {"compose one gem of level 2", [] { ForgeNetLogic::gemCombine(200102, 1); }, head(9, 200102, 1, 0),
         [] { return held(200102) == 1 && held(200101) == 2; }, ""},
        {"compose with too few gems",
         [] { ForgeNetLogic::gemCombine(200102, 1); },
         head(9, 200102, 1, 0),
         {},
         "Error (protocol 5032，result：8）"},
        {"forge at once: parameter 1", [] { ForgeNetLogic::makeEquip(130001, 1); }, head(7, 130001, 1, 0),
         [] { return equip().list().size() == 5; }, ""},
        {"forge through the queue: parameter 0", [] { ForgeNetLogic::makeEquip(140001); },
         head(7, 140001, 0, 0),
         [] {
             // An order through the queue is recognised by its job of queue type 6, whose data1
             // names the piece ordered. The null test comes first because there is no such job
             // until the peer's push arrives.
             auto job = game::TimeQueueData::getInstance().getQueueByType(6);
             return job && job->data1 == 140001;
         },
         ""},
        {"break down", [] { ForgeNetLogic::resolveEquip(UInt64(9004, 0)); },
         withPiece(head(8, 0, 0, 1), 9004), [] { return !equip().getEquipInfoVo("9004"); }, ""},
    };
    for (const Case& c : cases) {
        // The login has already sent a request of this protocol, and so has each earlier case.
        // Waiting for the count to rise makes sure that lastBody reads this case's frame and not
        // an old one.
        const size_t before = framesOf(testpeer::Role::Game, testpeer::PeerEquipment::EQUIP_INFO);
        c.send();
        ASSERT_TRUE(pump([&] {
            return framesOf(testpeer::Role::Game, testpeer::PeerEquipment::EQUIP_INFO) > before;
        })) << c.what;
        // Both sides are compared as hex text, so a failure prints the bytes that differ.
        EXPECT_EQ(lastBody(), nettest::hex(c.body)) << c.what;
        if (c.done) {
            EXPECT_TRUE(pump(c.done)) << c.what;
        }
        // Without this an alert could still be on its way when the next lines check that none is
        // open.
        settle();
        if (c.error.empty())
            EXPECT_FALSE(game::ErrorAlert::isOpen()) << c.what;
        else
            EXPECT_EQ(errorShown(), c.error) << c.what;
    }
    EXPECT_EQ(state->amount(testpeer::PeerEquipment::COINS), 800u) << "the queued order's coins";
}

TEST_F(EquipmentAgainstThePeerTest, TheListInPagesThenTheForgesActions) {
    items->bag.push_back({5, 240002, 1, 0, 0, 0});  // a gem to set
    loginAndSettleAll();
    EXPECT_EQ(equip().list(), (Keys{"9001", "9002", "9003", "9004"}));
    EXPECT_EQ(equip().hasEquipList(), (Keys{"9001", "9003"}));
    EXPECT_EQ(game::CityData::player->equipBagNum, 20);

    // A step states the whole expected state and not just its change, so a side effect on another
    // piece is caught too. The send member is a plain function pointer, which means its lambdas
    // can't capture anything. An empty toast or error is left unchecked here.
    struct Step {
        std::string what;
        void (*send)();
        Keys list, worn;
        std::vector<int32_t> gems9001;
        std::string toast, error;
    };
    // The steps run in sequence on the same pieces. Wearing 9002 pushes the other weapon, 9001,
    // out of the worn list and puts 9002 at its end. The gems of 9001 go from {240001, 0} to
    // {240001, 240002} and then to {0, 240002}. The last two steps repeat the state before them,
    // which proves that a refusal changes nothing. By then the single 240002 has been spent, yet
    // the refusal expected for slot 5 names the slot.
    const Step steps[] = {
        {"the second weapon worn",
         [] { ForgeNetLogic::equip(UInt64(9002, 0)); },
         {"9001", "9002", "9003", "9004"},
         {"9003", "9002"},
         {240001, 0, 0, 0},
         "",
         ""},
        {"the helmet taken off",
         [] { ForgeNetLogic::unEquip(UInt64(9003, 0)); },
         {"9001", "9002", "9003", "9004"},
         {"9002"},
         {240001, 0, 0, 0},
         "",
         ""},
        {"a gem set in slot 2",
         [] { ForgeNetLogic::embedGem(UInt64(9001, 0), 240002, 2); },
         {"9001", "9002", "9003", "9004"},
         {"9002"},
         {240001, 240002, 0, 0},
         "",
         ""},
        {"the gem of slot 1 taken out",
         [] { ForgeNetLogic::takeOutGem(UInt64(9001, 0), 0, 1); },
         {"9001", "9002", "9003", "9004"},
         {"9002"},
         {0, 240002, 0, 0},
         "",
         ""},
        {"the ring broken down",
         [] { ForgeNetLogic::resolveEquip(UInt64(9004, 0)); },
         {"9001", "9002", "9003"},
         {"9002"},
         {0, 240002, 0, 0},
         "Piece removed",
         ""},
        {"a piece forged for gold",
         [] { ForgeNetLogic::makeEquip(130001, 1); },
         {"9001", "9002", "9003", "9100"},
         {"9002"},
         {0, 240002, 0, 0},
         "Piece added",
         ""},
        {"a missing piece worn",
         [] { ForgeNetLogic::equip(UInt64(77, 0)); },
         {"9001", "9002", "9003", "9100"},
         {"9002"},
         {0, 240002, 0, 0},
         "",
         "No such piece"},
        {"a gem slot that does not exist",
         [] { ForgeNetLogic::embedGem(UInt64(9001, 0), 240002, 5); },
         {"9001", "9002", "9003", "9100"},
         {"9002"},
         {0, 240002, 0, 0},
         "",
         "No such gem slot"},
    };
    for (const Step& s : steps) {
        const size_t before = framesOf(testpeer::Role::Game, testpeer::PeerEquipment::EQUIP_INFO);
        s.send();
        ASSERT_TRUE(pump(
            [&] { return framesOf(testpeer::Role::Game, testpeer::PeerEquipment::EQUIP_INFO) > before; }));
        if (!s.error.empty()) {
            EXPECT_EQ(errorShown(), s.error) << s.what;
        }
        // List, worn pieces and gems are awaited as one condition, because the answer and the
        // pushes that follow it need not land together. Checking them one by one could catch a
        // half-updated state.
        ASSERT_TRUE(pump([&] {
            return equip().list() == s.list && equip().hasEquipList() == s.worn && gems("9001") == s.gems9001;
        })) << s.what;
        settle();
        if (!s.toast.empty()) {
            EXPECT_TRUE(toasted(s.toast)) << s.what;
        }
    }
    EXPECT_EQ(gold(), 900u);
    EXPECT_NE(game::ItemInfoData::getInstance().getItemVoById("7000"), nullptr)
        << "the gem taken out is in the bag";
    // Entry 5 held a single gem, so setting it in slot 2 uses up the whole entry.
    EXPECT_EQ(items->find(5), nullptr) << "the gem set was spent";

    // This changes the peer's balance directly and relies on gold being the first entry of
    // amounts. Fifty is below the price, so the same order that went through above is now refused.
    state->amounts.front().value = 50;
    ForgeNetLogic::makeEquip(130001, 1);
    EXPECT_EQ(errorShown(), "Not enough gold to forge");
}

// What the equipment views see when told: the pieces held and the bag size.
struct Seen {
    std::string view;
    size_t pieces;
    int32_t bagSize;
    // The defaulted comparison lets a whole vector be checked at once, including the number and
    // the order of the calls.
    bool operator==(const Seen&) const = default;
};
// The values are copied at the moment of the call. A view told too early would record a short list
// or the old bag size, which reading the singletons at the end of the test could not show.
struct ForgeEquipView : game::IForgeEquip {
    explicit ForgeEquipView(std::vector<Seen>& s) : seen(s) {}
    void update() override {
        seen.push_back({"IForgeEquip", game::EquipInfoData::getInstance().list().size(),
                        game::CityData::player->equipBagNum});
    }
    // Both views write to the same vector, so the order between them is recorded as well. The
    // vector has to outlive the views.
    std::vector<Seen>& seen;
};
struct HeroEquipView : game::IHeroEquip {
    explicit HeroEquipView(std::vector<Seen>& s) : seen(s) {}
    void update() override {
        seen.push_back({"IHeroEquip", game::EquipInfoData::getInstance().list().size(),
                        game::CityData::player->equipBagNum});
    }
    std::vector<Seen>& seen;
};

TEST_F(EquipmentAgainstThePeerTest, AListInThreePagesTellsTheBagSizeAndTheViewsOnItsLastPageOnly) {
    // With the four pieces the peer starts with, this makes five, enough for a third page.
    equipment->pieces.push_back({9005, 160001, 1, 0, 0, 0, {}});
    equipment->bagSize = 30;
    std::vector<Seen> seen;
    ForgeEquipView forgeView(seen);
    HeroEquipView heroView(seen);
    // The list arrives with the login, so the views have to be registered before it or they would
    // miss the call.
    game::InterFaceManager::getInstance().add(&forgeView);
    game::InterFaceManager::getInstance().add(&heroView);
    loginAndSettleAll();
    // One request brings all the pages; the client does not ask again for the later ones.
    EXPECT_EQ(framesOf(testpeer::Role::Game, testpeer::PeerEquipment::EQUIP_INFO), 1u);
    // If each page told the views, there would be six entries here instead of two.
    EXPECT_EQ(seen, (std::vector<Seen>{{"IForgeEquip", 5, 30}, {"IHeroEquip", 5, 30}}))
        << "told once, after the three pages";
    // The manager was given plain pointers to objects on this stack, so they are taken out before
    // the objects go. The checks above use EXPECT, so a mismatch does not return early and skip
    // this.
    game::InterFaceManager::getInstance().remove(&forgeView);
    game::InterFaceManager::getInstance().remove(&heroView);
}

TEST_F(EquipmentAgainstThePeerTest, AnotherPlayersPiecesInSeveralFramesAreKeptWhole) {
    loginAndSettleAll();
    equipment->otherPlayers[42] = {
        {801, 110001, 1, 0, 1, 1, {}}, {802, 120001, 1, 0, 1, 1, {}}, {803, 150001, 1, 0, 1, 1, {}}};
    equipment->pushOtherPlayer(42);
    // The frames of one push have to add up. If each frame replaced the one before, three pieces
    // would never be held at the same time.
    ASSERT_TRUE(pump([] { return equip().otherEquipList().size() == 3; }));
    EXPECT_EQ(equip().otherEquipList(), (Keys{"801", "802", "803"}));
    EXPECT_EQ(equip().list().size(), 4u) << "the own pieces stay apart";
    // A push for a second player has to replace the first player's pieces. If it were added to
    // them the list would hold four pieces, and the wait below would fail.
    equipment->otherPlayers[43] = {{901, 110001, 1, 0, 1, 1, {}}};
    equipment->pushOtherPlayer(43);
    ASSERT_TRUE(pump([] { return equip().otherEquipList() == Keys{"901"}; }));
}

TEST_F(EquipmentAgainstThePeerTest, ABagWideningItemWidensTheBagByTheAnswerOfAction13) {
    items->bag.push_back({71, equipment->bagWideningItem, 2, 0, 0, 0});
    loginAndSettleAll();
    ASSERT_EQ(game::CityData::player->equipBagNum, 20);
    // The test sends nothing but the use of the item. The request for the new bag size has to come
    // from the client itself once the item is used.
    game::ItemNetLogic::getInstance().useItem(game::UInt64(71, 0), 0, equipment->bagWideningItem, 1);
    ASSERT_TRUE(pump([] { return game::CityData::player->equipBagNum == 24; })) << "20 and 4 more cells";
    EXPECT_EQ(equipment->bagSize, 24u);
    // Another item's use leaves the bag as it is.
    items->bag.push_back({72, 400003, 1, 0, 900, 0});
    game::ItemNetLogic::getInstance().useItem(game::UInt64(72, 0), 0, 400003, 1);
    // The peer may drop a spent entry or keep it with amount 0, and both count as used. The null
    // test has to stand first, before the amount is read.
    ASSERT_TRUE(pump([this] { return items->find(72) == nullptr || items->find(72)->amount == 0; }));
    // Gives a wrongly sent widening time to arrive, so that the unchanged sizes below mean
    // something.
    settle();
    EXPECT_EQ(equipment->bagSize, 24u);
    EXPECT_EQ(game::CityData::player->equipBagNum, 24);
}

}  // namespace
