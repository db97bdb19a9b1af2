// The generals' views over the sample UI pack and texts, driven as a finger
// would: the tile's badges and fragment counts, the bonus values, the general
// card and its requests, the captured-general card with its bounty and
// rescue, the generals screen, the station pop-up with its picker and the
// rise pop-ups.

#include <gtest/gtest.h>

#include "game/module/support/OpenedWhole.h"
#include "game/module/support/PlayerTap.h"

#include <fstream>
#include <sstream>

#include "../map/country/view/MarchSetUpFixture.h"
#include "GeneralSamples.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JList.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CountryData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/StationData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/ItemAddEffectVo.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/AddListItem.h"
#include "game/module/general/view/AddStarListItem.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoListItem.h"
#include "game/module/general/view/ChooseStationDetailInfoAlertRender.h"
#include "game/module/general/view/GeneralFragmentPropAlertPage.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/general/view/GeneralItemPropUint.h"
#include "game/module/general/view/GeneralLevUpAlertRender.h"
#include "game/module/general/view/GeneralListItem.h"
#include "game/module/general/view/GeneralMediator.h"
#include "game/module/general/view/GeneralPage.h"
#include "game/module/general/view/GeneralPropAlertRender.h"
#include "game/module/general/view/GeneralSkin.h"
#include "game/module/general/view/GeneralStar.h"
#include "game/module/general/view/GeneralStarGroup.h"
#include "game/module/general/view/GeneralStationAlertRender.h"
#include "game/module/general/view/GeneralpPropStarListItem.h"
#include "game/module/general/view/RecruitAlertPage.h"
#include "game/module/hero/view/heroArrest/GeneralArrestView.h"
#include "game/module/hero/view/heroArrest/GeneralPropArrestAlertRender.h"
#include "game/module/hero/view/heroReward/HeroRewardSuspend.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/item/view/UseItemSkin.h"
#include "game/net/core/LanguageText.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "runtime/display/Image.h"
#include "support/TestPaths.h"

namespace {

using engine::JAlert;
using engine::RenderParams;
using game::GeneralItem;

// Each test sets up singletons (the roster, the bag, the station), opens a view, taps it, then
// checks both what the view shows and the bytes the client wrote to the test server. The roster
// and the bag have to be filled before a view opens or a record is handed over. Frames written
// while opening are taken off with sentFrames first, so that the next call holds just what the tap
// sent.
class GeneralViewsTest : public marchsetup::MarchSetUpFixture {
protected:
    // The hold-on dialog once its opening's pause is over and the player has closed the guide of its
    // first opening, when it showed.
    void openedAsAPlayerSeesIt() {
        frame(game::GeneralStationAlertRender::OPEN_DELAY);
        auto guide = dialog();
        // The guide shows on a first opening only, so a dialog may be missing here. Comparing the
        // text keeps this helper from pressing OK on some other dialog a test may have open.
        if (guide && guide->content() && guide->content()->text() == word("changeNameGuide2"))
            press(engine::JAlert::OK);
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    void SetUp() override {
        MarchSetUpFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself before it touches what the base did not build.
        if (IsSkipped()) return;
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        // Hints pile up in a static list, so those of an earlier test would show up in hints()
        // here.
        game::HintView::resetForTests();
        // Five kinds with ranks 1 to 5, for example type 105 with rank 3. The store then has a row
        // for each type the tests look up, so the pointer from getGeneralInfoByType can be
        // dereferenced for them.
        for (uint32_t type = 103; type <= 107; ++type) generaltest::addGeneral(*store, type, type - 102);
        // The roster counts as already answered, so the generals screen does not ask for it when a
        // test opens it. The test of that request sets the flag back to false itself.
        game::GeneralsListData::getInstance().setInitQuery(true);
        // The card for captured generals is reached through a static hook on GeneralListItem which
        // TearDown clears, so it has to be registered again for each test.
        game::GeneralPropArrestAlertRender::registerCard();
    }
    void TearDown() override {
        // These hooks are static and outlive the test. The rescue test stores a lambda in
        // openSendTroops that refers to one of its local variables, so it must not stay set once
        // the test has returned.
        game::GeneralListItem::openCapturedCard = nullptr;
        game::GeneralPropArrestAlertRender::openSendTroops = nullptr;
        game::StationData::clearStation();
        engine::ButtonCoolDownManager::resetForTests();
        game::HintView::resetForTests();
        // The base goes last, mirroring SetUp, so the views' statics are cleared while what the
        // base built is still there.
        MarchSetUpFixture::TearDown();
    }
    // Tests compare against the text looked up by key, so a change of wording in the sample texts
    // does not break them.
    static std::string word(const char* key) { return game::TypeTexts::word(key); }
    // The frames the client wrote since the last call, as (protocol, body).
    std::vector<std::pair<uint32_t, nettest::Bytes>> sentFrames(size_t count) {
        // The number asked of the server is a running total: with 5 frames seen and a count of 1
        // it asks for 6 and reads from index 5. Every frame past the mark is returned, even when
        // there are more than count, which is why callers check the size. A count of 0 takes
        // whatever has arrived so far.
        std::vector<std::pair<uint32_t, nettest::Bytes>> out;
        const auto frames = server->frames(_seen + count);
        for (size_t i = _seen; i < frames.size(); ++i) {
            const auto& f = frames[i];
            // Four bytes stand before the body and eight after it, so anything shorter than 12
            // cannot be cut up. A frame of exactly 12 gives an empty body. A skipped frame still
            // counts as seen.
            if (f.size() < 12) continue;
            // The protocol is little-endian in bytes 2 and 3; the shift binds tighter than the or.
            // Protocol 5138 is 0x1412, so it arrives as 0x12, 0x14. Offsets in the tests count
            // from the body's start, which is byte 4 of the frame.
            out.emplace_back(f[2] | f[3] << 8, nettest::Bytes(f.begin() + 4, f.end() - 8));
        }
        _seen = frames.size();
        return out;
    }
    // Reads eight bytes, lowest first.
    static uint64_t u64At(const nettest::Bytes& body, size_t at) {
        uint64_t v = 0;
        // The byte is widened before the shift, since shifting a 32-bit value by 32 or more is
        // undefined. Using at() makes a body that is too short throw and fail the test instead of
        // reading past its end.
        for (size_t i = 0; i < 8; ++i) v |= uint64_t(body.at(at + i)) << (8 * i);
        return v;
    }
    static uint32_t u32At(const nettest::Bytes& body, size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v |= uint32_t(body.at(at + i)) << (8 * i);
        return v;
    }
    static uint32_t u16At(const nettest::Bytes& body, size_t at) {
        return body.at(at) | body.at(at + 1) << 8;
    }

    // Gives null both when no alert has the id and when the alert's content is of another type, so
    // tests use it to check that a pop-up has opened and also that it has closed.
    template <typename Render>
    static std::shared_ptr<Render> open(const char* id) {
        auto alert = JAlert::getAlertById(id);
        return alert ? std::dynamic_pointer_cast<Render>(alert->itemRender()) : nullptr;
    }
    // A lookup by id gives one alert at most, so counting through the open list is what can reveal
    // a second pop-up with the same id.
    static size_t openCount(const std::string& id) {
        size_t n = 0;
        for (const auto& alert : JAlert::openAlerts())
            if (alert->itemRender()->renderId() == id) ++n;
        return n;
    }
    // Opens the card directly, without the generals screen or a tile. It is still empty then: the
    // caller hands it a record through updateGeneralsInfo, as the reply to its query would.
    static std::shared_ptr<game::GeneralPropAlertRender> showCard(uint32_t type, uint32_t state = 1) {
        JAlert::showRender<game::GeneralPropAlertRender>(RenderParams{{"renderWidth", 600.0},
                                                                      {"renderHeight", 540.0},
                                                                      {"type", 0u},
                                                                      {"generalId", type},
                                                                      {"state", state}});
        return open<game::GeneralPropAlertRender>(game::GeneralPropAlertRender::RENDER_ID);
    }
    // General 103 owned at level 17 with 100 experience, four experience items 521001 (50 each, second
    // data value `data2`) in the bag, its card shown with its record and its add-experience button tapped.
    std::shared_ptr<game::GeneralPropAlertRender> cardWithExperienceItemsInTheBag(uint32_t data2) {
        // The numbers fit the sample rows: level 17 is a one-star level and needs 100 x 17 = 1700
        // experience, the figure given to the record below.
        auto owned = generaltest::own(103, 603, 17, 1);
        game::ItemVo item;
        item.id = game::UInt64(8801, 0);
        item.itemType = 521001;
        item.nData1 = 50;
        item.nData2 = data2;
        item.amount = 4;
        game::ItemInfoData::getInstance().addItemVo(item);
        auto card = showCard(103);
        // Opening the card sends its own query. Taking that frame here lets later calls begin with
        // what the experience panel sends.
        sentFrames(1);
        card->updateGeneralsInfo(generaltest::record(*owned, 100, 1700));
        tap(std::static_pointer_cast<rt::PackButton>(card->addButton()));
        frame();
        return card;
    }
    static std::vector<std::string> hints() {
        std::vector<std::string> out;
        for (const auto& r : game::HintView::saveArray()) out.push_back(r.words);
        return out;
    }
    // Gives null when the panel did not come up, so callers assert on it before use. The frame
    // between adding and looking up lets the panel open.
    std::shared_ptr<game::GeneralSkin> openScreen() {
        panel<game::GeneralMediator>();
        frame();
        auto mediator = openPanel<game::GeneralMediator>();
        return mediator ? mediator->skin() : nullptr;
    }
    // Opens a panel through the ADD_PANEL event on the shared dispatcher, so the view manager does
    // the work as it does in the game. The mediator is passed as a pointer to its base class.
    template <typename T, typename... Args>
    static void panel(Args&&... args) {
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::ADD_PANEL, false,
            std::static_pointer_cast<engine::Mediator>(
                engine::Mediator::create<T>(std::forward<Args>(args)...)));
    }
    // Tiles sit four to a row and are found by their child name, so the sixth tile is row 1, index
    // 1. Gives null when the row or the tile is not there.
    static std::shared_ptr<GeneralItem> tile(game::GeneralPage& page, int row, int index) {
        auto item = std::dynamic_pointer_cast<game::GeneralListItem>(page.list()->getItemByIndex(row));
        if (!item) return nullptr;
        return std::dynamic_pointer_cast<GeneralItem>(
            item->title()->getChildByName("gItem_" + std::to_string(index)));
    }

