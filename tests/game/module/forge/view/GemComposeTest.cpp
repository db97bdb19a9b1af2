// The gem compose page: which taps enable compose, what a press sends or
// asks, and how the page follows the bag.

#include <gtest/gtest.h>

#include <string>

#include "../../city/panel/PanelFinger.h"
#include "ForgeViewFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTabButtonGroup.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/forge/view/EquipGemstoneUint.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossAlert.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossDetailPage.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossListItem.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossPage.h"
#include "game/module/item/interfaces/IForgeGem.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

using Page = game::GemstoneCompossPage;

// Every test starts from the same stocked bag, a page placed on the stage and a finger that
// presses controls by name. A test picks a category, taps a gem, and opens a loopback connection
// just before the press it wants to read, so the frames it decodes belong to that press. No reply
// comes back, so the bag changes only where a test changes it.
class GemComposeTest : public forgetest::ForgeViewFixture {
protected:
    void SetUp() override {
        ForgeViewFixture::SetUp();
        // A skip in the base leaves only the base's own SetUp, so it has to be checked again here;
        // page and finger then stay null.
        if (IsSkipped()) return;
        // The bag is filled first, so the page is created over gems that are already there.
        stock();
        page = engine::ViewBaseSkin::create<Page>(600, 600);
        windows->addChild(page);
        finger = std::make_unique<citypanel::PanelFinger>(windows, alerts, [this] { frame(); });
        finger->settle();
    }
    void TearDown() override {
        // The finger goes first, since it works on the stage and calls back into this fixture for
        // frames. The page is null when SetUp was skipped, hence the check below.
        finger.reset();
        if (page) page->dispose();
        page.reset();
        ForgeViewFixture::TearDown();
    }
    // The account's gems: army 3; attack 4, 8 and 11 of levels 1 to 3, and 10 of the top level.
    static void stock(uint32_t firstCount = 4) {
        // Arguments are stack id, gem type and amount. The type's last two digits are the level
        // and the digits before them the category: 200102 is an attack gem of level 2.
        held(62, 200201, 3);
        held(63, 200101, firstCount);
        held(64, 200102, 8);
        held(65, 200103, 11);
        held(66, 200106, 10);
    }
    // A failed assertion here leaves only this helper; the calling test goes on and fails at its
    // later checks.
    void category(uint32_t index) { ASSERT_TRUE(finger->press("gemCategory" + std::to_string(index))); }
    bool composeEnabled() const { return page->buttons()[Page::COMPOSE]->enabled(); }
    // The marks shown over the list's rows.
    size_t marks() const {
        size_t shown = 0;
        // One row can hold several gems, so the marks are counted inside each row. Rows of another
        // class are passed over, and a null mark counts as none.
        for (const auto& row : page->list()->list()->items())
            if (auto gems = std::dynamic_pointer_cast<game::GemstoneCompossListItem>(row))
                for (const auto& mark : gems->marks()) shown += mark && mark->visible();
        return shown;
    }
    // The gem compose requests written: [item type made, count].
    static std::vector<std::pair<uint32_t, uint32_t>> composes(const nettest::LoopbackGameConnection& server,
                                                               size_t count) {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        // Frames are little-endian: protocol at bytes 2 and 3, action at 4 and 5, type from 12,
        // count from 16. Three bytes are enough for the type, as 200102 is A6 0D 03. The size
        // check comes first, so a short frame is never read past its end.
        for (const auto& f : server.frames(count))
            if (f.size() >= 20 && (f[2] | f[3] << 8) == 5032 && (f[4] | f[5] << 8) == 9)
                out.emplace_back(f[12] | f[13] << 8 | f[14] << 16, f[16] | f[17] << 8);
        return out;
    }

    std::shared_ptr<Page> page;
    std::unique_ptr<citypanel::PanelFinger> finger;
};

