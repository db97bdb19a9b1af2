// Server hints 5215, the item-effect list 5092 and the opening-service message 5116.

#include <gtest/gtest.h>

#include "PlayerStateFixture.h"
#include "game/configs/database/vo/ConfigTextCfgVo.h"
#include "game/core/playerstate/Hint.h"
#include "game/data/type/ChatType.h"
#include "game/net/core/WireReader.h"

namespace {

using namespace playerstatetest;
using Effect = PeerFrames::Effect;

// Adds the two tables a hint text is resolved through. For "9_Ann_Bob" the leading 9 finds the
// configText row, its text "siege" names the template under names, and the remaining parts fill
// the placeholders in order: "Ann besieges Bob". The brackets and the 100 of the template do not
// appear in the result.
class HintReceiveTest : public PlayerStateFixture {
protected:
    void SetUp() override {
        // The base goes first because it resets the client state. Its TearDown resets Pools, which
        // also holds the tables set here, so no TearDown of its own is needed.
        PlayerStateFixture::SetUp();
        engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(
            rt::XmlTree::parse("<names><siege>【100%s】 besieges 【100%s】</siege></names>"));
        auto data = std::make_shared<game::MyStaticData>();
        game::ConfigTextCfgVo row;
        row.id = 9;
        row.text = "siege";
        data->configText.add(9, row);
        engine::Pools::staticData = data;
    }
};

// The toast type is the kind less 1, taken as an unsigned 32-bit number: 2 gives 1, 0 wraps to
// 0xFFFFFFFF, and -4 gives -5, which is 0xFFFFFFFB.
TEST_F(HintReceiveTest, TheKindChoosesTheToast) {
    struct Case {
        int16_t kind;
        uint32_t toastType;
    };
    // Kind 1 waits behind the toast on screen (type 0); every other kind cuts in.
    const Case cases[] = {{1, 0}, {2, 1}, {0, 0xFFFFFFFF}, {-4, 0xFFFFFFFB}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Empties the waiting toasts, so the front one belongs to the current case.
        game::HintView::resetForTests();
        receive(PeerFrames::gameHint(c.kind, "9_Ann_Bob"));
        ASSERT_EQ(game::HintView::saveArray().size(), 1u);
        EXPECT_EQ(game::HintView::saveArray().front().words, "Ann besieges Bob");
        EXPECT_EQ(game::HintView::saveArray().front().type, c.toastType);
    }
}

// The fixture never calls HintView::initLay, so an announcement of kind 3 has no layer to appear
// on.
TEST_F(HintReceiveTest, AnAnnouncementBeforeTheOverlaysAreSetUpIsLoggedAndNotAToast) {
    receive(PeerFrames::gameHint(3, "9_Ann_Bob"));
    bool refused = false;
    for (const auto& line : log.lines())
        refused |= line.find("[ERROR]") == 0 && line.find("announcement") != std::string::npos;
    EXPECT_TRUE(refused);
    EXPECT_TRUE(game::HintView::saveArray().empty());
}

// The text 4242_a_b has a well-formed id but no row in configText, and "plain words" has no id at
// all. Both must come through unchanged instead of being dropped.
TEST_F(HintReceiveTest, ATextWithoutItsTemplateIsShownAsItCame) {
    for (const char* text : {"4242_a_b", "plain words", ""}) {
        game::HintView::resetForTests();
        receive(PeerFrames::gameHint(1, text));
        EXPECT_EQ(toasts(), std::vector<std::string>{text});
    }
}

TEST_F(HintReceiveTest, ReadsSignedFieldsAndTheTextToTheEndOfTheFrame) {
    const Bytes frame = PeerFrames::gameHint(-1, "9_x_7", 2, -2, (uint64_t{1} << 32) + 1);
    // decodeHint reads the body alone, so four leading bytes are dropped here, where receive()
    // drops two and leaves the protocol id for the registry.
    rt::ByteArray bytes(Bytes(frame.begin() + 4, frame.end()), rt::Endian::Little);
    game::WireReader in(bytes);
    const game::HintReceiveVo vo = game::HintReceive::decodeHint(in);
    EXPECT_EQ(vo.sTextType, -1);
    EXPECT_EQ(vo.sParam, 2);
    EXPECT_EQ(vo.nParam, -2);
    EXPECT_EQ(vo.i64Param.toString(), "4294967297");
    EXPECT_EQ(vo.szText, "9_x_7");
    // Decoding keeps the raw text. The template is applied when text() is called, so the tables
    // must be loaded by then.
    EXPECT_EQ(vo.text(), "x besieges 7");
}

class ItemAddEffectTest : public PlayerStateFixture {
protected:
    // Builds a 5092 frame with result 0. The action steers the reader: 1 begins a list, 2 carries
    // a part, 3 ends it, 4 adds and 5 removes.
    static Bytes effects(uint16_t action, std::vector<Effect> list) {
        return PeerFrames::itemEffects(action, 0, 42, list);
    }
    static game::IncrementData& store() { return game::IncrementData::getInstance(); }
};

TEST_F(ItemAddEffectTest, AListOverSeveralFramesIsStoredAndToldOnceAtItsEnd) {
    store().update(game::ItemAddEffectVo{510009, 1, 0, 0, 0});  // the list's beginning forgets it
    receive(effects(1, {}));
    receive(effects(2, {{510001, 2000, 0, 100, 200}, {510002, 1000, 0, 100, 300}}));
    receive(effects(2, {{510003, 500, 1, 100, 400}}));
    // While a list is under way nobody is told, so views do not redraw from a half-filled store.
    EXPECT_TRUE(notified.calls.empty());
    EXPECT_TRUE(events.empty());
    receive(effects(3, {}));

    // Two effects from the first part and one from the second. The one stored beforehand is gone,
    // because action 1 starts from an empty store.
    EXPECT_EQ(store().size(), 3u);
    EXPECT_FALSE(store().getTopEffect(510009));
    auto third = store().getTopEffect(510003);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->nItemData1, 500u);
    EXPECT_EQ(third->nItemData2, 1u);
    EXPECT_EQ(third->nEndTime, 400u);
    EXPECT_EQ(notified.calls, std::vector<std::string>{"IIncrement"});
    EXPECT_EQ(eventCount(game::EventType::INCREMENT_CHANGE), 1u);
}

