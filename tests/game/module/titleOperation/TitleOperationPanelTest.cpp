// The king's title panel over the sample UI pack: the query on opening, the
// list without the king's title, the give and take buttons (take from any
// holder), one title per holder after a give, the effect line, and the
// player id text of the map pop-up, parsed checked to its low 32 bits.

#include <gtest/gtest.h>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "../city/panel/PanelFinger.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/titleOperation/logic/TitleOperationLogic.h"
#include "game/module/titleOperation/net/TitleOperation.h"
#include "game/module/titleOperation/view/TitleOperationMediator.h"
#include "game/module/titleOperation/view/TitleOperationPage.h"
#include "game/module/titleOperation/view/TitleOperationPageItem.h"
#include "game/module/titleOperation/view/TitleOperationSkin.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/MessageRows.h"
#include "peer/Wire.h"

namespace {

using game::TitleOperationLogic;
using game::TitleOperationMediator;
using game::TitleOperationPageItem;

// One title with its holder, as a test writes it down for a server answer. The initials show in
// brackets before the name, as in "[NRD]Ann".
struct Held {
    uint32_t title, owner;
    std::string initials, name;
};

// Each test opens the panel through the map pop-up's own entry, feeds server answers in through
// the receive manager, and reads the rows or the frames sent. The catalogue holds the king's title
// 95 and three others: title 1 with a percent and a flat effect, title 2 with one effect and title
// 3 with none.
class TitleOperationPanelTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // The closing tag is cut off by length, so the base text must end exactly with it;
        // anything after it would leave broken XML once the new entries are appended.
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys = {"designation.designationTitle",
                                         "designation.designationCountry",
                                         "tempWord281",
                                         "tempWord282",
                                         "tempWord283",
                                         "tempWord284"};
        for (const char* key : {"titleOperation1", "titleOperation4", "titleOperation5", "titleOperation6"})
            keys.push_back(std::string("titleOperation.") + key);
        // A name that ends in % marks a percentage and one without it a flat number, so both ways
        // of writing an effect get tested.
        return xml + citypanel::keysXml(keys) +
               "<effectType><effect2019>Food %</effect2019><effect2125>Attack</effect2125></effectType>"
               "</language>";
    }
    // The keys are the "t" plus id names that title() puts into its rows.
    std::string namesXml() const override {
        std::string xml = CityPanelFixture::namesXml();
        xml.resize(xml.size() - std::string("</names>").size());
        return xml + "<t95>King</t95><t1>General</t1><t2>Chancellor</t2><t3>Scribe</t3></names>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base SetUp leaves just that function, so it has to be asked for here, or
        // the lines below would run on a fixture that was not set up.
        if (IsSkipped()) return;
        // The holders live in a singleton. They are cleared before and after each test, so that no
        // title is held from an earlier one.
        game::TitleOperationInfoData::getInstance().clear();
        title(95, {{2125, 1000}});
        title(1, {{2019, 500}, {2125, 7}});
        title(2, {{2019, 1000}});
        title(3, {});
    }
    void TearDown() override {
        game::TitleOperationInfoData::getInstance().clear();
        CityPanelFixture::TearDown();
    }
    // Adds one title to the catalogue. At most three effects fit: the pairs go into the numbered
    // slots in order, and the loop itself does not stop at three. Slots not named keep their
    // defaults and count as unused.
    void title(uint32_t id, const std::vector<std::pair<uint32_t, uint32_t>>& effects) {
        game::TitleOperationCfgVo row;
        row.id = id;
        row.name = "t" + std::to_string(id);
        row.catalog = "title";
        row.icon = id;
        uint32_t* types[] = {&row.effecttype1, &row.effecttype2, &row.effecttype3};
        uint32_t* values[] = {&row.effectvalue1, &row.effectvalue2, &row.effectvalue3};
        for (size_t i = 0; i < effects.size(); ++i) {
            *types[i] = effects[i].first;
            *values[i] = effects[i].second;
        }
        store->titleoperation.add(id, row);
    }
    static void receive(uint16_t action, uint32_t data1, const std::vector<Held>& titles) {
        game::TitleOperationReceiveVo vo;
        vo.idData1 = data1;
        for (const Held& t : titles)
            vo.stTitle.push_back(std::make_shared<game::TitleOperationInfoVo>(
                game::TitleOperationInfoVo{t.title, t.owner, 0, t.initials, t.name}));
        // The opcode goes before the reply, whose result is 0, success. The bytes then take the
        // same way through the receive manager as a message from the server.
        rt::ByteArray body(nettest::join(nettest::WireBytes().u16(game::Protocol::TITLE_OPERATION),
                                         nettest::replyOf(action, 0, vo)),
                           rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(body);
    }
    // The id is passed as text, as the map pop-up has it. The result is null when the text is
    // refused and no panel opens.
    std::shared_ptr<TitleOperationMediator> open(const std::string& player) {
        game::MapPopupDialogs::openTitles(player);
        frame();
        return openPanel<TitleOperationMediator>();
    }
    // The rows come in list order, so index 0 is title 1, index 1 is title 2 and index 2 is title
    // 3. A new call picks up rows that a refresh has replaced.
    static std::vector<std::shared_ptr<TitleOperationPageItem>> rows(
        const std::shared_ptr<TitleOperationMediator>& panel) {
        std::vector<std::shared_ptr<TitleOperationPageItem>> out;
        for (const auto& row : panel->skin()->page()->list()->items())
            out.push_back(std::dynamic_pointer_cast<TitleOperationPageItem>(row));
        return out;
    }
    // Action, data 1 and data 2 of a 5129 request.
    static std::array<uint32_t, 3> sent(const std::vector<uint8_t>& frame) {
        // The first four bytes come before the action and are cut off. After the action, the
        // 16-bit field between it and the data is read and dropped to keep the reader in step.
        const std::vector<uint8_t> body(frame.begin() + 4, frame.end());
        testpeer::WireReader in(body);
        const uint32_t action = in.u16();
        in.u16();
        const uint32_t one = in.u32();
        return {action, one, in.u32()};
    }
};

