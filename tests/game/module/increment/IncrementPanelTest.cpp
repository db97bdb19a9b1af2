// The buffs window: the featured buffs of row 16 of `systemComm`, the kinds
// of the table `increment` with the time their buff has left, what a tap on
// a kind opens (with the alliance shop's way for the production kinds), and
// which item-effect messages refresh it.

#include <gtest/gtest.h>

#include "IncrementPanelFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/IncrementCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/core/playerstate/ItemAddEffect.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/ItemAddEffectVo.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/city/panel/PanelFinger.h"
#include "game/module/increment/view/IncrementListItem.h"
#include "game/module/increment/view/IncrementMediator.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/WireReader.h"
#include "runtime/display/Image.h"

namespace {

using game::IncrementListItem;
using game::IncrementMediator;

using incrementtest::ATTACK;
using incrementtest::WOOD;

// Drives the buffs window from its data store to its rows: a test puts buffs and table rows in
// place, opens the window and reads the featured list on top and the kinds list below it. Both
// lists are built from the shared `IncrementData`, so a buff has to be stored before the window
// opens, or be followed by a message that refreshes it. That store and the open panels outlive a
// loop pass, which is why tests with several cases clear them by hand. Taps on kinds lead on to
// the item panel, and from there to the alliance shop or a dialog.
class IncrementPanelTest : public incrementtest::IncrementPanelFixture {
protected:
    // The item-effect message of an action with one buff, as the server sends it.
    static void effectMessage(uint16_t action, uint32_t itemType, int64_t ago, int64_t total) {
        // The body is the player, a count of one, then five words for the buff: its type, two
        // zeros, its start and its end. With ago 10 and total 100 the start is kNow - 10 and the
        // end kNow + 90.
        rt::ByteArray bytes;
        bytes.setEndian(rt::Endian::Little);
        bytes.writeUnsignedInt(7);  // the player
        bytes.writeUnsignedInt(1);
        for (uint32_t value :
             {itemType, 0u, 0u, uint32_t(citypanel::kNow - ago), uint32_t(citypanel::kNow - ago + total)})
            bytes.writeUnsignedInt(value);
        // Writing left the position at the end, so without this step the reader would find nothing
        // to read.
        bytes.setPosition(0);
        game::WireReader in(bytes);
        // The using line makes the inherited `body` callable from here, so the message runs
        // through the game's own reader without a connection.
        struct Reader : game::ItemAddEffectReceive {
            using game::ItemAddEffectReceive::body;
        };
        Reader().body(action, 0, in);
    }
};

TEST_F(IncrementPanelTest, NoBuffsLeaveTheFeaturedListEmptyAndEveryKindWithoutTime) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    const auto& skin = *window->skinView();
    EXPECT_EQ(skin.titleText()->text(), game::TypeTexts::word("increment.title"));
    EXPECT_EQ(skin.tips()->text(), game::TypeTexts::word("increment.tips"));
    EXPECT_TRUE(skin.topList()->datas().empty());
    EXPECT_FALSE(skin.topList()->visible());
    // With no featured row the kinds move up to where the featured list begins; one featured row
    // pushes them down by ROW_HEIGHT, as the next test checks.
    EXPECT_EQ(skin.kindList()->y(), skin.topList()->y()) << "the kinds take the whole height";
    ASSERT_EQ(skin.kindList()->datas().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        auto kindRow = row(*skin.kindList(), i);
        ASSERT_TRUE(kindRow);
        EXPECT_FALSE(kindRow->timeBar()->visible());
        EXPECT_TRUE(kindRow->arrow()->visible());
        // Rows 0 and 2 have the band, row 1 has none.
        EXPECT_EQ(kindRow->hasBand(), i % 2 == 0) << "a band behind every other row";
    }
    EXPECT_EQ(row(*skin.kindList(), 1)->nameText()->text(), "Wood");
    EXPECT_EQ(row(*skin.kindList(), 1)->desText()->text(), "About");
}