TEST_F(GemComposeTest, TapsPressesAndWhatTheySend) {
    struct Case {
        const char* what;
        uint32_t category;
        std::string gem;
        bool enabled;
        const char* dialogButton;  // null: no dialog
        std::vector<std::pair<uint32_t, uint32_t>> sent;
    };
    // The type sent is the one a level above the gem tapped, and "all" makes the amount held
    // divided by four, rounded down: 8 gives 2, and 11 also gives 2 with 3 left over. The cases
    // share one page and run in order, so each tap also has to replace the choice of the case
    // before.
    const Case cases[] = {
        {"3 held: compose stays disabled", 0, "gem62", false, nullptr, {}},
        {"4 held: one compose, no dialog", 1, "gem63", true, nullptr, {{200102, 1}}},
        {"8 held: the dialog, all makes 2", 1, "gem64", true, "gemComposeAll", {{200103, 2}}},
        {"8 held: the dialog, one makes 1", 1, "gem64", true, "gemComposeOne", {{200103, 1}}},
        {"11 held: all makes 2", 1, "gem65", true, "gemComposeAll", {{200104, 2}}},
        {"the top level: disabled, the mark still moves", 1, "gem66", false, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        category(c.category);
        EXPECT_EQ(page->list()->subType(), c.category);
        ASSERT_TRUE(finger->press(c.gem));
        EXPECT_EQ(composeEnabled(), c.enabled);
        // Exactly one, even after earlier cases: the mark moves to the new gem instead of adding
        // up.
        EXPECT_EQ(marks(), 1u);
        nettest::LoopbackGameConnection server;
        if (c.enabled) {
            ASSERT_TRUE(finger->press(Page::BUTTON_NAMES[Page::COMPOSE]));
            if (c.dialogButton) {
                ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u) << "the choice";
                ASSERT_TRUE(finger->press(c.dialogButton));
            }
            // Covers both paths: no dialog was opened for a single compose, and a dialog that was
            // opened closed on its button.
            EXPECT_TRUE(engine::JAlert::openAlerts().empty());
            EXPECT_FALSE(composeEnabled()) << "sending disables compose";
        }
        EXPECT_EQ(composes(server, c.sent.size()), c.sent);
    }
}

TEST_F(GemComposeTest, CountsFourToSevenComposeOnceWithoutAsking) {
    // All four counts divide by four to 1, so there is nothing to choose; 8 is the first amount
    // that makes 2.
    for (uint32_t count : {4u, 5u, 6u, 7u}) {
        SCOPED_TRACE(count);
        // Emptied first, so that each round holds only its own count of gem 63.
        game::ItemInfoData::getInstance().dataDispose();
        stock(count);
        page->list()->updateRank();
        category(1);
        ASSERT_TRUE(finger->press("gem63"));
        nettest::LoopbackGameConnection server;
        ASSERT_TRUE(finger->press(Page::BUTTON_NAMES[Page::COMPOSE]));
        EXPECT_TRUE(engine::JAlert::openAlerts().empty());
        EXPECT_EQ(composes(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{200102, 1}}));
    }
}

TEST_F(GemComposeTest, TheBagChangingRedrawsWithoutAMarkAndAGoneGemSendsNothing) {
    category(1);
    ASSERT_TRUE(finger->press("gem63"));
    ASSERT_TRUE(composeEnabled());
    // Gems bought meanwhile: rows rebuilt without the mark, compose still on the gem tapped.
    held(67, 200104, 2);
    game::InterFaceManager::getInstance().update(&game::IForgeGem::update);
    EXPECT_EQ(marks(), 0u);
    EXPECT_TRUE(composeEnabled());
    EXPECT_EQ(page->chosenId(), "63");
    // The gem gone from the bag: the press sends nothing and disables compose.
    game::ItemInfoData::getInstance().dataDispose();
    // Another gem stays in the same category, so the list still has a row while the chosen gem 63
    // is missing.
    held(64, 200102, 8);
    game::InterFaceManager::getInstance().update(&game::IForgeGem::update);
    nettest::LoopbackGameConnection server;
    // Called directly rather than through the finger, so that the handler's own handling of a
    // missing gem is tested whatever the button shows.
    page->onCompossBtn();
    EXPECT_TRUE(composes(server, 0).empty());
    EXPECT_FALSE(composeEnabled());
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
}

TEST_F(GemComposeTest, ACategoryWithoutGemsShowsNoRowsAndSaysSo) {
    // Indexed by category. The four attack stacks share one row, the army stack has its own, and
    // the last two categories hold nothing.
    const size_t rows[] = {1, 1, 0, 0};
    for (uint32_t c = 0; c < 4; ++c) {
        category(c);
        EXPECT_EQ(page->list()->list()->datas().size(), rows[c]) << c;
        const auto& hint = page->list()->emptyText();
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->visible(), rows[c] == 0) << c;
        EXPECT_EQ(hint->text(), game::TypeTexts::word("forge.emptyGems"));
    }
}

}  // namespace

namespace {

class GemComposeButtonsTest : public GemComposeTest {};

TEST_F(GemComposeButtonsTest, HelpShowsTheGemPageAndBuyOpensTheGemBoxes) {
    ASSERT_TRUE(finger->press(Page::BUTTON_NAMES[Page::HELP]));
    EXPECT_EQ(engine::JAlert::openAlerts().size(), 1u);
    // The help dialog would otherwise still be open when the finger goes for the buy button.
    engine::JAlert::closeAll();
    ASSERT_TRUE(finger->press(Page::BUTTON_NAMES[Page::BUY]));
    auto buy = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->sort(), Page::GEM_BOX_SORT);
}

}  // namespace