TEST_F(TitleOperationPanelTest, OpeningAsksForTheHoldersAndListsEveryTitleButTheKings) {
    nettest::LoopbackGameConnection server;
    auto panel = open("70002");
    ASSERT_TRUE(panel);
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // The query is action 1 with both data fields 0, and nothing else is sent on opening.
    EXPECT_EQ(sent(frames[0]), (std::array<uint32_t, 3>{1, 0, 0}));
    EXPECT_EQ(TitleOperationLogic::getList(), (std::vector<uint32_t>{1, 2, 3}));
    const auto list = rows(panel);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->nameText()->text(), "General");
    // The value 500 of the percent effect shows as 5, so 100 stands for one percent, and the %
    // moves behind the number: "Food 5%". The flat effect shows its 7 unchanged, and each effect
    // ends with a semicolon.
    EXPECT_EQ(list[0]->effectText()->text(), "titleOperation.titleOperation6Food 5%;Attack7;");
    EXPECT_EQ(list[2]->effectText()->text(), "titleOperation.titleOperation6") << "no effect slot in use";
    EXPECT_TRUE(list[0]->giveButton()->visible());
    EXPECT_FALSE(list[0]->takeButton()->visible());
    EXPECT_FALSE(list[0]->holderText()->visible());
}

TEST_F(TitleOperationPanelTest, AFreeTitleIsGivenToThePlayerOnViewAndAHeldOneTakenFromItsHolder) {
    nettest::LoopbackGameConnection server;
    auto panel = open("70002");
    // Ann holds title 1, while the panel was opened for player 70002. The difference shows whose
    // id a take sends.
    receive(1, 0, {{1, 70001, "NRD", "Ann"}});
    const auto list = rows(panel);
    EXPECT_EQ(list[0]->nameText()->text(), "[NRD]Ann");
    EXPECT_EQ(list[0]->holderText()->text(), "titleOperation.titleOperation4General");
    EXPECT_TRUE(list[0]->takeButton()->visible());
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    ASSERT_TRUE(finger.press("titleTake1"));
    ASSERT_EQ(server.frames(2).size(), 2u);
    EXPECT_FALSE(list[1]->giveButton()->enabled()) << "every title's button waits for the answer";
    // The answer to the take carries no titles and still ends the wait for all rows, so the give
    // below can be pressed.
    receive(3, 70001, {});
    EXPECT_TRUE(list[1]->giveButton()->enabled());
    ASSERT_TRUE(finger.press("titleGive2"));
    const auto frames = server.frames(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(sent(frames[1]), (std::array<uint32_t, 3>{3, 70001, 0}))
        << "taken from Ann, not the player on view";
    // A give sends the player on view and the title's id, while a take sends the holder and leaves
    // the title at 0.
    EXPECT_EQ(sent(frames[2]), (std::array<uint32_t, 3>{2, 70002, 2}));
}

TEST_F(TitleOperationPanelTest, AGiveLeavesThePlayerOneTitle) {
    auto panel = open("70002");
    receive(1, 0, {{1, 70002, "", "Bob"}});
    // The answer names just the new title 2. Title 1 has to be released because it has the same
    // owner, 70002, so the store ends with {2} and not {1, 2}.
    receive(2, 70002, {{2, 70002, "", "Bob"}});
    EXPECT_EQ(game::TitleOperationInfoData::getInstance().list(), (std::vector<uint32_t>{2}));
    const auto list = rows(panel);
    EXPECT_FALSE(list[0]->held()) << "the former title shows as free";
    EXPECT_EQ(list[0]->nameText()->text(), "General");
    EXPECT_TRUE(list[1]->held());
    // The answer to a take still lists title 2 with its holder; the action decides that the title
    // is released, not added again.
    receive(3, 70002, {{2, 70002, "", "Bob"}});
    EXPECT_FALSE(rows(panel)[1]->held());
}

TEST_F(TitleOperationPanelTest, ThePlayerIdTextIsParsedCheckedToItsLow32Bits) {
    struct Case {
        const char* text;
        std::optional<uint32_t> id;
    };
    // The text is read as an unsigned 64-bit number and cut to its low half: 4294967297 is 2^32 +
    // 1 and gives 1, and 2^64 - 1 gives 0xFFFFFFFF. One more, 2^64, overflows and is refused, as
    // are an empty text, a sign, a trailing letter and a leading space.
    for (const Case& c : std::vector<Case>{{"70002", 70002u},
                                           {"4294967297", 1u},
                                           {"18446744073709551615", 0xFFFFFFFFu},
                                           {"18446744073709551616", std::nullopt},
                                           {"", std::nullopt},
                                           {"-1", std::nullopt},
                                           {"12a", std::nullopt},
                                           {" 12", std::nullopt}})
        EXPECT_EQ(TitleOperationLogic::parsePlayerId(c.text), c.id) << c.text;
    // The refusal has to stop the opening itself; otherwise the panel would come up without a
    // player to give titles to.
    EXPECT_FALSE(open("12a")) << "nothing opens";
    auto panel = open("4294967297");
    ASSERT_TRUE(panel);
    // The panel keeps the cut id, so a give from here would name player 1.
    EXPECT_EQ(panel->skin()->playerId(), 1u);
}

}  // namespace