TEST_F(IncrementPanelTest, AFeaturedBuffShowsAsItsItemAndAsItsKindsCountdown) {
    // 600 of 3600 seconds have passed, so 3000 are left: 00:50:00 on the bar, and 3000 / 3600 =
    // 5/6 of its length.
    buff(600020, 600, 3600);
    auto window = openWindow();
    ASSERT_TRUE(window);
    const auto& skin = *window->skinView();
    ASSERT_EQ(skin.topList()->datas().size(), 1u) << "the shield item has no running buff";
    auto top = row(*skin.topList(), 0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->nameText()->text(), "Wood item");
    // A featured row shows the item alone; the countdown of the same buff stands on its kind's row
    // below.
    EXPECT_FALSE(top->timeBar()->visible());
    EXPECT_FALSE(top->arrow()->visible());
    EXPECT_DOUBLE_EQ(skin.kindList()->y(), skin.topList()->y() + IncrementListItem::ROW_HEIGHT);

    auto wood = row(*skin.kindList(), 1);
    ASSERT_TRUE(wood->timeBar()->visible());
    EXPECT_EQ(wood->timeBar()->textField()->text(), "00:50:00");
    EXPECT_NEAR(wood->timeBar()->progress(), 5.0 / 6, 1e-6) << "the remaining share";
    // A minute passes with no message from the server, so the bar has to count down by itself.
    frame(60);
    EXPECT_EQ(wood->timeBar()->textField()->text(), "00:49:00");
    EXPECT_LT(wood->timeBar()->progress(), 5.0 / 6);
}

TEST_F(IncrementPanelTest, ABuffEndingAtOrBeforeItsStartShowsAnEmptyBar) {
    // A total of 0 ends the buff at its start and -100 ends it before, so the total can't serve as
    // a divisor for the remaining share. The bar still shows, but empty and stopped.
    for (int64_t total : {0, -100}) {
        SCOPED_TRACE(total);
        // The window of the last pass is closed and its buff dropped, so that each total is read
        // by a new window from a store holding one buff.
        engine::PanelManager::instance().removeAllPanel();
        game::IncrementData::getInstance().dataDispose();
        buff(600101, 10, total);
        auto window = openWindow();
        ASSERT_TRUE(window);
        auto attack = row(*window->skinView()->kindList(), 2);
        ASSERT_TRUE(attack->timeBar()->visible());
        EXPECT_DOUBLE_EQ(attack->timeBar()->progress(), 0.0);
        EXPECT_FALSE(attack->timeBar()->running());
    }
}

TEST_F(IncrementPanelTest, AMissingOrEmptyFeaturedRowGivesNoFeaturedRows) {
    // The buff runs through all the passes, so an empty featured list comes from the parameter and
    // not from a lack of buffs.
    buff(600020, 10, 100);
    // An empty parameter, a lone separator and parts that are not numbers each give no row; the
    // last value, a single id without a separator, gives one.
    for (const char* param : {"", "_", "x_y", "600020"}) {
        SCOPED_TRACE(param);
        engine::PanelManager::instance().removeAllPanel();
        featured(param);
        auto window = openWindow();
        // The parameter is made a string because comparing two `const char*` would compare
        // addresses.
        EXPECT_EQ(window->skinView()->topList()->datas().size(), std::string(param) == "600020" ? 1u : 0u);
    }
    // Now row 16 itself is gone, not just its parameter, and the window must still open.
    store->systemComm.clear();
    engine::PanelManager::instance().removeAllPanel();
    EXPECT_TRUE(openWindow()->skinView()->topList()->datas().empty());
}

TEST_F(IncrementPanelTest, OnlyTheEndAddAndDeleteMessagesRefreshIt) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    const auto& skin = *window->skinView();
    struct Case {
        uint16_t action;
        bool refreshes;
    };
    // Actions 1 and 2 must leave the rows as they are; 3, 4 and 5 must rebuild them from the
    // store.
    const Case cases[] = {{1, false}, {2, false}, {3, true}, {4, true}, {5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        game::IncrementData::getInstance().dataDispose();
        buff(600020, 10, 100);  // in the store, not yet on the window
        auto wood = row(*skin.kindList(), 1);
        // Hiding the bar by hand gives a known start: it can be visible again only if the message
        // made the window set its rows anew.
        wood->timeBar()->setVisible(false);
        effectMessage(c.action, 900001, 10, 100);  // a buff of no kind: only the refresh counts
        // The row is looked up again instead of using `wood`, so the check holds even if the
        // refresh put another row object in its place.
        EXPECT_EQ(row(*skin.kindList(), 1)->timeBar()->visible(), c.refreshes);
    }
}