    // How many of the server's frames sentFrames has already gone through. It covers the whole
    // test, so a frame that nobody took turns up in the next call.
    size_t _seen = 0;
};

TEST_F(GeneralViewsTest, TheTileShowsTheBadgeOfEachState) {
    // A null picture or key means the state has no such part. The badge must hold exactly the
    // parts named: state 3 has a picture and a text, so two children; state 5 has a picture alone,
    // so one; states 0 and 1 have none.
    struct Case {
        int32_t state;
        const char* picture;
        const char* textKey;
    };
    const Case cases[] = {
        {-1, "img_generalsStationUint", "general.generalStateStation3"},
        {0, nullptr, nullptr},
        {1, nullptr, nullptr},
        {2, "img_generalsStationUint", "general.generalStateStation2"},
        {3, "img_generalsStationUint", "general.generalStateStation"},
        {4, "img_generalsCatchUint", nullptr},
        {5, "img_generalsKill", nullptr},
        {6, "img_generalsCatchUint", nullptr},
    };
    auto item = engine::JUnit::create<GeneralItem>();
    // A tile without data shows its own starting values, and clear() has to bring the stars back
    // to the same 4 of 7.
    EXPECT_EQ(item->levelText(), "99") << "before any data";
    EXPECT_EQ(item->star(), 4u);
    EXPECT_EQ(item->maxStar(), 7u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Starting from a state with a badge proves that states 0 and 1 take it away, where a
        // fresh tile would pass without doing anything. For state 5 itself it checks that setting
        // a state twice does not leave two pictures.
        item->setState(5);  // the previous badge goes first
        item->setState(c.state);
        ASSERT_EQ(item->badge()->numChildren(), (c.picture ? 1 : 0) + (c.textKey ? 1 : 0));
        if (c.picture) {
            EXPECT_EQ(item->badgeImage()->name(), c.picture);
        }
        if (c.textKey) {
            EXPECT_EQ(item->badgeText()->text(), word(c.textKey));
            EXPECT_EQ(item->badgeText()->color(), GeneralItem::BADGE_TEXT_COLOUR);
        }
    }
    item->clear();
    EXPECT_EQ(item->badge()->numChildren(), 0) << "a cleared tile has no badge";
    EXPECT_EQ(item->star(), 4u);
    EXPECT_EQ(item->maxStar(), 7u);
}

TEST_F(GeneralViewsTest, AStarCountAboveTheMaximumIsIgnoredAndANewMaximumIsDark) {
    game::GeneralStarGroup stars;
    stars.setMaxStar(5);
    // A count over the maximum is dropped, not cut down to it: after 3, asking for 6 of 5 leaves 3
    // stars lit, not 5.
    stars.setStar(3);
    stars.setStar(6);
    EXPECT_EQ(stars.star(), 3u);
    size_t lit = 0;
    for (const auto& star : stars.stars()) lit += star->lit();
    EXPECT_EQ(lit, 3u);
    // A new maximum starts with every star dark, even though 3 would fit in 4. A caller therefore
    // has to set the maximum first and the star count after it.
    stars.setMaxStar(4);
    for (const auto& star : stars.stars()) EXPECT_FALSE(star->lit());
}

TEST_F(GeneralViewsTest, AFragmentTileCountsHeldAgainstNeededAndOffersCompositionOnlyWhenNotOwned) {
    struct Case {
        uint32_t held;
        bool owned;
        bool composable;
    };
    // Composing needs 10 fragments: 3 are too few, 10 are just enough and 12 are more than enough.
    // With the same 12, owning the general takes the offer away.
    const Case cases[] = {{3, false, false}, {10, false, true}, {12, false, true}, {12, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + (c.owned ? " owned" : ""));
        // The roster and the bag are singletons, so the general or fragments of the previous case
        // would otherwise count in this one.
        game::GeneralsListData::getInstance().dataDispose();
        game::ItemInfoData::getInstance().clear();
        if (c.held) generaltest::fragments(107, c.held, 7107);
        if (c.owned) generaltest::own(107, 607, 1, 1);
        auto item = engine::JUnit::create<GeneralItem>();
        item->setGeneralSoulData(*game::GeneralLogic::getGeneralInfoByType(107));
        EXPECT_TRUE(item->isSoul());
        EXPECT_EQ(item->itemNum(), c.held);
        EXPECT_EQ(item->composeNumb(), 10u);
        EXPECT_EQ(item->nameText()->htmlText(), game::TypeTexts::dbName("generalName107") +
                                                    " <font color='#f4d8aa'>" + std::to_string(c.held) +
                                                    "</font><font color='#b0833a'>/10</font>");
        // Without an offer to compose, the state is 0 and the tile has no badge.
        EXPECT_EQ(item->state(), c.composable ? GeneralItem::STATE_COMPOSABLE : 0);
        EXPECT_FALSE(item->starGroup()->visible()) << "no stars in fragment mode";
    }
}

// The info card's star rows are grey from the first star the general does not start with: a general
// that starts with three stars at level 1 shows its first three in colour.
TEST_F(GeneralViewsTest, AtEverySizeTheExperienceFiguresStandInTheMiddleOfTheirBar) {
    // Level 31 is a three-star level in the sample rows, as 2 + (31 - 19) / 10 gives 3 in whole
    // numbers, and it needs 3100 experience, the second figure on the bar.
    auto owned = generaltest::own(103, 603, 31, 3);
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        // The size is set before the card opens, and the card is closed at the end of each pass,
        // so every size gets a card of its own.
        useAspect(aspect);
        auto card = showCard(103);
        ASSERT_TRUE(card);
        card->updateGeneralsInfo(generaltest::record(*owned, 1200, 3100));
        const auto& bar = *card->bar();
        const auto& figures = *bar.textField();
        EXPECT_EQ(figures.text(), "1200/3100");
        rt::Rectangle ink = figures.textBounds();
        // The text bounds are relative to the text field, so the field's own x is added before
        // comparing with the bar. On a bar 300 wide, the middle of the figures has to fall between
        // 148 and 152.
        ink.x += figures.x();
        EXPECT_NEAR(ink.x + ink.width / 2, bar.width() / 2, 2.0) << "clear of both ends of the bar";
        JAlert::closeAll();
        frame();
    }
}

