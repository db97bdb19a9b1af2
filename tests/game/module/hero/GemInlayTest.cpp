// The gem inlay screen and its gem chooser: what each slot's button offers,
// what a press sends or asks, and how the rows follow the server's updates.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../city/panel/PanelFinger.h"
#include "../forge/view/ForgeViewFixture.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/common/ViewManager.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/forge/interfaces/IHeroEquipGem.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneListItem.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneMediator.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstonePage.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSuspender.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSuspenderIncrePage.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSuspenderPage.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

using Skin = game::EquipGemstoneSkin;
using Row = game::EquipGemstoneListItem;
using Chooser = game::EquipGemstoneSuspender;

// An equipment request as written: its action, item type, parameter and the first piece's low word.
struct Sent {
    // In the tests below, action 10 takes a gem out, 11 mounts one and 8 breaks the piece down.
    // For the first two, param is the slot number counted from 1, so the row at index 2 is
    // expected as 3.
    uint32_t action, itemType, param, piece;
    // Lets gtest compare whole vectors of requests, so a missing, extra or reordered request fails
    // as surely as a wrong field.
    bool operator==(const Sent&) const = default;
};

// Drives the real screen through finger presses by button name and checks the result three ways:
// the drawn rows, the open dialogs or panels, and the frames a loopback connection received. Tests
// call open() first, because screen(), row() and gemsNow() rely on the piece and the panel being
// there.
class GemInlayTest : public forgetest::ForgeViewFixture {
protected:
    // GEM shares its family with 200101 and 200103 from stockGems(), which is what makes the
    // chooser refuse a second one in the same piece.
    static constexpr uint32_t PIECE = 7, GEM = 200102, OTHER_FAMILY_GEM = 200201;

    void SetUp() override {
        ForgeViewFixture::SetUp();
        // When the base fixture skips, its windows may not be ready, so no finger is built on
        // them. TearDown still runs then, and resetting an empty finger does nothing.
        if (IsSkipped()) return;
        finger = std::make_unique<citypanel::PanelFinger>(windows, alerts, [this] { frame(); });
    }
    void TearDown() override {
        // The finger was built on the fixture's windows and alerts and calls back into frame(), so
        // it goes before the base class takes those down.
        finger.reset();
        ForgeViewFixture::TearDown();
    }
    // The weapon with a gem of the attack family in its first slot.
    void open(uint32_t state = 0, int32_t firstGem = GEM, uint32_t type = WEAPON) {
        // The piece is registered first, since the mediator is given nothing but its id as a
        // string and has to look the rest up.
        piece(PIECE, type, state, firstGem);
        game::openForgePanel(engine::Mediator::create<game::EquipGemstoneMediator>(std::to_string(PIECE)));
        finger->settle();
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(screen());
    }
    static std::string dialogText() {
        auto render = dialog();
        return render && render->content() ? render->content()->text() : std::string();
    }
    static std::shared_ptr<game::EquipGemstoneMediator> screen() {
        return openPanel<game::EquipGemstoneMediator>();
    }
    // Scrolls the slot list so that the slot's row is drawn.
    void showSlot(uint32_t slot) {
        auto list = screen()->skin()->page()->list();
        // Rows are HEIGHT - 2 apart. The last slots would ask for a position beyond the end of the
        // list, so the value is capped at the maximum scroll.
        list->setVerticalScrollPosition(
            std::min(double(slot) * (Row::HEIGHT - 2), list->maxVerticalScrollPosition()));
        // The new position needs a redraw of the visible rows before row() or a press can find the
        // slot.
        list->updateShowItems();
        finger->settle();
    }
    std::shared_ptr<Row> row(uint32_t slot) const {
        // A missing row or an item of another class both come out as null, so tests assert the row
        // before using it.
        return std::dynamic_pointer_cast<Row>(screen()->skin()->page()->list()->getItemByIndex(int(slot)));
    }
    static std::shared_ptr<Chooser> chooser() {
        const auto& open = game::Suspend::openSuspends();
        // Looks at the most recently opened suspend and gives null when that one is not a gem
        // chooser.
        return open.empty() ? nullptr : std::dynamic_pointer_cast<Chooser>(open.back()->itemRender());
    }
    // Decodes the equipment requests among the first frames the connection received. The count is
    // how many the caller expects, and 0 is used to check that nothing went out. Message 5032 is
    // recognised by bytes 2 and 3, low byte first (0xA8, 0x13); other messages and frames under 24
    // bytes are passed over. The piece word at offset 24 needs 28 bytes, and a shorter frame
    // reports piece 0.
    static std::vector<Sent> sent(const nettest::LoopbackGameConnection& server, size_t count) {
        std::vector<Sent> out;
        auto word = [](const nettest::Bytes& f, size_t at) {
            // Little-endian. The top byte is widened to unsigned before its shift, as a value of
            // 128 or more shifted by 24 would land in the sign bit of an int.
            return uint32_t(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | uint32_t(f[at + 3]) << 24);
        };
        for (const auto& f : server.frames(count))
            if (f.size() >= 24 && (f[2] | f[3] << 8) == 5032)
                out.push_back(
                    {uint32_t(f[4] | f[5] << 8), word(f, 12), word(f, 16), f.size() >= 28 ? word(f, 24) : 0});
        return out;
    }
    // The server's gem update of the piece: its slots now hold these gems.
    static void gemsNow(std::vector<int32_t> gems) {
        // The data changes before the broadcast, because the broadcast carries no values and
        // listeners must read the gems back from the piece. The piece has to exist, as the result
        // is dereferenced unchecked.
        game::EquipInfoData::getInstance().getEquipInfoVo(std::to_string(PIECE))->nGemType = std::move(gems);
        game::InterFaceManager::getInstance().update(&game::IHeroEquipGem::updateHeroEquipGem);
    }
    void stockGems() {
        // The first number returns in the chooser's button names: this stack is pressed as
        // "gem62", the one of 200103 as "gem64".
        held(62, OTHER_FAMILY_GEM, 3);
        held(63, 200101, 4);
        held(64, 200103, 2);
    }