// The steps build on each other in one store, so their order matters. A renewal replaces the end
// time 200 by 900 without adding an entry, and removing 510002, which is not held, leaves the size
// at 1 but still notifies.
TEST_F(ItemAddEffectTest, AdditionsAndRemovalsTellAtOnce) {
    struct Step {
        const char* name;
        uint16_t action;
        std::vector<Effect> list;
        size_t size;
        uint32_t endOfFirst;  // 0: no effect of the first type
    };
    const Step steps[] = {
        {"added", 4, {{510001, 2000, 0, 100, 200}}, 1, 200},
        {"renewed", 4, {{510001, 2000, 0, 100, 900}}, 1, 900},
        {"another ends", 5, {{510002, 0, 0, 0, 0}}, 1, 900},
        {"ended", 5, {{510001, 0, 0, 0, 0}}, 0, 0},
        {"an end frame with entries stores none", 3, {{510004, 1, 0, 0, 0}}, 0, 0},
    };
    size_t told = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        receive(effects(s.action, s.list));
        EXPECT_EQ(store().size(), s.size);
        auto first = store().getTopEffect(510001);
        EXPECT_EQ(first ? first->nEndTime : 0u, s.endOfFirst);
        // Goes up by exactly one per step, even where the store did not change. A missing or
        // doubled notification fails at the step that caused it.
        EXPECT_EQ(notified.count("IIncrement"), ++told);
        EXPECT_EQ(eventCount(game::EventType::INCREMENT_CHANGE), told);
    }
}

// Result 3 selects the text protocol5092/result3 of the test language, "No effects". The refusal
// reaches the player as an alert and the views are not told.
TEST_F(ItemAddEffectTest, ARefusedResultStoresNothing) {
    receive(PeerFrames::itemEffects(4, 3, 0, {}));
    EXPECT_EQ(game::ErrorAlert::text(), "No effects");
    EXPECT_EQ(store().size(), 0u);
    EXPECT_TRUE(notified.calls.empty());
}

// The frame holds two effects but claims 200. The two real ones could be read, so an empty store
// shows that the count is held against the frame's length, or the reading finished, before
// anything is stored.
TEST_F(ItemAddEffectTest, ACountBeyondTheFrameIsRefusedBeforeAnyEffectIsStored) {
    Bytes frame = effects(4, {{510001, 1, 0, 0, 0}, {510002, 1, 0, 0, 0}});
    frame[12] = 200;  // the count
    receive(frame);
    EXPECT_TRUE(log.contains("[ERROR] frame 5092 dropped"));
    EXPECT_EQ(store().size(), 0u);
    EXPECT_TRUE(notified.calls.empty());
}

class OpenServiceScriptTest : public PlayerStateFixture {};

// A result of 0 passes without log errors or an alert. Result 6 opens the alert with the text
// found under protocol5116.
TEST_F(OpenServiceScriptTest, IsReadAndChangesNothingAndARefusedResultIsShown) {
    receive(PeerFrames::openServiceScript(0, 4, 8, {1, 2, 3, 4, 5}));
    EXPECT_FALSE(log.contains("[ERROR]"));
    EXPECT_FALSE(game::ErrorAlert::isOpen());
    receive(PeerFrames::openServiceScript(6, 0, 0, {}));
    EXPECT_EQ(game::ErrorAlert::text(), "No script");
}

}  // namespace