TEST_F(GeneralViewsTest, TheInfoCardGreysTheStarsPastTheStartingStarCount) {
    // A copy is changed and stored again under the same key, replacing the row SetUp made, whose
    // starting star count is 1.
    auto row = *game::GeneralLogic::getGeneralInfoByType(105);
    row.star = 3;
    row.level = 1;
    store->generals.add(105, row);
    JAlert::showRender<game::RecruitAlertPage>(
        RenderParams{{"generalType", 105u}, {"renderWidth", 560.0}, {"renderHeight", 570.0}});
    auto card = open<game::RecruitAlertPage>(game::RecruitAlertPage::RENDER_ID);
    ASSERT_TRUE(card);
    frame();
    // The index counts from 0 while stars count from 1: indices 0 to 2 are the three starting
    // stars, 3 and 4 the grey ones. Comparing two truth values fails both when a starting star is
    // grey and when a later one is not.
    for (int i = 0; i < 5; ++i) {
        auto star = std::dynamic_pointer_cast<game::AddStarListItem>(card->addStarList()->getItemByIndex(i));
        ASSERT_TRUE(star) << i;
        EXPECT_EQ(star->label()->color() == game::AddListItem::LOCKED_COLOUR, i >= 3) << "star " << i + 1;
    }
}

TEST_F(GeneralViewsTest, BonusValuesAreHundredthsWithTheirFraction) {
    // The value is divided by 100 and trailing zeros are dropped: 150 gives 1.5, 1200 gives 12. A
    // zero inside the fraction stays, so 5 gives 0.05 and not 0.5.
    const std::pair<uint32_t, const char*> cases[] = {{5, "+0.05%"},    {150, "+1.5%"}, {1200, "+12%"},
                                                      {1550, "+15.5%"}, {0, "+0%"},     {1234, "+12.34%"}};
    for (auto [value, text] : cases) EXPECT_EQ(game::AddListItem::valueText(value), text) << value;
    // A row shows the effect's name and the value; a locked line in grey when asked.
    auto row = engine::JOpenListItem::create<game::AddListItem>(230, 24, game::AddListItem::NAME_COLOUR,
                                                                game::AddListItem::VALUE_COLOUR, 16, true);
    // The three values are the effect type, the value and whether the line is locked. The row was
    // created with its last argument true, so the locked line takes the grey colour instead of the
    // value colour.
    row->setData(std::vector<game::GeneralLogic::AddType>{{2127, 300, true}});
    EXPECT_EQ(row->valueField()->text(), "+3%");
    EXPECT_EQ(row->valueField()->color(), game::AddListItem::LOCKED_COLOUR);
    // A value of 500 would read +5%, so the unchanged +3% shows that nothing of this line was
    // taken over.
    row->setData(std::vector<game::GeneralLogic::AddType>{{0, 500, false}});
    EXPECT_EQ(row->valueField()->text(), "+3%") << "an effect type of 0 leaves the row as it was";
}

