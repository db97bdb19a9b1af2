// The mail box in the headless client against the sample world of the
// local test peer, pressed as a finger would: the HUD's mail button opens
// the box on its received mail, a mail row opens the reader, its reply the
// writer on the sender; the reports' tab opens a battle report whose detail
// button shows the troops.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"

namespace e2e {
namespace {

constexpr uint16_t MAIL_LIST = 5126, MAIL_RW = 5128, USER_SEARCH = 5084;
constexpr uint16_t READ = 1;

class MailRoadTest : public SampleWorldRoadTest {
protected:
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Whether one of the texts holds `part`.
    static bool holds(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&part](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    // The mails the client asked to read, in order.
    std::vector<uint32_t> reads() const {
        std::vector<uint32_t> out;
        for (const auto& body : bodies(MAIL_RW))
            if (bodyAction(body) == READ) out.push_back(bodyWord(body, 4));
        return out;
    }
};

TEST_F(MailRoadTest, TheHudOpensTheBoxAMailAndABattleReport) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(pressWhenShown("button_Mail"));
    ASSERT_TRUE(shownSoon("mailRow1")) << "the received mail";
    EXPECT_FALSE(bodies(MAIL_LIST).empty());
    shot("mail-box");

    ASSERT_TRUE(pressWhenShown("mailRow1"));
    ASSERT_TRUE(shownSoon("mailReadPage"));
    ASSERT_TRUE(served([&] { return reads() == std::vector<uint32_t>{1}; }));
    ASSERT_TRUE(shownSoon("mailReply")) << "a player's mail can be answered";
    shot("mail-reader");
    ASSERT_TRUE(pressWhenShown("mailReply"));
    ASSERT_TRUE(shownSoon("mailSend"));
    ASSERT_TRUE(served([&] { return !bodies(USER_SEARCH).empty(); })) << "the writer looks the sender up";
    shot("mail-writer");
    // A written mail is dropped only on the player's word.
    ASSERT_TRUE(command("tap 40 48"));
    ASSERT_TRUE(pressWhenShown("alertYes"));
    ASSERT_TRUE(shownSoon("mailReadPage"));
    // The reader's back, to the box under it.
    ASSERT_TRUE(command("tap 40 48"));
    for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
    ASSERT_TRUE(pressWhenShown("mailTab2"));
    ASSERT_TRUE(shownSoon("mailRow5")) << "the battle report";
    // The reports come from the report herald, titled in the sample language.
    const auto box = textsOf("game::MailMediator");
    ASSERT_TRUE(box);
    EXPECT_TRUE(has(*box, "战报官")) << "the system sender 5002 by its configured name";
    EXPECT_TRUE(has(*box, "战斗报告\n")) << "the configured title";
    EXPECT_FALSE(has(*box, "5002"));
    ASSERT_TRUE(pressWhenShown("mailRow5"));
    ASSERT_TRUE(served([&] { return reads() == std::vector<uint32_t>{1, 5}; }));
    ASSERT_TRUE(shownSoon("mailFightDetail")) << "the battle's detail button";
    shot("mail-battle");
    // Below the fold: the page is pushed up until the button shows.
    for (int drags = 0; drags < 4 && !pressable("mailFightDetail").value_or(false); ++drags) {
        ASSERT_TRUE(command("drag 568 600 568 250"));
        for (int f = 0; f < 5; ++f) ASSERT_TRUE(settle());
    }
    shot("mail-battle-scrolled");
    // Both sides by name, alliance tag and place, each with its general.
    const auto sides = textsOf("mailReadPage");
    ASSERT_TRUE(sides);
    EXPECT_TRUE(has(*sides, "Harrowgate"));
    EXPECT_TRUE(has(*sides, "[NRD]Ana"));
    EXPECT_TRUE(holds(*sides, "坐标:1 :80 :350")) << "the attacker's place";
    EXPECT_TRUE(holds(*sides, "坐标:1 :84 :352")) << "the defender's place";
    EXPECT_FALSE(holds(*sides, "坐标:0 :0 :0"));
    // The totals the page shows: 500 of the attacker's, 300 troops and 50 traps of the defender's.
    EXPECT_TRUE(holds(*sides, "500"));
    EXPECT_TRUE(holds(*sides, "350"));
    ASSERT_TRUE(pressWhenShown("mailFightDetail"));
    for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
    shot("mail-battle-detail");
    // The detail lists what made those totals up.
    const auto troops = textsOf();
    ASSERT_TRUE(troops);
    for (const char* row : {"步兵x500", "骑兵x200", "弓兵x100", "车兵x50"})
        EXPECT_TRUE(has(*troops, row)) << row;
    endCleanly();
}

}  // namespace
}  // namespace e2e