    std::unique_ptr<citypanel::PanelFinger> finger;
};

TEST_F(GemInlayTest, EachSlotsButtonFollowsItsGemAndTheFourthSlotsResearch) {
    struct Case {
        const char* what;
        bool research;
        std::vector<bool> enabled;
    };
    const Case cases[] = {
        {"the research at level 0 locks the fourth slot", false, {true, true, true, false}},
        {"at level 1 it opens", true, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The research is not undone between cases, so the locked case has to come first.
        if (c.research) {
            tech(game::ForgeTechStaticType::EQUIP_WEAPON_GEMOPEN, 8, 1, 1, 0);
            researched(game::ForgeTechStaticType::EQUIP_WEAPON_GEMOPEN, 1);
        }
        open();
        // The enabled lists are indexed by slot and so need SLOTS entries.
        for (uint32_t s = 0; s < Row::SLOTS; ++s) {
            showSlot(s);
            ASSERT_TRUE(row(s));
            EXPECT_EQ(row(s)->button()->enabled(), c.enabled[s]) << s;
            // The caption depends on the gem alone: the locked fourth slot still reads as
            // mounting.
            EXPECT_EQ(row(s)->button()->text(), s == 0
                                                    ? game::languageText("heroAndSkill.hero.remountGemstone")
                                                    : game::languageText("heroAndSkill.hero.mountgemstone"));
        }
        // The loop left the list at its end, so it scrolls back before the first two rows are
        // read.
        showSlot(0);
        EXPECT_EQ(row(0)->attributes().size(), 1u) << "the gem's one attribute";
        EXPECT_TRUE(row(1)->attributes().empty());
        // Clears the screen so that the next case opens a new one, built with the research in
        // place.
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(GemInlayTest, TakingAGemOutShowsItsPriceAndPaysOrLeadsToTheCoinItems) {
    // The price is written into the config entry itself, which puts the two cases one coin apart
    // at 1499 and 1500.
    const_cast<game::ItemStarAttrCfgVo&>(*store->itemStarAttr.get(GEM)).costcoin = 1500;
    struct Case {
        const char* what;
        uint32_t coins;
        std::vector<Sent> sent;
        bool coinItems;
    };
    const Case cases[] = {
        {"one coin short: the second dialog, nothing sent", 1499, {}, true},
        {"exactly enough: the take-out of slot 1", 1500, {{10, 0, 1, PIECE}}, false},
    };
    // Opened once for both cases, so the first has to leave the screen up and the gem in its slot.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::CityData::player->coins = c.coins;
        ASSERT_TRUE(finger->press(Row::buttonName(0)));
        ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
        // The price is drawn inside the confirm button, not in the dialog's text.
        auto price = std::dynamic_pointer_cast<game::MoneyText>(
            dialog()->btns()[0]->content()->getChildByName("gemRemovePrice"));
        ASSERT_TRUE(price);
        EXPECT_EQ(price->valueText()->text(), "1,500");
        EXPECT_EQ(dialog()->btns()[0]->buttonWidth(), 293);
        // A new connection per case keeps an earlier case's frames out of the count.
        nettest::LoopbackGameConnection server;
        ASSERT_TRUE(finger->press("gemRemoveConfirm"));
        EXPECT_EQ(sent(server, c.sent.size()), c.sent);
        if (c.coinItems) {
            ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
            EXPECT_EQ(dialogText(), game::languageText("forge.removeGemDes"));
            // Accepting the second dialog leads to the item panel, listed under the coin items.
            press(engine::JAlert::OK);
            frame();
            auto items = openPanel<game::UseItemMediator>();
            ASSERT_TRUE(items);
            EXPECT_EQ(items->sort(), Row::COIN_ITEMS_SORT);
            // Closes the item panel by event, leaving the inlay screen in front for the next
            // case's press.
            engine::Pools::eventDispatcher->dispatchEventWith(
                game::ViewManager::REMOVE_PANEL, false, std::static_pointer_cast<engine::Mediator>(items));
            frame();
        }
        EXPECT_TRUE(engine::JAlert::openAlerts().empty());
        EXPECT_TRUE(screen()) << "the inlay screen stays open";
    }
}

TEST_F(GemInlayTest, ClosingTheRemovalDialogSendsNothingAndTheThirdSlotSendsThree) {
    open(0, 0);
    // Moves the gem to the third slot through the server's update, so the row must have been
    // redrawn for its button to offer removal.
    gemsNow({0, 0, GEM, 0});
    showSlot(2);
    ASSERT_TRUE(finger->press(Row::buttonName(2)));
    {
        // Scoped so that this connection is gone before the confirming press gets its own.
        nettest::LoopbackGameConnection server;
        tap(dialog()->closeBtn());
        frame();
        EXPECT_TRUE(sent(server, 0).empty());
        EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    }
    ASSERT_TRUE(finger->press(Row::buttonName(2)));
    nettest::LoopbackGameConnection server;
    ASSERT_TRUE(finger->press("gemRemoveConfirm"));
    EXPECT_EQ(sent(server, 1), (std::vector<Sent>{{10, 0, 3, PIECE}}));
}

// Being worn outranks holding a gem: a piece with both gets the worn question. With neither, the
// request goes out on the first press.
TEST_F(GemInlayTest, BreakingDownAsksWhenWornOrGemmedThenSendsAndCloses) {
    struct Case {
        const char* what;
        uint32_t state;
        int32_t gem;
        const char* question;  // key; null: none
    };
    const Case cases[] = {
        {"worn and gemmed", 1, GEM, "heroAndSkill.hero.recountname"},
        {"worn", 1, 0, "heroAndSkill.hero.recountname"},
        {"gemmed", 0, GEM, "heroAndSkill.hero.hascountname"},
        {"neither", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reopened per case, as a completed breakdown closes the screen.
        open(c.state, c.gem);
        // Connected before the press, because the case without a question sends at once. The same
        // connection spans cancel and confirm, so the single request expected at the end also
        // shows that cancelling added none.
        nettest::LoopbackGameConnection server;
        ASSERT_TRUE(finger->press(Skin::BUTTON_NAMES[Skin::BREAK_DOWN]));
        if (c.question) {
            ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
            EXPECT_EQ(dialogText(), game::languageText(c.question));
            press(engine::JAlert::CANNEL);
            frame();
            EXPECT_TRUE(sent(server, 0).empty()) << "cancel sends nothing";
            EXPECT_TRUE(screen());
            ASSERT_TRUE(finger->press(Skin::BUTTON_NAMES[Skin::BREAK_DOWN]));
            press(engine::JAlert::OK);
            frame();
        }
        EXPECT_EQ(sent(server, 1), (std::vector<Sent>{{8, 0, 0, PIECE}}));
        EXPECT_FALSE(screen()) << "the screen closes";
    }
}

TEST_F(GemInlayTest, AnArtifactCannotBeBrokenDownAndShowsItsLife) {
    open(0, 0, ARTIFACT);
    EXPECT_FALSE(screen()->skin()->buttons()[Skin::BREAK_DOWN]->enabled());
    ASSERT_TRUE(screen()->skin()->tile()->lifeText());
    nettest::LoopbackGameConnection server;
    // The result is left unasserted since the button is disabled; what counts is that no dialog,
    // request or closing follows.
    finger->press(Skin::BUTTON_NAMES[Skin::BREAK_DOWN]);
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    EXPECT_TRUE(sent(server, 0).empty());
    EXPECT_TRUE(screen());
}

TEST_F(GemInlayTest, GetGemsOpensTheGemBoxes) {
    open();
    ASSERT_TRUE(finger->press(Skin::BUTTON_NAMES[Skin::GET_GEMS]));
    auto items = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(items);
    EXPECT_EQ(items->sort(), Skin::GEM_BOX_SORT);
}

TEST_F(GemInlayTest, ThePeersUpdateRedrawsTheRowsAndAGonePieceShowsEmptySlotsThatDoNothing) {
    open(0, 0);
    EXPECT_EQ(row(1)->button()->text(), game::languageText("heroAndSkill.hero.mountgemstone"));
    // The screen is not reopened, so the new caption and attribute can come only from the update.
    gemsNow({0, GEM, 0, 0});
    EXPECT_EQ(row(1)->button()->text(), game::languageText("heroAndSkill.hero.remountGemstone"));
    EXPECT_EQ(row(1)->attributes().size(), 1u);
    game::EquipInfoData::getInstance().findAndRemoveEquipInfoVo(std::to_string(PIECE));
    // gemsNow() needs the piece, which has just been removed, so the broadcast is made directly.
    game::InterFaceManager::getInstance().update(&game::IHeroEquipGem::updateHeroEquipGem);
    for (uint32_t s = 0; s < Row::SLOTS; ++s) {
        showSlot(s);
        ASSERT_TRUE(row(s));
        EXPECT_EQ(row(s)->gemType(), 0u);
        EXPECT_TRUE(row(s)->attributes().empty());
    }
    nettest::LoopbackGameConnection server;
    showSlot(1);
    // The button still takes the press, but with no piece behind it neither chooser nor dialog
    // opens.
    ASSERT_TRUE(finger->press(Row::buttonName(1)));
    EXPECT_FALSE(game::Suspend::hasOne());
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    EXPECT_TRUE(sent(server, 0).empty());
}

TEST_F(GemInlayTest, TheForgeClosesTheScreenByItsClassName) {
    // The two are tied by nothing but the string, so renaming the class without changing the
    // constant fails here.
    EXPECT_EQ(engine::Mediator::classNameOf<game::EquipGemstoneMediator>(), game::GEM_INLAY_PANEL);
}

// Starts with gems in stock and the screen open on a weapon holding GEM in its first slot, then
// works in the chooser opened from an empty slot.
class GemChooserTest : public GemInlayTest {
protected:
    void SetUp() override {
        GemInlayTest::SetUp();
        if (IsSkipped()) return;
        stockGems();
        open();
    }
    // Meant for slots 1 and 2: slot 0 holds a gem, so its button opens the removal dialog, and
    // slot 3 is locked without research.
    void choose(uint32_t slot) {
        showSlot(slot);
        ASSERT_TRUE(finger->press(Row::buttonName(slot)));
        ASSERT_TRUE(chooser());
    }
    void category(uint32_t index) { ASSERT_TRUE(finger->press("gemCategory" + std::to_string(index))); }
};

// The first slot already holds 200102. Choosing 200103 therefore ends in the family dialog, while
// 200201 is sent as action 11 with slot number 3 for index 2.
TEST_F(GemChooserTest, MountStaysDisabledUntilAGemIsTappedAndThenSendsByFamily) {
    struct Case {
        const char* what;
        uint32_t category;
        const char* gem;
        std::vector<Sent> sent;
        bool familyDialog;
    };
    const Case cases[] = {
        {"the family already set: the dialog, nothing sent", 1, "gem64", {}, true},
        {"another family: the embed with slot number 3",
         0,
         "gem62",
         {{11, OTHER_FAMILY_GEM, 3, PIECE}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(2);
        EXPECT_FALSE(chooser()->mountButton()->enabled());
        category(c.category);
        // Picking a category is not yet a choice of gem.
        EXPECT_FALSE(chooser()->mountButton()->enabled());
        ASSERT_TRUE(finger->press(c.gem));
        EXPECT_TRUE(chooser()->mountButton()->enabled());
        nettest::LoopbackGameConnection server;
        ASSERT_TRUE(finger->press(Chooser::MOUNT_NAME));
        EXPECT_EQ(sent(server, c.sent.size()), c.sent);
        // The chooser closes whether the gem was sent or refused.
        EXPECT_FALSE(game::Suspend::hasOne()) << "the chooser closes";
        EXPECT_EQ(engine::JAlert::openAlerts().size(), c.familyDialog ? 1u : 0u);
        if (c.familyDialog) {
            EXPECT_EQ(dialogText(), game::languageText("tempWord135"));
        }
        // Clears the family dialog so that the next case can reach the slot button beneath it.
        engine::JAlert::closeAll();
    }
}

TEST_F(GemChooserTest, ATabChangeKeepsTheChosenGemAndItsPreview) {
    choose(1);
    category(0);
    ASSERT_TRUE(finger->press("gem62"));
    EXPECT_EQ(chooser()->preview()->entries().size(), 1u);
    category(1);
    // The mark belongs to the page being shown, while the chosen gem is kept by the chooser. Row
    // -1 thus means no mark here, not that nothing is chosen, and Mount still sends the gem from
    // the other tab.
    EXPECT_EQ(chooser()->page()->selection().row, -1) << "no mark on the new tab";
    EXPECT_EQ(chooser()->chosenGem(), OTHER_FAMILY_GEM);
    EXPECT_EQ(chooser()->preview()->entries().size(), 1u);
    EXPECT_TRUE(chooser()->mountButton()->enabled());
    nettest::LoopbackGameConnection server;
    ASSERT_TRUE(finger->press(Chooser::MOUNT_NAME));
    EXPECT_EQ(sent(server, 1), (std::vector<Sent>{{11, OTHER_FAMILY_GEM, 2, PIECE}}));
}

TEST_F(GemChooserTest, TapsOutsideAreIgnoredAndCancelCloses) {
    choose(1);
    // The finger gives up the windows and alerts so that the driver below can put them on its own
    // stage.
    finger.reset();
    {
        testsupport::TouchDriver driver(engine::StageConstants::stageWidth,
                                        engine::StageConstants::stageHeight);
        driver.stage()->addChild(windows);
        driver.stage()->addChild(alerts);
        // A raw tap near the stage corner, since the finger presses by name and an empty spot has
        // none.
        driver.tap(2, 2);
        driver.frame();
        EXPECT_TRUE(chooser()) << "a tap outside leaves it open";
        // Both layers are detached before the driver and its stage go out of scope, ready for the
        // new finger.
        windows->removeFromParent();
        alerts->removeFromParent();
    }
    finger = std::make_unique<citypanel::PanelFinger>(windows, alerts, [this] { frame(); });
    nettest::LoopbackGameConnection server;
    ASSERT_TRUE(finger->press(Chooser::CANCEL_NAME));
    EXPECT_FALSE(game::Suspend::hasOne());
    EXPECT_TRUE(sent(server, 0).empty());
}

TEST_F(GemChooserTest, ThePreviewListsAttributesTwoToALine) {
    // Edits the config entry in place, so each preview update below reads the attributes just
    // written.
    auto star = const_cast<game::ItemStarAttrCfgVo*>(store->itemStarAttr.get(200101).get());
    struct Case {
        size_t attributes;
        std::vector<double> ys;
    };
    // Entry i sits at y = 25 * (i / 2) in whole division: entries 0 and 1 at 0, entries 2 and 3 at
    // 25.
    const Case cases[] = {{1, {0}}, {4, {0, 0, 25, 25}}};
    choose(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Pointers to the numbered fields let one loop fill them. Types past the case's count
        // become 0 while their values stay 100, so an entry is left out on account of its type.
        uint32_t* types[] = {&star->attr_type1, &star->attr_type2, &star->attr_type3, &star->attr_type4};
        uint32_t* values[] = {&star->attr_data1, &star->attr_data2, &star->attr_data3, &star->attr_data4};
        for (size_t i = 0; i < 4; ++i) {
            *types[i] = i < c.attributes ? 2125 + uint32_t(i) : 0;
            *values[i] = 100;
        }
        chooser()->preview()->update(200101);
        const auto& entries = chooser()->preview()->entries();
        // Must stop the test on a mismatch, as the loop below indexes the expected positions by
        // entry.
        ASSERT_EQ(entries.size(), c.attributes);
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i]->y(), c.ys[i]) << i;
            // Even entries belong in the left half of the view and odd ones in the right.
            EXPECT_EQ(entries[i]->x() < chooser()->preview()->viewRect().width / 2, i % 2 == 0) << i;
        }
    }
}

}  // namespace