TEST_F(GeneralViewsTest, TheCardOpensOnceAsksForItsGeneralAndFillsFromItsOwnRecordOnly) {
    // The general and its fragments are in place before the screen opens. With one owned general,
    // its tile is the first of the first row.
    auto owned = generaltest::own(103, 603, 31, 3);
    generaltest::fragments(103, 12, 7103);
    auto skin = openScreen();
    ASSERT_TRUE(skin);
    auto first = tile(*skin->generalsPage(), 0, 0);
    ASSERT_TRUE(first);
    // Drops whatever opening the screen sent, so that the one frame expected below is the card's
    // query.
    sentFrames(0);
    // Both taps come in the same frame, with no time for the first card to finish opening, so the
    // check for a card already open must work at once.
    first->dispatchEventWith(engine::JUnit::TRIGGERED, true);
    first->dispatchEventWith(engine::JUnit::TRIGGERED, true);
    EXPECT_EQ(openCount(game::GeneralPropAlertRender::RENDER_ID), 1u) << "a second tap opens no second card";
    const auto sent = sentFrames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 5138u);
    // The action is a 16-bit number at the start of the body; the two ids are 64-bit numbers at 8
    // and 16.
    EXPECT_EQ(u16At(sent[0].second, 0), 1u) << "action 1";
    EXPECT_EQ(u64At(sent[0].second, 8), 603u) << "the general's id at 8";
    EXPECT_EQ(u64At(sent[0].second, 16), 7u) << "the city id at 16";

    auto card = open<game::GeneralPropAlertRender>(game::GeneralPropAlertRender::RENDER_ID);
    ASSERT_TRUE(card);
    // Before the record: an experience bar without a countdown's time, and no empty cost plate.
    EXPECT_EQ(card->bar()->textField()->text(), "");
    EXPECT_FALSE(card->countBox()->visible());
    // This record keeps the owned general's id 603 and differs only in its type, so it is the type
    // that the card compares with its own.
    auto other = generaltest::record(*owned, 1, 2);
    other.idWarrior = 104;
    card->updateGeneralsInfo(other);
    EXPECT_FALSE(card->record()) << "another general's record leaves the card as it was";
    EXPECT_EQ(card->propList()->datas().size(), 0u);

    card->updateGeneralsInfo(generaltest::record(*owned, 1200, 3100));
    ASSERT_TRUE(card->record());
    // The bar fills by the share of the level's experience gained: 1200 of 3100 is about 0.39.
    EXPECT_DOUBLE_EQ(card->bar()->progress(), 1200.0 / 3100.0);
    EXPECT_EQ(card->propList()->datas().size(), 3u) << "every bonus opened by level 50";
    const auto& marks = card->starList()->datas();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(std::any_cast<int32_t>(marks[0]), 1);
    EXPECT_EQ(std::any_cast<int32_t>(marks[1]), 0) << "the second row has no star condition";
    EXPECT_EQ(std::any_cast<int32_t>(marks[2]), 2);
    // Each star held costs 10 fragments, so 3 stars need 30 and the 12 held fall short. The button
    // stays disabled and the held figure has the first of its two colours.
    EXPECT_EQ(card->countText()->htmlText(), "<font color='#af130c'>12</font>/30") << "3 stars cost 30";
    EXPECT_TRUE(card->countBox()->visible());
    EXPECT_EQ(card->bar()->textField()->text(), "1200/3100");
    EXPECT_FALSE(card->btn1()->enabled()) << "too few fragments";
    // The same stack id replaces the earlier stack instead of adding to it, so the bag then holds
    // 30 and not 42. Handing over the record again makes the card count the bag anew.
    generaltest::fragments(103, 30, 7103);
    card->updateGeneralsInfo(generaltest::record(*owned, 1200, 3100));
    EXPECT_EQ(card->countText()->htmlText(), "<font color='#168241'>30</font>/30");
    EXPECT_TRUE(card->btn1()->enabled());
}

TEST_F(GeneralViewsTest, StarUpBelowTheLevelCapAlertsAndOtherwiseSendsActionEight) {
    struct Case {
        uint32_t level, cur, next;
        bool sends;
    };
    // Three stars cap the level at 38.
    const Case cases[] = {
        {37, 10, 100, false}, {38, 10, 100, false}, {38, 100, 100, true}, {31, 100, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A refused case leaves its card and its alert open, and the next lookup by id should find
        // the new card.
        JAlert::closeAll();
        auto owned = generaltest::own(103, 603, c.level, 3);
        // Thirty fragments are exactly the price at three stars, so the button is enabled and a
        // refusal can only come from the experience.
        generaltest::fragments(103, 30, 7103);
        auto card = showCard(103);
        sentFrames(1);
        card->updateGeneralsInfo(generaltest::record(*owned, c.cur, c.next));
        tap(card->btn1());
        if (!c.sends) {
            // A refusal sends nothing, so this case takes no frames. One sent by mistake would be
            // left over and upset the count of the next case.
            EXPECT_EQ(dialogTitle(), word("general.tips4"));
            continue;
        }
        const auto sent = sentFrames(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(u16At(sent[0].second, 0), 8u);
        EXPECT_FALSE(open<game::GeneralPropAlertRender>(game::GeneralPropAlertRender::RENDER_ID))
            << "the card closes after sending";
    }
}

TEST_F(GeneralViewsTest, DecomposeAlertsByStateAndAnIdleGeneralAsksFirst) {
    // Each state a general cannot be decomposed in has its own alert. State 1, the idle one, is
    // left out and checked after the loop.
    const std::pair<uint32_t, const char*> refused[] = {{2, "general.tips6"},
                                                        {6, "general.tips7"},
                                                        {5, "general.tips8"},
                                                        {4, "general.tips9"},
                                                        {3, "general.tips10"}};
    for (auto [state, title] : refused) {
        SCOPED_TRACE(state);
        JAlert::closeAll();
        // Level 20 is a two-star level in the sample rows, so only the state changes between the
        // cases.
        auto owned = generaltest::own(103, 603, 20, 2, state);
        auto card = showCard(103);
        sentFrames(1);
        card->updateGeneralsInfo(generaltest::record(*owned, 1, 10));
        // In states 4 and 5 the card offers no decompose to press; its step still refuses.
        if (state == 4 || state == 5) {
            // A non-empty answer is the reason the button cannot be pressed. The handler is then
            // run directly, since the refusal must not rest on the button's look alone.
            EXPECT_NE(featuretest::whyAPlayerCannotPress(*card->btn2()), "");
            featuretest::triggerWithoutAFinger(card->btn2());
        } else {
            tap(card->btn2());
        }
        EXPECT_EQ(dialogTitle(), word(title));
    }
    JAlert::closeAll();
    // In state 1 the alert is a question, and action 3 goes out only after OK.
    auto owned = generaltest::own(103, 603, 20, 2, 1);
    auto card = showCard(103);
    sentFrames(1);
    card->updateGeneralsInfo(generaltest::record(*owned, 1, 10));
    tap(card->btn2());
    EXPECT_EQ(dialogTitle(), word("general.tips3"));
    press(JAlert::OK);
    const auto sent = sentFrames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(u16At(sent[0].second, 0), 3u);
}

TEST_F(GeneralViewsTest, TheExperienceHandlerWorksOnceTheCardIsGone) {
    // The tap on the add button has replaced the card with the experience panel, which is why the
    // card is no longer open below.
    auto card = cardWithExperienceItemsInTheBag(0);
    frame();
    EXPECT_FALSE(open<game::GeneralPropAlertRender>(game::GeneralPropAlertRender::RENDER_ID));
    // Gives up the test's own hold on the card. The handler the panel keeps must then work from
    // the data it was given and not from a card that may be destroyed.
    card.reset();
    auto panelOpen = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(panelOpen);
    // The handler the panel runs when an item is used. Its arguments are the item type, the two
    // data values, the count and whether the row is for buying only.
    const auto use = panelOpen->skinView()->netCall();
    ASSERT_TRUE(use);
    // Room left at one star, level 17 with 100: 100 x (17 + 18) - 100 = 3400.
    use(521001, 50, 0, 4, false);
    auto sent = sentFrames(1);
    ASSERT_EQ(sent.size(), 1u) << "an item within the room is used at once";
    EXPECT_EQ(u16At(sent[0].second, 0), 7u);
    EXPECT_EQ(u16At(sent[0].second, 40), 4u) << "the count";
    EXPECT_EQ(u64At(sent[0].second, 44), 8801u) << "the bag item";
    // One item worth 5000 is over the 3400. The question is cancelled, which has to send nothing.
    use(521001, 5000, 0, 1, false);
    EXPECT_EQ(dialogTitle(), word("general.tips2")) << "more than the room asks first";
    press(JAlert::CANNEL);
    // A use of many small items weighs them all: 100 x 50 is more than the room.
    use(521001, 50, 0, 100, false);
    EXPECT_EQ(dialogTitle(), word("general.tips2")) << "a use worth more than the room in all asks first";
    press(JAlert::OK);
    // No frames were taken since the cancelled question, so finding exactly one here also proves
    // that the cancel sent nothing.
    sent = sentFrames(1);
    ASSERT_EQ(sent.size(), 1u) << "sent once, on OK";
    EXPECT_EQ(u16At(sent[0].second, 40), 100u) << "the count";
}

// A shop row of the experience panel, or an item the bag does not hold, is bought from the gold
// shop: the item's type, its two data values in their order, one a pack, and the count.
TEST_F(GeneralViewsTest, TheExperiencePanelBuysAShopRowOrAnItemTheBagLacks) {
    struct Case {
        const char* name;
        uint32_t type, data1, data2, count;
        bool buyOnly;
    };
    // The first row matches the bag's item in type and in both data values, so only the last flag
    // turns it into a purchase. The second has the flag off, and its type is missing from the bag.
    const Case cases[] = {
        {"a shop row, though the bag holds the item", 521001, 50, 7, 3, true},
        {"an item the bag lacks", 521003, 40, 9, 2, false},
    };
    // The second data value of the bag item is set to 7 to match the first case below.
    auto card = cardWithExperienceItemsInTheBag(7);
    auto panelOpen = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(panelOpen);
    const auto use = panelOpen->skinView()->netCall();
    ASSERT_TRUE(use);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        use(c.type, c.data1, c.data2, c.count, c.buyOnly);
        const auto sent = sentFrames(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, 5029u);
        const nettest::Bytes& body = sent[0].second;
        EXPECT_EQ(u16At(body, 0), 5u) << "a purchase";
        // All are 32-bit numbers after the action at 0. For the first case they read 1001, 521001,
        // 50, 7, 3 and 1. Position 24 is passed over, so its value is not checked here.
        const std::vector<uint32_t> head{u32At(body, 4),  u32At(body, 8),  u32At(body, 12),
                                         u32At(body, 16), u32At(body, 20), u32At(body, 28)};
        EXPECT_EQ(head, (std::vector<uint32_t>{1001, c.type, c.data1, c.data2, c.count, 1}))
            << "shop, item type, data 1, data 2, count, pack size";
    }
}

TEST_F(GeneralViewsTest, TheItemRulesMayAskBeforeAnExperienceItemIsUsed) {
    auto owned = generaltest::own(103, 603, 17, 1);
    game::ItemVo item;
    item.id = game::UInt64(8801, 0);
    item.itemType = 521001;
    item.nData1 = 50;
    item.amount = 4;
    game::ItemInfoData::getInstance().addItemVo(item);
    // A buff of the same kind (sort and effect) runs from another item.
    for (uint32_t type : {521001u, 521002u}) addItem(itemRow(type, 521, 2603));
    game::ItemAddEffectVo buff;
    buff.nItemType = 521002;
    game::IncrementData::getInstance().update(buff);
    auto card = showCard(103);
    sentFrames(1);
    // Level 17 with 100 experience leaves room for 3400, so the 200 from these four items would go
    // through without a question. The one that appears comes from the running buff.
    card->updateGeneralsInfo(generaltest::record(*owned, 100, 1700));
    tap(std::static_pointer_cast<rt::PackButton>(card->addButton()));
    frame();
    auto panelOpen = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(panelOpen);
    const auto use = panelOpen->skinView()->netCall();
    ASSERT_TRUE(use);
    use(521001, 50, 0, 4, false);
    // The question opened last, so it is at the end of the list of open alerts.
    auto asked =
        std::dynamic_pointer_cast<engine::DefaultAlertRender>(JAlert::openAlerts().back()->itemRender());
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->content()->text(), word("item.hint10"));
    EXPECT_TRUE(sentFrames(0).empty()) << "nothing before the answer";
    press(JAlert::YES);
    const auto sent = sentFrames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(u16At(sent[0].second, 0), 7u);
    EXPECT_EQ(u64At(sent[0].second, 44), 8801u) << "the bag item";
    // The buff sits in a singleton. It is removed so that item uses in later tests do not meet the
    // same question.
    game::IncrementData::getInstance().dataDispose();
}