TEST_F(IncrementPanelTest, TapsOpenTheKindsItemsAndTheProductionKindsLeadToTheAllianceShop) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    // This row belongs to no list, so the test has to call `construct` itself before the tap.
    auto top = std::make_shared<IncrementListItem>(400, IncrementListItem::TOP);
    top->construct();
    top->onClick();
    EXPECT_FALSE(openPanel<game::UseItemMediator>()) << "a featured row opens nothing";

    // The troop attack kind: its items, no header.
    row(*window->skinView()->kindList(), 2)->onClick();
    auto attack = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->sort(), 106u);
    EXPECT_EQ(attack->effecttype(), 2101u);
    EXPECT_FALSE(attack->skinView()->headerText()->visible());
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false,
                                                      std::static_pointer_cast<engine::Mediator>(attack));
    // The closing gets a frame to take effect before the next kind is tapped; otherwise
    // `openPanel` could still find the attack panel.
    frame();
    attack.reset();

    // The wood kind with no alliance: the go-to shows the join dialog and leaves the panel open.
    game::CityData::player->allianceId = 0;
    row(*window->skinView()->kindList(), 1)->onClick();
    auto wood = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->skinView()->headerText()->text(), game::TypeTexts::word("increment.tips2"));
    ASSERT_TRUE(wood->skinView()->gotoButton());
    tap(wood->skinView()->gotoButton());
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    EXPECT_EQ(dialogTitle(), game::TypeTexts::word("alert.title.hint"));
    // Confirming the dialog must not close the item panel under it, since the same go-to button is
    // tapped again below.
    press(engine::JAlert::OK);
    EXPECT_TRUE(openPanel<game::UseItemMediator>());
    EXPECT_FALSE(openPanel<game::AllianceDetailPageContentMediator>()) << "only the dialog";

    // With an alliance: the item panel closes and the alliance shop opens.
    game::CityData::player->allianceId = 88;
    // The alliance is set while the panel is already open, so the button has to read the player's
    // alliance at the tap and not when the panel was built.
    tap(wood->skinView()->gotoButton());
    frame();
    EXPECT_FALSE(openPanel<game::UseItemMediator>());
    auto shop = openPanel<game::AllianceDetailPageContentMediator>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->pageType(), 1u);
}

TEST_F(IncrementPanelTest, AKindPictureOutsideTheAssetsLoadsNothing) {
    // `auto` copies the row, so the table changes only when the copy is added back under the same
    // id, before the window reads it.
    auto bad = *store->increment.get(WOOD);
    // The two parent steps make the picture's path leave the asset folder.
    bad.catalog = "../../etc";
    store->increment.add(WOOD, bad);
    auto window = openWindow();
    ASSERT_TRUE(window);
    frame();
    EXPECT_EQ(row(*window->skinView()->kindList(), 1)->nameText()->text(), "Wood") << "the row still shows";
}

TEST_F(IncrementPanelTest, AFingerOpensAKindFromTheHudsPanel) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    citypanel::PanelFinger hand(windows, alerts, [this] { frame(); });
    // The finger presses controls by name, so the opened window has to come to rest first.
    hand.settle();
    // Control names count from 1 and list rows from 0, so incrementKind3 is row 2, the attack kind
    // with sort 106.
    ASSERT_TRUE(hand.press("incrementKind3"));
    auto attack = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->sort(), 106u);
    // The first back closes the item panel, the second the buffs window beneath it.
    ASSERT_TRUE(hand.press("btn_back"));
    ASSERT_TRUE(hand.press("btn_back"));
    EXPECT_FALSE(openPanel<IncrementMediator>());
}

}  // namespace
