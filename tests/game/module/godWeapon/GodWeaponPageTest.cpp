// The divine weapons' page: one row per ranking in the configured order,
// the award time of each row's position on a fixed time zone, the holder
// or the player's own place, and the rankings button right under the last
// row after every refill.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/city/panel/PanelFinger.h"
#include "game/module/godWeapon/view/GodWeaponAlertRender.h"
#include "game/module/godWeapon/view/GodWeaponItem.h"
#include "game/module/more/view/RankMediator.h"
#include "runtime/app/LocalTime.h"
#include "support/TestPaths.h"

namespace {

using game::GodWeaponData;
using game::GodWeaponItem;
using game::TopEffectVo;
using game::TypeTexts;

// Each test stores ranking lines with line(), builds the page with page() and sends the
// notification with replied(); after that the rows are read through row().
class GodWeaponPageTest : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base's SetUp returns from that function only, so it has to be asked for
        // here before the store is used.
        if (IsSkipped()) return;
        // In minutes, so eight hours. The expected dates are written out as local time and would
        // otherwise depend on the machine's zone.
        rt::LocalTime::setZoneOffset(8 * 60);
        GodWeaponData::getInstance().dataDispose();
        // The three parameters are lists joined by underscores: the rankings in the order they are
        // shown, the name for each place in that order, and the award times as seconds after the
        // opening, here one, two and three days.
        param(GodWeaponData::RANK_ORDER_PARAM, "3_1_2");
        param(GodWeaponItem::RANK_NAMES_PARAM, "rankName3_rankName1_rankName2");
        param(GodWeaponItem::AWARD_OFFSETS_PARAM, "86400_172800_259200");
        for (uint32_t id : {810001u, 810002u, 810003u}) {
            game::ItemCfgVo row;
            row.id = id;
            // The name and the description are keys. What a row shows is the text that
            // TypeTexts::dbName() finds for them.
            row.name = "itemName" + std::to_string(id);
            row.des = "itemDes" + std::to_string(id);
            row.catalog = "item";
            row.icon = id;
            store->item.add(id, row);
        }
        // Set after dataDispose(), and the base of the award times: with the first offset the
        // first row reads 2 January, 08:00.
        GodWeaponData::getInstance().nOpenTime = uint32_t(citypanel::kNow);  // 1 January, 08:00 at UTC+8
    }
    void TearDown() override {
        // The page exists only in tests that called page(). One test has disposed it already, so a
        // second dispose() must do no harm.
        if (_page) _page->dispose();
        _page.reset();
        GodWeaponData::getInstance().dataDispose();
        // The zone is shared by the whole process and would carry over into later tests.
        rt::LocalTime::resetForTests();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    // The sample's names, with the weapons' descriptions as long as the game's.
    std::string namesXml() const override {
        std::ifstream file(testsupport::sourceDir() + "/tools/sample-content/locale/zh-CN/databasename.xml");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Storing under an id already in use takes the place of the earlier text; a test uses this to
    // shorten the ranking order.
    void param(int64_t id, const std::string& text) {
        game::SystemCommCfgVo row;
        row.id = uint32_t(id);
        row.param = text;
        store->systemComm.add(id, row);
    }
    // Stores one weapon's line. The weapon's item type is what tells lines apart, so two weapons
    // can share a ranking. With the defaults the line has no holder and shows the own place 5.
    static void line(int32_t topType, int32_t itemType, int32_t rank = 5, std::string holder = "",
                     std::string initials = "") {
        auto vo = std::make_shared<TopEffectVo>();
        vo->nTopType = topType;
        vo->nItemType = itemType;
        vo->nRank = rank;
        vo->szUserName = std::move(holder);
        vo->szInitials = std::move(initials);
        GodWeaponData::getInstance().update(vo);
    }
    // Built on first use and kept, so repeated calls give the same page. It is put on the windows
    // layer before showRender().
    game::GodWeaponAlertRender& page() {
        if (!_page) {
            // The size of the activity window's tab on a phone.
            _page = std::make_shared<game::GodWeaponAlertRender>(440, 900);
            windows->addChild(_page);
            _page->showRender();
        }
        return *_page;
    }
    // The 5233 reader's call after it has stored a reply.
    static void replied() {
        game::InterFaceManager::getInstance().update(&game::IGodWeapon::updateGodWeapon);
    }
    // The list keeps its values as std::any, and the cast throws unless they are exactly int32_t.
    std::vector<int32_t> shownTypes() {
        std::vector<int32_t> out;
        for (const std::any& value : page().list()->datas()) out.push_back(std::any_cast<int32_t>(value));
        return out;
    }
    // Null when there is no GodWeaponItem at the index, which is why the tests assert the row
    // before reading its texts.
    std::shared_ptr<GodWeaponItem> row(int index) {
        return std::dynamic_pointer_cast<GodWeaponItem>(page().list()->getItemByIndex(index));
    }
    static std::string date(int month, int day, int hour) {
        return std::to_string(month) + TypeTexts::word("time.month") + std::to_string(day) +
               TypeTexts::word("time.daytime") + std::to_string(hour) + TypeTexts::word("time.hr");
    }

    std::shared_ptr<game::GodWeaponAlertRender> _page;
};

TEST_F(GodWeaponPageTest, RowsFollowTheConfiguredOrderOnePerRankingWithTheAwardTimeOfTheirPosition) {
    line(1, 810001);
    line(2, 810002);
    line(3, 810003);
    line(1, 810099);  // a second weapon of ranking 1: the first stored is listed
    page();
    replied();
    // The order comes from the parameter 3_1_2, not from the order of storing, and 810099 adds no
    // fourth row.
    EXPECT_EQ(shownTypes(), (std::vector<int32_t>{810003, 810001, 810002}));
    ASSERT_TRUE(row(0));
    EXPECT_EQ(row(0)->titleText()->text(), TypeTexts::dbName("rankName3"));
    // One day after 1 January 08:00 for the first row, two days for the second: the offset goes by
    // the row's position, not by the ranking's number.
    EXPECT_EQ(row(0)->timeText()->text(), "(" + TypeTexts::word("tempWord387") + date(1, 2, 8) + ")");
    EXPECT_EQ(row(1)->titleText()->text(), TypeTexts::dbName("rankName1"));
    EXPECT_EQ(row(1)->timeText()->text(), "(" + TypeTexts::word("tempWord387") + date(1, 3, 8) + ")");
    EXPECT_EQ(row(0)->nameText()->text(), TypeTexts::dbName("itemName810003"));
    EXPECT_EQ(row(0)->desText()->text(), TypeTexts::dbName("itemDes810003"));
    EXPECT_EQ(row(0)->markText()->text(), "(" + TypeTexts::word("tempWord388") + ")");
    EXPECT_EQ(row(0)->markText()->color(), 0xFF0000u);
    EXPECT_GE(row(0)->timeText()->x(), row(0)->titleText()->x() + row(0)->titleText()->textWidth())
        << "the time follows the name on the strip";

    // Ranking 3 without a line: ranking 1 takes the first position and its offset.
    GodWeaponData::getInstance().remove(810003);
    replied();
    EXPECT_EQ(shownTypes(), (std::vector<int32_t>{810001, 810002}));
    EXPECT_EQ(row(0)->timeText()->text(), "(" + TypeTexts::word("tempWord387") + date(1, 2, 8) + ")");
    // The title does not go by the row. Ranking 2 is now in the second row, yet it keeps the third
    // name, the one at its place in 3_1_2, while the award time moved up with the row.
    EXPECT_EQ(row(1)->titleText()->text(), TypeTexts::dbName("rankName2"));
}

TEST_F(GodWeaponPageTest, TheRankLineShowsTheHolderOrTheOwnPlaceByTheFirstRuleThatHolds) {
    const std::string own = TypeTexts::word("more.ownrank");
    const std::string held = TypeTexts::word("map.word57");
    struct Case {
        const char* what;
        int32_t rank;
        uint32_t state;
        const char* holder;
        const char* initials;
        std::string shown;
    };
    // The rules are tried in order: a rank of NO_PLACE shows nothing, state 1 shows the own place
    // even if there is a holder, then comes the holder, and last the own place. NOT_RANKED
    // replaces the number with a text.
    const std::vector<Case> cases = {
        {"999999 shows nothing, even in state 1", TopEffectVo::NO_PLACE, 1, "", "", ""},
        {"999999 shows nothing with a holder", TopEffectVo::NO_PLACE, 0, "Ana", "NRD", ""},
        {"state 1: the own place", 12, 1, "Ana", "NRD", own + "12"},
        {"state 1 without a place", TopEffectVo::NOT_RANKED, 1, "", "", own + TypeTexts::word("more.noRank")},
        {"a holder with initials", 12, 0, "Ana", "NRD", held + "[NRD]Ana"},
        {"a holder without initials", 12, 2, "Ana", "", held + "Ana"},
        {"no holder: the own place", 4, 0, "", "", own + "4"},
        {"no holder and no place", TopEffectVo::NOT_RANKED, 0, "", "", own + TypeTexts::word("more.noRank")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TopEffectVo vo;
        vo.nRank = c.rank;
        vo.szUserName = c.holder;
        vo.szInitials = c.initials;
        EXPECT_EQ(GodWeaponItem::rankLine(vo, c.state), c.shown);
    }
    // A row shows the line of its weapon under the store's state.
    line(1, 810001, 7, "Ana", "NRD");
    // With state 1 the holder Ana is passed over and the own place 7 is shown, which proves that
    // the row takes the state from the store.
    GodWeaponData::getInstance().nState = 1;
    page();
    replied();
    ASSERT_TRUE(row(0));
    EXPECT_EQ(row(0)->rankText()->text(), own + "7");
    EXPECT_GT(row(0)->rankText()->y(), row(0)->desText()->y() + row(0)->desText()->textHeight())
        << "the rank line stands under the description";
    EXPECT_LE(row(0)->rankText()->y() + row(0)->rankText()->height(), GodWeaponItem::HEIGHT)
        << "under a description of two lines it still stays in the row";
}

TEST_F(GodWeaponPageTest, TheRankingsButtonStaysRightUnderTheLastRowAndOpensTheRankings) {
    page();
    // Computed anew on each call from the list as it is then. A gap is counted after the last row
    // too, so three rows give three heights, three gaps and BUTTON_GAP.
    auto below = [&] {
        const auto& list = *page().list();
        return double(list.rowCount()) * (double(list.rowHeight()) + list.gap()) +
               game::GodWeaponAlertRender::BUTTON_GAP;
    };
    // Three rows, then one, then two: the button has to move up when the list shrinks and down
    // again when it grows.
    for (const std::vector<int32_t>& types :
         {std::vector<int32_t>{1, 2, 3}, std::vector<int32_t>{2}, std::vector<int32_t>{3, 1}}) {
        GodWeaponData::getInstance().dataDispose();
        // Set again because the data has just been disposed, in the same order as in SetUp.
        GodWeaponData::getInstance().nOpenTime = uint32_t(citypanel::kNow);
        // Ranking 1 gets weapon 810001 and so on, the ids for which SetUp stored item rows.
        for (int32_t type : types) line(type, 810000 + type);
        replied();
        EXPECT_EQ(page().list()->rowCount(), int(types.size()));
        // Climbs from the button through its parents until it meets the list. Ending at null would
        // mean that the button stands outside it and would stay put while the rows scroll.
        const rt::DisplayObject* holder = page().rankButton()->parent();
        while (holder && holder != page().list().get()) holder = holder->parent();
        EXPECT_TRUE(holder) << "it scrolls with the rows";
        EXPECT_DOUBLE_EQ(page().rankButton()->y(), below());
    }
    EXPECT_EQ(page().rankButton()->width(), game::GodWeaponAlertRender::BUTTON_W);

    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    EXPECT_TRUE(finger.press(game::GodWeaponAlertRender::RANK_BUTTON));
    auto rankings = openPanel<game::RankMediator>();
    ASSERT_TRUE(rankings);
}

// The sample's descriptions take two lines at the phone's width: the rank line stays inside the card.
TEST_F(GodWeaponPageTest, EveryRankLineStandsUnderItsDescriptionInsideItsCard) {
    // The configured order puts these lines into rows 0, 1 and 2. Together they cover a holder
    // without initials, one with initials, and a line without a holder.
    line(3, 810001, 5, "Bert");
    line(1, 810002, 5, "Ana", "NRD");
    line(2, 810003, 888888);
    page();
    replied();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(row(i)) << i;
        const auto& des = *row(i)->desText();
        const auto& rank = *row(i)->rankText();
        EXPECT_GE(rank.y(), des.y() + des.textHeight()) << i << ": over the description";
        // The larger of the two heights counts, as the text may be taller than its field. The
        // bottom 4 units of the card are kept free for the frame.
        EXPECT_LE(rank.y() + std::max(rank.height(), rank.textHeight()), GodWeaponItem::HEIGHT - 4)
            << i << ": past the card's frame";
    }
}

TEST_F(GodWeaponPageTest, AWeaponWithoutItsItemRowKeepsItsTitleAndRankLine) {
    line(2, 899999, 3);
    // With the order cut down to 2, ranking 2 is at place 0 and takes the first name in the list,
    // rankName3. This is the other side of the rule that names go by place in the order.
    param(GodWeaponData::RANK_ORDER_PARAM, "2");
    page();
    replied();
    ASSERT_TRUE(row(0));
    EXPECT_EQ(row(0)->nameText()->text(), "");
    EXPECT_EQ(row(0)->desText()->text(), "");
    EXPECT_EQ(row(0)->rankText()->text(), TypeTexts::word("more.ownrank") + "3");
    EXPECT_EQ(row(0)->titleText()->text(), TypeTexts::dbName("rankName3")) << "the name of position 0";

    // Disposed, the page hears no more replies.
    _page->dispose();
    // Changes the data and notifies once more after the disposal. There is nothing left to
    // compare; the calls just have to come through without touching the disposed page.
    line(1, 810001);
    replied();
}

}  // namespace