TEST_F(GeneralViewsTest, TheBountyRunsFromTenThousandToTheCoinsHeld) {
    struct Case {
        uint32_t coins;
        bool offered;
        double most;
    };
    // The slider covers what can be added to the least bounty of 10000, so its maximum is the
    // coins less 10000: 1 for 10001 coins and 40000 for 50000. With exactly 10000 there is nothing
    // to slide, and no bounty is offered at all.
    const Case cases[] = {{10000, false, 0}, {10001, true, 1}, {50000, true, 40000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Closes the pop-up of the previous case, so that the last one open is the new one. The
        // old callback refers to that case's own variable, which no longer exists.
        game::Suspend::closeAll();
        game::CityData::player->coins = c.coins;
        uint32_t paid = 0;
        game::HeroRewardSuspend::open([&paid](uint32_t money) { paid = money; });
        auto bounty = std::dynamic_pointer_cast<game::HeroRewardSuspend>(
            game::Suspend::openSuspends().back()->itemRender());
        ASSERT_TRUE(bounty);
        EXPECT_EQ(bounty->slider()->visible(), c.offered);
        EXPECT_EQ(bounty->sendButton()->enabled(), c.offered);
        EXPECT_EQ(bounty->enterButton()->enabled(), c.offered);
        EXPECT_EQ(bounty->amount(), 10000u);
        if (!c.offered) continue;
        EXPECT_EQ(bounty->slider()->maximum(), c.most);
        // Empties the list of hints in place, so the comparison below sees just the one for the
        // amount that is too small.
        game::HintView::saveArray().clear();
        bounty->takeAmount("5000");
        EXPECT_EQ(hints(), std::vector<std::string>{word("tempWord153")});
        EXPECT_EQ(bounty->amount(), 10000u) << "a typed amount below 10000 changes nothing";
        // The upper end is included: with 50000 coins the whole 50000 may be offered, and the
        // callback receives that same figure on sending.
        bounty->takeAmount(std::to_string(c.coins));
        EXPECT_EQ(bounty->amount(), c.coins);
        tap(bounty->sendButton());
        EXPECT_EQ(paid, c.coins);
    }
}

TEST_F(GeneralViewsTest, RescueMarchesAtHomeAndIsRefusedAbroad) {
    // The player belongs to group 1, so a captor from kingdom 2 is abroad and one from kingdom 1
    // is at home.
    game::CityData::player->serverGroup = 1;
    auto owned = generaltest::own(104, 604, 12, 1, 4);
    int opened = 0;
    // Replaces the opening of the troop screen with a counter. It is not set back between the
    // passes, so the abroad pass comes first and must leave it at 0.
    game::GeneralPropArrestAlertRender::openSendTroops = [&opened] { ++opened; };
    for (uint32_t kingdom : {2u, 1u}) {
        SCOPED_TRACE(kingdom);
        JAlert::closeAll();
        // Opens the card through the hook that the roster's rows use for a captured general,
        // instead of showing the card class directly.
        game::GeneralListItem::openCapturedCard(104);
        auto card = open<game::GeneralPropArrestAlertRender>(game::GeneralPropArrestAlertRender::RENDER_ID);
        ASSERT_TRUE(card);
        auto vo = generaltest::record(*owned, 1, 2);
        // The captor's details come with the record, so the bounty, the name and the place to
        // march to are known only after updateGeneralsInfo.
        vo.stCatchedInfo.push_back(generaltest::captor(kingdom, 42, 77, 25000));
        card->updateGeneralsInfo(vo);
        EXPECT_EQ(card->moneyText()->text(), "25000");
        EXPECT_NE(card->arrestView()->captorText()->htmlText().find("Rook&lt;b&gt;"), std::string::npos)
            << "the captor's name is escaped in markup";
        tap(card->btn2());
        if (kingdom == 2) {
            EXPECT_EQ(dialogTitle(), word("general.tips11"));
            EXPECT_EQ(opened, 0);
            continue;
        }
        EXPECT_EQ(opened, 1);
        // The rescue leaves its march in the shared country data, where the troop screen can pick
        // it up. The target must be the captor's position, 42 and 77.
        const auto& march = game::CountryData::getInstance().mMarch;
        ASSERT_TRUE(march);
        EXPECT_EQ(march->marchType, 4u);
        EXPECT_EQ(march->pos.x, 42);
        EXPECT_EQ(march->pos.y, 77);
    }
}

TEST_F(GeneralViewsTest, TheCaptureCountdownFollowsTheFortressLevel) {
    const uint32_t now = uint32_t(citypanel::kNow);
    struct Case {
        uint32_t fortress;
        uint32_t killStart, killEnd, releaseStart, releaseEnd;
        const char* word;
        double fill;
    };
    // The fill is the share of the wait still left. In the first row 300 of 400 seconds remain,
    // giving 0.75; in the second 100 of 200, giving 0.5. At level 3 the release counts even while
    // the execution time is running. At level 15 the execution comes first, and once it has
    // passed, as in the third row, the release follows.
    const Case cases[] = {
        {3, now - 100, now + 100, now - 100, now + 300, "heroAndSkill.hero.heroRelease", 0.75},
        {15, now - 100, now + 100, now - 100, now + 300, "heroAndSkill.hero.heroKill", 0.5},
        {15, now - 300, now - 100, now - 100, now + 300, "heroAndSkill.hero.heroRelease", 0.75},
        // A wait that ends at its start shows an empty bar.
        {3, now, now, now + 50, now + 50, "heroAndSkill.hero.heroRelease", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fortress);
        // The fortress is the building in slot 1; the view reads its level when it is given the
        // record.
        slot(1)->level = c.fortress;
        game::GeneralArrestView view(500);
        game::GeneralsInfoReceiveVo vo;
        auto catched = generaltest::captor(1, 1, 1, 0);
        catched.nStartExcuteTime = c.killStart;
        catched.nExcuteTime = c.killEnd;
        catched.nStartReleaseTime = c.releaseStart;
        catched.nReleaseTime = c.releaseEnd;
        vo.stCatchedInfo.push_back(catched);
        // An empty wait has a length of 0, so the view must not divide by it. The last case
        // expects a fill of 0 and would fail on a value that is not a number.
        view.updateInfo(vo);
        EXPECT_EQ(view.wordText()->text(), word(c.word));
        EXPECT_NEAR(view.bar()->progress(), c.fill, 1e-9);
    }
}

TEST_F(GeneralViewsTest, TheScreenAsksForTheListOnlyBeforeTheFirstReplyAndOpensCardsByState) {
    generaltest::own(103, 603, 31, 3);
    // State 4 marks this general as captured; the other is in the default state 1.
    generaltest::own(104, 604, 12, 1, 4);
    for (bool replied : {false, true}) {
        SCOPED_TRACE(replied);
        // The flag is set before the screen opens, and the old panel is removed first, so each
        // pass gets a screen that decides anew whether to ask.
        game::GeneralsListData::getInstance().setInitQuery(replied);
        engine::PanelManager::instance().removeAllPanel();
        frame();
        sentFrames(0);
        auto skin = openScreen();
        ASSERT_TRUE(skin);
        // Going to the second tab and back makes the screen consider the list request again on
        // each switch.
        skin->tabs()->setSelectedIndex(1);
        skin->tabs()->setSelectedIndex(0);
        if (!replied) {
            // The number of requests is left open, since opening and switching may both ask. At
            // least one of them has to be the list request, protocol 5139.
            const auto sent = sentFrames(2);
            ASSERT_GE(sent.size(), 1u);
            size_t lists = 0;
            for (const auto& [protocol, body] : sent) lists += protocol == 5139;
            EXPECT_GE(lists, 1u);
        } else {
            EXPECT_TRUE(server->received().size() == 0 || sentFrames(0).empty())
                << "once a reply has come, switching tabs sends nothing";
        }
    }
    // This is still the screen that the second pass opened.
    auto skin = openPanel<game::GeneralMediator>()->skin();
    // The roster order: the captured general first.
    auto captured = tile(*skin->generalsPage(), 0, 0);
    auto free = tile(*skin->generalsPage(), 0, 1);
    ASSERT_TRUE(captured && free);
    EXPECT_EQ(captured->state(), 4);
    // The same tap leads to different cards: state 4 opens the captured card, while the free
    // general further down opens the ordinary one.
    captured->dispatchEventWith(engine::JUnit::TRIGGERED, true);
    EXPECT_TRUE(open<game::GeneralPropArrestAlertRender>(game::GeneralPropArrestAlertRender::RENDER_ID));
    JAlert::closeAll();
    free->dispatchEventWith(engine::JUnit::TRIGGERED, true);
    EXPECT_TRUE(open<game::GeneralPropAlertRender>(game::GeneralPropAlertRender::RENDER_ID));
    JAlert::closeAll();
    skin->tabs()->setSelectedIndex(1);
    auto fragment = tile(*skin->fragmentsPage(), 0, 0);
    ASSERT_TRUE(fragment);
    EXPECT_TRUE(fragment->isSoul());
    fragment->dispatchEventWith(engine::JUnit::TRIGGERED, true);
    EXPECT_TRUE(open<game::GeneralFragmentPropAlertPage>(game::GeneralFragmentPropAlertPage::RENDER_ID));
    // SetUp made five kinds, 103 to 107. At four to a row they take two rows, whether or not the
    // player owns them.
    EXPECT_EQ(skin->fragmentsPage()->list()->datas().size(), 2u) << "every general kind, four to a row";
}

TEST_F(GeneralViewsTest, TheHoldOnAsksBeforeItStartsAndEndsAtOnce) {
    // State 3 is the stationed general, the one this pop-up shows.
    generaltest::own(105, 605, 20, 2, 3);
    JAlert::showRender<game::GeneralStationAlertRender>(
        RenderParams{{"renderWidth", 550.0}, {"renderHeight", 450.0}});
    auto station = open<game::GeneralStationAlertRender>(game::GeneralStationAlertRender::RENDER_ID);
    ASSERT_TRUE(station);
    openedAsAPlayerSeesIt();
    EXPECT_EQ(station->shownGeneral(), 105u);
    EXPECT_EQ(station->holdButton()->text(), word("station.s1"));
    EXPECT_FALSE(station->bar()->visible());
    sentFrames(0);
    tap(station->holdButton());
    EXPECT_EQ(dialogTitle(), word("alert.title.hint"));
    press(JAlert::YES);
    auto sent = sentFrames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 5008u);
    // Action 16 is 0x10 in the lowest byte, and the seven bytes after it are zero.
    EXPECT_EQ(nettest::Bytes(sent[0].second.begin(), sent[0].second.begin() + 8),
              (nettest::Bytes{0x10, 0, 0, 0, 0, 0, 0, 0}));
    // The reply's notice shows the bar; a second tap ends the hold-on at once.
    nettest::Bytes reply = nettest::WireBytes()
                               .u16(5008)
                               .u16(16)
                               .u16(0)
                               .u32(2)
                               .u32(uint32_t(citypanel::kNow + 100))
                               .u32(uint32_t(citypanel::kNow));
    // The bytes go through the same entry point as a real reply: protocol 5008, action 16, then
    // the new state 2 and two times, the later one first. The buffer must be little-endian to
    // match how they were written.
    rt::ByteArray bytes(reply, rt::Endian::Little);
    game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    EXPECT_TRUE(station->bar()->visible());
    EXPECT_EQ(station->holdButton()->text(), word("station.s2"));
    // Starting asked a question first; ending does not. With no dialog in between, the tap alone
    // has to send action 17.
    tap(station->holdButton());
    sent = sentFrames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(u16At(sent[0].second, 0), 17u);
}

