// A long varied run in the sample world: twenty minutes of game time on a faster clock, round after
// round through the city's buildings, the country map and its buttons, chat, mail and its reports,
// the alliance, the bag and the hero. The client's log must name no missing picture and hold no
// error line that the run's own control commands did not cause.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"

namespace e2e {
namespace {

constexpr uint64_t GAME_MINUTES = 20;

class LongRunRoadTest : public SampleWorldRoadTest {
protected:
    // Twenty game minutes in 40 s of the peer's clock. The client's frames come up to 30 times as
    // often; its game time is its frames, so it counts less where it cannot keep up.
    int clockRate() const override { return 30; }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SampleWorldRoadTest::SetUp());
        world->giveEveryReport(uint32_t(peer->options().serverTimeMs / 1000));
    }

    uint64_t gameMs() const { return peer->options().serverTimeMs; }
    // Presses a control only when a finger reaches it: a control that is not there is no fault of
    // the client's log.
    bool pressIfThere(const std::string& name) {
        for (int i = 0; i < 10; ++i) {
            if (pressable(name).value_or(false)) return command("press " + name);
            if (!settle()) return false;
        }
        return false;
    }
    void settleSome() {
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    }
    // Back, window by window, until the HUD's bottom bar takes a finger.
    void backToTheHud() {
        for (int i = 0; i < 8; ++i) {
            settleSome();
            if (pressable("button_Backpack").value_or(false) && pressable("button_More").value_or(false))
                return;
            // A panel's back button stands at its top left corner.
            if (!closeTopMost()) {
                ASSERT_TRUE(command("tap 40 48"));
            }
        }
        FAIL() << "no way back to the HUD";
    }
    // One panel from the bottom bar, looked at, then closed.
    void visit(const std::string& button, const std::vector<std::string>& within = {}) {
        if (!pressIfThere(button)) return;
        settleSome();
        for (const std::string& name : within)
            if (pressIfThere(name)) settleSome();
        ASSERT_NO_FATAL_FAILURE(backToTheHud());
    }
    // The hero's page, its worn helmet, then its skills.
    void heroRound() {
        if (!pressIfThere("heroHeadButton")) return;
        settleSome();
        ASSERT_TRUE(pressIfThere("equip_0"));
        settleSome();
        ASSERT_NO_FATAL_FAILURE(checkWornHelmet());
        ASSERT_TRUE(pressIfThere("btn_back"));
        settleSome();
        if (pressIfThere("btn_skill")) settleSome();
        if (pressIfThere("tab_manster")) settleSome();
        ASSERT_NO_FATAL_FAILURE(backToTheHud());
    }
    // Drags the city until the slot lies in the middle of the screen, then presses it.
    bool pressCitySlot(const std::string& slot) {
        for (int i = 0; i < 3 && !pressable(slot).value_or(false); ++i) {
            const auto at = boundsOf(slot);
            if (!at) return false;
            const int dx = std::clamp(int(568 - (at->x + at->width / 2)), -400, 400);
            const int dy = std::clamp(int(300 - (at->y + at->height / 2)), -200, 200);
            if (!command(fmt::format("drag {} {} {} {} 400", 568 - dx / 2, 300 - dy / 2, 568 + dx / 2,
                                     300 + dy / 2)))
                return false;
            settleSome();
        }
        return pressIfThere(slot);
    }
    void cityRound() {
        // The hall, the barracks beside it, the quarry to the left, the mine to the right, the
        // academy and the forge.
        for (const char* slot :
             {"citySlot1", "citySlot7", "citySlot5", "citySlot6", "citySlot8", "citySlot12"}) {
            if (!pressCitySlot(slot)) continue;
            settleSome();
            if (pressIfThere("noobView")) settleSome();
            ASSERT_NO_FATAL_FAILURE(backToTheHud());
        }
    }
    void mapRound() {
        if (!pressIfThere("button_country")) return;
        for (int i = 0; i < 40 && !pressable("mainUi.mainButton.gohome").value_or(false); ++i)
            ASSERT_TRUE(settle());
        settleSome();
        for (const char* button : {"mainUi.mainButton.collect", "mainUi.mainButton.search",
                                   "mainUi.mainButton.gocenter", "mainUi.mainButton.world"}) {
            if (!pressIfThere(button)) continue;
            settleSome();
            if (std::string(button) == "mainUi.mainButton.world") {
                ASSERT_NO_FATAL_FAILURE(checkKingdoms());
            }
            ASSERT_NO_FATAL_FAILURE(backToMap());
        }
        // The farm beside the city, its pop-up, then the map dragged about.
        if (pressIfThere("mainUi.mainButton.gohome")) settleSome();
        ASSERT_TRUE(command("tap 950 380"));
        settleSome();
        ASSERT_NO_FATAL_FAILURE(backToMap());
        for (const char* drag : {"drag 800 300 300 350 400", "drag 300 300 800 250 400"}) {
            ASSERT_TRUE(command(drag));
            settleSome();
        }
        if (pressIfThere("button_country")) settleSome();
        for (int i = 0; i < 40 && !pressable("citySlot1").has_value(); ++i) ASSERT_TRUE(settle());
    }
    // The kingdom list: the home kingdom's king with his alliance's tag, each kingdom's founding day.
    void checkKingdoms() {
        ASSERT_TRUE(shownSoon("kingdom1"));
        const auto texts = textsOf();
        ASSERT_TRUE(texts);
        EXPECT_TRUE(holds(*texts, "国王：[NRD]Ana"));
        EXPECT_TRUE(holds(*texts, "统治联盟：Northmen"));
        EXPECT_FALSE(holds(*texts, "1970/1/1")) << "a kingdom founded at the epoch";
        EXPECT_FALSE(holds(*texts, "[]"));
    }
    // The hero's helmet: its quality and both its bonuses by name.
    void checkWornHelmet() {
        const auto texts = textsOf("game::HeroEquipMediator");
        ASSERT_TRUE(texts);
        EXPECT_TRUE(holds(*texts, "品质：优良"));
        EXPECT_TRUE(holds(*texts, "部队防御"));
        EXPECT_TRUE(holds(*texts, "需要等级：5"));
    }
    static bool holds(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&part](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    // Closes the top-most dialog or panel the run opened: false when none is left to close.
    bool closeTopMost() {
        for (const char* name :
             {"MapSearchAlertRender.cancel", "freeMoneyPrompt:close", "chatClose", "closeButton", "btn_back"})
            if (pressable(name).value_or(false)) return command(std::string("press ") + name);
        return false;
    }
    // Back to the country map: no dialog or panel over it.
    void backToMap() {
        for (int i = 0; i < 4 && closeTopMost(); ++i) settleSome();
    }
    void mailRound() {
        if (!pressIfThere("button_Mail")) return;
        settleSome();
        for (const char* tab : {"mailTab2", "mailTab4", "mailTab1"}) {
            if (!pressIfThere(tab)) continue;
            settleSome();
            for (const char* row : {"mailRow5", "mailRow4", "mailRow3", "mailRow10", "mailRow2"}) {
                if (!pressIfThere(row)) continue;
                settleSome();
                if (pressIfThere("btn_back")) settleSome();
            }
        }
        ASSERT_NO_FATAL_FAILURE(backToTheHud());
    }

    // Every line of the client's output that names a missing picture or an error the run's own
    // control commands (a refused press, a name not shown) did not cause.
    std::vector<std::string> unexplained() const {
        std::vector<std::string> out;
        bool unpacked = false;
        for (const std::string& line : client->lines()) {
            // A fresh install's login music: sounds are read from the writable folder only, which the
            // carried package fills once the start button is pressed.
            unpacked = unpacked || line.find("the carried package is unpacked") != std::string::npos;
            if (!unpacked && line.ends_with("assetsPath/sound/1000.mp3 load IO error")) continue;
            const bool picture = line.find("no picture") != std::string::npos;
            const bool error = line.find("[ERROR]") != std::string::npos &&
                               line.find("[ERROR] control:") == std::string::npos;
            if (picture || error) out.push_back(line);
        }
        return out;
    }
};

TEST_F(LongRunRoadTest, TwentyGameMinutesLeaveNoMissingPictureAndNoUnexplainedError) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint64_t start = gameMs();
    int rounds = 0;
    while (gameMs() - start < GAME_MINUTES * 60 * 1000) {
        ASSERT_NO_FATAL_FAILURE(cityRound());
        ASSERT_NO_FATAL_FAILURE(mapRound());
        ASSERT_NO_FATAL_FAILURE(visit("button_chat", {"chatTab1", "chatTab0", "chatSideButton"}));
        ASSERT_NO_FATAL_FAILURE(mailRound());
        ASSERT_NO_FATAL_FAILURE(visit("button_Alliance", {"freeMoneyPrompt:close", "alliance:createTab"}));
        ASSERT_NO_FATAL_FAILURE(
            visit("button_Backpack", {"shop:subTab:1", "shop:subTab:2", "shop:subTab:3", "shopBag:tab:bag"}));
        ASSERT_NO_FATAL_FAILURE(visit("btn_Generals", {"gItem_1"}));
        ASSERT_NO_FATAL_FAILURE(heroRound());
        ASSERT_NO_FATAL_FAILURE(
            visit("button_More", {"moreUnit_0", "btn_back", "moreUnit_1", "btn_back", "moreUnit_2"}));
        world->tick();
        ++rounds;
    }
    EXPECT_GE(rounds, 1);
    const std::vector<std::string> lines = unexplained();
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    EXPECT_TRUE(lines.empty()) << lines.size() << " lines in " << rounds << " rounds:\n" << all;
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
