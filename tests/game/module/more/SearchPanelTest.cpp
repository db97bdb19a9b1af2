// The more menu's search: the field's limit and placeholder, the guard
// against the same text twice, the two requests and the rows of each kind.

#include <gtest/gtest.h>

#include "engine/display/JList.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/SearchUserReciveVo.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/information/view/InformCommentMediator.h"
#include "game/module/information/view/InformCommentSkin.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/more/MorePanelFixture.h"
#include "game/module/more/view/search/SearchListItem.h"
#include "game/module/more/view/search/SearchMediator.h"
#include "game/module/more/view/search/SearchPage.h"
#include "game/module/more/view/search/SearchSkin.h"
#include "game/net/core/Protocol.h"
#include "runtime/controls/TextInput.h"

namespace {

using game::SearchListItem;
using game::SearchPage;

class SearchPanelTest : public moretest::MorePanelFixture {
protected:
    std::shared_ptr<game::SearchMediator> panel() { return open<game::SearchMediator>(); }
    // Null when there is no such item or it is not a search row. The pointer belongs to the list,
    // so it is fetched again after a panel has been reopened.
    static SearchListItem* row(const SearchPage& page, int i) {
        return dynamic_cast<SearchListItem*>(page.list()->getItemByIndex(i).get());
    }
};

TEST_F(SearchPanelTest, TheFieldTakesTwentyCharactersAndShowsThePlaceholderWhileEmpty) {
    auto search = panel();
    ASSERT_TRUE(search);
    auto& page = *search->skin()->page();
    // The panel opens on the player search; subtype 1 is the alliance search.
    EXPECT_EQ(page.subType(), 0);
    EXPECT_EQ(page.input()->prompt(), game::TypeTexts::word("more.maxSearchChar"));
    EXPECT_FALSE(page.input()->prompt().empty());
    page.input()->setFocus();
    // The letters a to u are 21 characters. The field keeps the first 20 and drops the u, rather
    // than refusing the whole insertion.
    page.input()->insertText("abcdefghijklmnopqrstu");
    EXPECT_EQ(page.input()->text(), "abcdefghijklmnopqrst") << "a 21st character cannot be typed";
}

TEST_F(SearchPanelTest, ASearchIsSentOncePerTextAndTabAndNeverForThePlaceholder) {
    auto search = panel();
    ASSERT_TRUE(search);
    auto& page = *search->skin()->page();
    page.onSearch();  // the placeholder
    // The first call above ran on an empty field. Here the placeholder's own words are put in as
    // real text, and they too must not go out as a search.
    page.input()->setText(page.placeholder());
    page.onSearch();
    EXPECT_TRUE(server.received().empty());
    page.input()->setText("An");
    page.onSearch();
    // The second call finds the text it searched last and sends nothing, so exactly one frame is
    // expected below.
    page.onSearch();
    const auto players = server.frames(1);
    ASSERT_EQ(players.size(), 1u);
    // Bytes 2 and 3 of a frame hold the message id, low byte first. The shift binds tighter than
    // the bitwise or, so this reads as byte 2 or (byte 3 << 8).
    EXPECT_EQ(players[0][2] | players[0][3] << 8, game::Protocol::PLAYER_SEARCH);
    EXPECT_EQ(players[0][6] | players[0][7] << 8, 1) << "the range of the more menu's search";
    // The other tab: the field goes back to the placeholder, and the same text may be searched there.
    search->skin()->tabs()->setSelectedIndex(1);
    // A tab change empties both the field and the remembered text. Without the second, the guard
    // against repeats would swallow the search for "An" on the new tab.
    EXPECT_EQ(page.subType(), 1);
    EXPECT_EQ(page.input()->text(), "");
    EXPECT_EQ(page.lastSearched(), "");
    page.input()->setText("An");
    page.onSearch();
    // Back on the first tab "An" is searched a third time and does go out, although this tab has
    // sent it before: the guard remembers the last text since the tab change, not a history for
    // each tab.
    search->skin()->tabs()->setSelectedIndex(0);
    page.input()->setText("An");
    page.onSearch();
    const auto frames = server.frames(3);
    // Three frames from four searches with real text: the repeated one on the player tab is the
    // one missing.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1][2] | frames[1][3] << 8, game::Protocol::ALLIANCE_SEARCH_INFO);
    EXPECT_EQ(frames[2][2] | frames[2][3] << 8, game::Protocol::PLAYER_SEARCH);
}

TEST_F(SearchPanelTest, PlayerRowsOfferCommentsAndTheirPageAllianceRowsTheirProfileOnly) {
    auto search = panel();
    ASSERT_TRUE(search);
    auto& page = *search->skin()->page();
    // The samples go in first. The reply object handed to updateSearch is an empty one, so the
    // three rows have to come from the samples and not from the argument.
    moresamples::players();
    page.updateSearch(game::SearchUserReciveVo());
    ASSERT_EQ(page.list()->datas().size(), 3u);
    auto* first = row(page, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nameText()->text(), "Ana") << "players with initials first, named without them";
    EXPECT_EQ(first->lineText()->text(), "North first");
    EXPECT_TRUE(first->commentButton()->visible());
    EXPECT_TRUE(first->viewButton()->visible());
    // The number is looked for inside the text, so a label around it does not matter. 5000000000
    // is more than 32 bits can hold, which makes a cut value visible.
    EXPECT_NE(row(page, 2)->powerText()->text().find("5000000000"), std::string::npos) << "every digit";
    // The comment button opens the player's board, emptied first, under the search's own title.
    game::InformCommentData::getInstance().update(std::make_shared<game::UserCommentReadReceiveVo>());
    // Sends the event a tap would cause, bubbling so that a listener further up hears it. The
    // frame after it gives the board time to open.
    first->commentButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    frame();
    auto board = openPanel<game::InformCommentMediator>();
    ASSERT_TRUE(board);
    // The id in the board must be that of the tapped row, here the first one shown.
    EXPECT_EQ(board->board()->userId(), game::UInt64(70004, 0));
    EXPECT_EQ(board->panel()->titleText()->text(), game::TypeTexts::word("more.search3"));
    EXPECT_FALSE(game::TypeTexts::word("more.search3").empty());
    EXPECT_TRUE(game::InformCommentData::getInstance().list().empty()) << "the board store is cleared";
    // Closes the comment board alone, named by its mediator's class, and leaves the search open.
    // closeAll() would take away the page whose second row is tapped next.
    engine::Pools::eventDispatcher->dispatchEventWith(
        game::ViewManager::REMOVE_PANEL, false,
        game::PanelClass::named(engine::Mediator::classNameOf<game::InformCommentMediator>()));
    frame();
    row(page, 1)->viewButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    auto information = openPanel<game::InformationMediator>();
    ASSERT_TRUE(information);
    // The second row leads to player 70001, while the first led to 70004, so each button carries
    // the id of its own row.
    EXPECT_EQ(information->playerId(), 70001u);
    closeAll();

    search = panel();
    // The tab is changed before the results are given, because the page builds alliance rows while
    // its subtype is 1.
    search->skin()->tabs()->setSelectedIndex(1);
    auto& alliances = *search->skin()->page();
    moresamples::alliances();
    alliances.updateAllianceSearch();
    ASSERT_EQ(alliances.list()->datas().size(), 2u);
    auto* north = row(alliances, 0);
    EXPECT_EQ(north->nameText()->text(), "[NRD]Northmen");
    // 3000000000 is above the largest signed 32-bit number, 2147483647, so a signed 32-bit
    // conversion would show it as negative.
    EXPECT_NE(north->killText()->text().find("3000000000"), std::string::npos) << "64-bit kills in full";
    EXPECT_FALSE(north->commentButton()->visible());
    EXPECT_TRUE(north->viewButton()->visible());
    // An alliance without initials keeps its empty brackets, whereas a player in the same search
    // is named with no brackets at all.
    EXPECT_EQ(row(alliances, 1)->nameText()->text(), "[]Harbour");
    EXPECT_EQ(row(alliances, 1)->lineText()->text(), "") << "a headline of 0";
    // The same button that opens a player's page on the other tab opens the alliance's profile
    // here, with the id of the row's alliance.
    north->viewButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    auto profile = openPanel<game::AllianceSubManageMediator>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->allianceId(), 900u);

    // A row without a record stays blank, its buttons hidden.
    north->setData(std::any(uint32_t{12345}));
    EXPECT_EQ(north->nameText()->text(), "");
    EXPECT_FALSE(north->viewButton()->visible());
}

}  // namespace