TEST_F(GeneralViewsTest, WithdrawingAsksByTheHoldOnStateAndNothingShowsWithoutAGeneral) {
    const std::pair<uint32_t, const char*> cases[] = {{0, nullptr}, {1, "tempWord384"}, {2, "tempWord385"}};
    for (auto [state, text] : cases) {
        SCOPED_TRACE(state);
        JAlert::closeAll();
        // Set before the pop-up opens. The later time comes first and the start second, giving a
        // hold-on of 100 seconds.
        game::StationData::setStation(state, uint32_t(citypanel::kNow + 100), uint32_t(citypanel::kNow));
        generaltest::own(105, 605, 20, 2, 3);
        JAlert::showRender<game::GeneralStationAlertRender>(
            RenderParams{{"renderWidth", 550.0}, {"renderHeight", 450.0}});
        auto station = open<game::GeneralStationAlertRender>(game::GeneralStationAlertRender::RENDER_ID);
        ASSERT_TRUE(station);
        openedAsAPlayerSeesIt();
        sentFrames(0);
        tap(station->removeButton());
        // With state 0 there is no question and the tap sends at once. With 1 and 2 the request
        // waits for the answer.
        if (text) {
            auto asked = std::dynamic_pointer_cast<engine::DefaultAlertRender>(
                JAlert::openAlerts().back()->itemRender());
            EXPECT_EQ(asked->content()->text(), word(text));
            press(JAlert::YES);
        }
        const auto sent = sentFrames(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(u16At(sent[0].second, 0), 9u);
        EXPECT_FALSE(open<game::GeneralStationAlertRender>(game::GeneralStationAlertRender::RENDER_ID));
    }
    JAlert::closeAll();
    // The station state was last set to 2, so the disabled buttons come from the empty roster and
    // not from a missing hold-on.
    game::GeneralsListData::getInstance().dataDispose();
    JAlert::showRender<game::GeneralStationAlertRender>(
        RenderParams{{"renderWidth", 550.0}, {"renderHeight", 450.0}});
    auto empty = open<game::GeneralStationAlertRender>(game::GeneralStationAlertRender::RENDER_ID);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->holdButton()->enabled());
    EXPECT_FALSE(empty->removeButton()->enabled());
    EXPECT_TRUE(empty->block()->list()->datas().empty());
}

TEST_F(GeneralViewsTest, TheTileOpensTheStationPickerWhoseRowsStationOrWithdraw) {
    // Without a free or stationed general the tile only tells so.
    game::GeneralsListData::getInstance().dataDispose();
    // A captured general is the only one in the roster, so there is nobody to station or withdraw.
    generaltest::own(104, 604, 12, 1, 4);
    JAlert::showRender<game::GeneralStationAlertRender>(
        RenderParams{{"renderWidth", 550.0}, {"renderHeight", 450.0}});
    auto lone = open<game::GeneralStationAlertRender>(game::GeneralStationAlertRender::RENDER_ID);
    ASSERT_TRUE(lone);
    lone->block()->generalInfo()->dispatchEventWith(engine::JUnit::TRIGGERED, true);
    EXPECT_EQ(dialogTitle(), word("general.tips5"));
    // The pop-up stays open behind the alert, since there was no picker to give way to.
    EXPECT_TRUE(open<game::GeneralStationAlertRender>(game::GeneralStationAlertRender::RENDER_ID));
    JAlert::closeAll();

    generaltest::own(103, 603, 31, 3);
    generaltest::own(105, 605, 20, 2, 3);
    // In state 0 a row sends at once; in states 1 and 2 it asks first, each with its own text.
    struct Case {
        uint32_t state;
        uint32_t type;
        const char* label;
        const char* question;
        uint32_t action;
        uint32_t id;
    };
    // The action depends on the row that is tapped: 103 is free, so its row stations it with
    // action 6, while 105 is stationed and its row withdraws it with action 9. The ids are the
    // types plus 500.
    const Case cases[] = {
        {0, 103, "chooseMilitary.station", nullptr, 6, 603},
        {1, 105, "chooseMilitary.removeStation", "tempWord384", 9, 605},
        {2, 103, "chooseMilitary.station", "tempWord385", 6, 603},
    };
    // No reply is delivered, so the roster is the same on each pass: 105 is still the stationed
    // one, even after a request to change that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        game::StationData::setStation(c.state, uint32_t(citypanel::kNow + 100), uint32_t(citypanel::kNow));
        JAlert::showRender<game::GeneralStationAlertRender>(
            RenderParams{{"renderWidth", 550.0}, {"renderHeight", 450.0}});
        auto station = open<game::GeneralStationAlertRender>(game::GeneralStationAlertRender::RENDER_ID);
        ASSERT_TRUE(station);
        openedAsAPlayerSeesIt();
        station->block()->generalInfo()->dispatchEventWith(engine::JUnit::TRIGGERED, true);
        EXPECT_FALSE(open<game::GeneralStationAlertRender>(game::GeneralStationAlertRender::RENDER_ID))
            << "the pop-up gives way to the picker";
        auto picker = open<game::ChooseStationDetailInfoAlertRender>(
            game::ChooseStationDetailInfoAlertRender::RENDER_ID);
        ASSERT_TRUE(picker);
        // The figure counts 103 and 105. The captured 104 is left out of it, just as it is left
        // out of the list.
        EXPECT_EQ(picker->owner()->text(), word("general.canStationGeneral") + "2");
        EXPECT_EQ(picker->preselected(), 105u);
        // The free and the stationed general by level; the captured one is not listed.
        std::vector<uint32_t> listed;
        for (const auto& value : picker->chooseList()->datas())
            listed.push_back(std::any_cast<uint32_t>(value));
        // The highest level comes first: 103 at level 31, then 105 at level 20.
        EXPECT_EQ(listed, (std::vector<uint32_t>{103, 105}));
        picker->onRankHandler("2");
        const auto& sorted = picker->chooseList()->datas();
        ASSERT_EQ(sorted.size(), 2u) << "a purpose sort keeps to the station list";
        // The order after this sort is not taken for granted. With two entries, the wanted row is
        // either the first or the other one.
        auto row = std::dynamic_pointer_cast<game::ChooseMilitaryDetailInfoListItem>(
            picker->chooseList()->getItemByIndex(std::any_cast<uint32_t>(sorted[0]) == c.type ? 0 : 1));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->noobBtn()->name(), "generalChoice" + std::to_string(c.type));
        EXPECT_EQ(row->noobBtn()->text(), word(c.label));
        sentFrames(0);
        tap(row->noobBtn());
        if (c.question) {
            auto asked = std::dynamic_pointer_cast<engine::DefaultAlertRender>(
                JAlert::openAlerts().back()->itemRender());
            ASSERT_TRUE(asked);
            EXPECT_EQ(asked->content()->text(), word(c.question));
            EXPECT_TRUE(sentFrames(0).empty()) << "nothing before the answer";
            press(JAlert::YES);
        }
        const auto sent = sentFrames(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, 5138u);
        EXPECT_EQ(u16At(sent[0].second, 0), c.action);
        EXPECT_EQ(u64At(sent[0].second, 8), c.id);
        EXPECT_FALSE(open<game::ChooseStationDetailInfoAlertRender>(
            game::ChooseStationDetailInfoAlertRender::RENDER_ID));
        JAlert::closeAll();
    }
}

// At every size, the upright phone's too, the station tile opens the picker at its own scale (not shrunk,
// so its names and figures keep their sizes) and whole on the stage.
TEST_F(GeneralViewsTest, AtEverySizeTheStationPickerOpensUnshrunkAndWholeOnTheStage) {
    // A free general is needed, or the tile would show an alert instead of opening the picker.
    generaltest::own(103, 603, 31, 3);
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        useAspect(aspect);
        JAlert::showRender<game::GeneralStationAlertRender>(
            RenderParams{{"renderWidth", 550.0}, {"renderHeight", 450.0}});
        auto station = open<game::GeneralStationAlertRender>(game::GeneralStationAlertRender::RENDER_ID);
        ASSERT_TRUE(station);
        station->block()->generalInfo()->dispatchEventWith(engine::JUnit::TRIGGERED, true);
        // Gives the picker a frame before its size and place are measured.
        frame();
        auto alert = JAlert::getAlertById(game::ChooseStationDetailInfoAlertRender::RENDER_ID);
        ASSERT_TRUE(alert);
        // The alert hands out its content through an interface; measuring it needs the display
        // object behind it.
        auto render = std::dynamic_pointer_cast<rt::DisplayObject>(alert->itemRender());
        ASSERT_TRUE(render);
        featuretest::expectOpenedWhole(*render, *alerts, aspect.height);
        // Both the picker and anything behind it are closed, so the next size starts from an empty
        // stage.
        JAlert::closeAll();
        frame();
    }
}

TEST_F(GeneralViewsTest, TheGuideShowsOncePerDevice) {
    generaltest::own(105, 605, 20, 2, 3);
    // The second opening follows in the same test with nothing reset but the alerts, so what keeps
    // the guide away must be remembered outside the pop-up.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        JAlert::closeAll();
        JAlert::showRender<game::GeneralStationAlertRender>(
            RenderParams{{"renderWidth", 550.0}, {"renderHeight", 450.0}});
        frame(0.4);
        // The station pop-up is one alert and the guide on top of it the second.
        const bool guide = JAlert::openAlerts().size() == 2;
        EXPECT_EQ(guide, opening == 0);
        if (guide) {
            // Both open alerts are looked through, and the cast picks out the guide, since the
            // station pop-up is drawn by another class.
            const game::AlertDefaultRender* words = nullptr;
            for (const auto& alert : JAlert::openAlerts())
                if (auto* render = dynamic_cast<const game::AlertDefaultRender*>(alert->itemRender().get()))
                    words = render;
            ASSERT_TRUE(words && words->title2()) << "the guide";
            EXPECT_EQ(words->title2()->text(), game::languageText("alert.title.hint")) << "a titled plate";
            press(JAlert::OK);
            auto station = open<game::GeneralStationAlertRender>(game::GeneralStationAlertRender::RENDER_ID);
            ASSERT_TRUE(station);
            // The arrow is checked after the guide has been closed with OK, once it no longer
            // covers the pop-up.
            EXPECT_TRUE(station->arrow() && station->arrow()->visible()) << "an arrow points at the help";
        }
    }
}

TEST_F(GeneralViewsTest, ARiseOpensOnePopUpOfEachKindFilledWhenTheRosterHasTheNewValues) {
    // The roster still has the old values, level 30 and 2 stars, while the pop-ups announce level
    // 31.
    generaltest::own(103, 603, 30, 2);
    for (uint32_t type : {game::GeneralLevUpAlertRender::LEVEL, game::GeneralLevUpAlertRender::STAR})
        JAlert::showRender<game::GeneralLevUpAlertRender>(
            RenderParams{{"generalId", 103u}, {"lev", 31u}, {"type", type}});
    std::vector<std::shared_ptr<game::GeneralLevUpAlertRender>> rises;
    // Both kinds are drawn by the same class, so they are gathered by type from all open alerts; a
    // lookup by id would give one at most.
    for (const auto& alert : JAlert::openAlerts())
        if (auto r = std::dynamic_pointer_cast<game::GeneralLevUpAlertRender>(alert->itemRender()))
            rises.push_back(r);
    ASSERT_EQ(rises.size(), 2u);
    for (const auto& r : rises) EXPECT_FALSE(r->filled()) << "nothing is drawn before the roster changes";
    // The same type and id replace the old entry, so the roster then has both the new level and
    // the new star count, and each pop-up finds the rise it waits for.
    generaltest::own(103, 603, 31, 3);
    // Tells the registered listeners that the roster has changed. Changing the data alone is not
    // the notice; the open pop-ups fill themselves on this call.
    game::InterFaceManager::getInstance().update(&game::IGeneralsList::updateGeneralsList);
    for (const auto& r : rises) {
        EXPECT_TRUE(r->filled());
        EXPECT_EQ(r->block()->generalInfo()->levelText(), "31");
        // At level 31 the slots of levels 1, 10 and 30 are all open, hence three bonuses.
        EXPECT_EQ(r->block()->list()->datas().size(), 3u);
    }
}

}  // namespace
