// The create tab of a player without an alliance: the city hall's gate, the
// two counters, the create button open only with both texts typed, the name
// and initials tested as one text and sent as typed, the button waiting for
// the answer, the emblem 1 unless another was chosen, and the reply's toast.

#include <gtest/gtest.h>

#include <string>

#include "AllianceFoundFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceCreatTabPage.h"
#include "game/module/hero/view/HeroIconPage.h"
#include "game/module/hero/view/IconSuspend.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/controls/TextInput.h"
#include "runtime/controls/TextInputMethod.h"

namespace alliancepanel {
namespace {

using game::AllianceCreatTabPage;

// Drives the create tab through its inputs and buttons and checks what the player sees and what
// goes out on the wire. openCreateTab opens the panel at a chosen city hall level and hands over
// the tab; type feeds a field the way the keyboard does, while some tests set the text directly. A
// press of the create button is judged by the toasts or by the request, whose bytes creation turns
// back into initials, name and emblem. After a sent request the button stays shut until refused
// delivers an answer, so a test that presses again has to call it first.
constexpr uint32_t ALLIANCE_CREATE = 5100;

class AllianceCreateTabTest : public AllianceFoundFixture {
protected:
    // The level is set before the panel opens, so the gate meets it from the start. Taking the
    // join tab's request out of the record leaves later calls of sent with the test's own
    // requests. Returns null when the panel does not open, so callers assert the result first.
    std::shared_ptr<AllianceCreatTabPage> openCreateTab(uint32_t cityHallLevel) {
        slot(1)->level = cityHallLevel;
        member(0);
        if (!openAlliance()) return nullptr;
        skin()->tabPage()->setSelectedIndex(game::AllianceSkin::CREATE_TAB);
        sent(1);  // the join tab's first page
        return skin()->createPage();
    }
    // Typed as the keyboard would, through the field's limits.
    static void type(const std::shared_ptr<rt::TextInput>& input, const std::string& text) {
        // commitText names no target, so the field needs the focus first; emptying it drops what
        // an earlier case typed.
        input->setFocus();
        input->setText("");
        rt::TextInputMethod::commitText(text);
        input->clearFocus();
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& hint : game::HintView::saveArray()) out.push_back(hint.words);
        return out;
    }
    // The server refuses the creation: its error dialog is closed.
    void refused() {
        // Two 16-bit words: action 1, the same as in the creation request, then result 5.
        const nettest::Bytes answer =
            nettest::serverFrame(ALLIANCE_CREATE, nettest::WireBytes().u16(1).u16(5).bytes());
        rt::ByteArray bytes(answer, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
        // A dialog left open would still stand over the tab in the caller's next case.
        engine::JAlert::closeAll();
        frame();
    }
    // The creation request's initials, name and emblem.
    struct Creation {
        std::string initials, name;
        uint32_t icon = 0;
    };
    // Reads fixed offsets: the emblem as a little-endian word at byte 12, eight bytes of initials
    // at 16 and 32 bytes of name at 24, so the body must hold at least 56 bytes. Emblem bytes 3
    // and 0 give 3 | 0 << 8 = 3.
    static Creation creation(const Request& request) {
        const auto& b = request.second;
        auto text = [&](size_t at, size_t width) {
            std::string s(b.begin() + long(at), b.begin() + long(at + width));
            // Cuts the padding at the first zero byte. A text that fills its whole width has none;
            // find then gives npos and substr keeps it all.
            return s.substr(0, s.find('\0'));
        };
        return {text(16, 8), text(24, 32), uint32_t(b[12] | b[13] << 8)};
    }
};

// Level 4 is the last one below the gate. Both texts are typed because at level 5 they would open
// the button, so its staying shut is the gate's doing.
TEST_F(AllianceCreateTabTest, ACityHallBelowFiveShowsTheDialogAndKeepsCreateShut) {
    auto tab = openCreateTab(4);
    ASSERT_TRUE(tab);
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    EXPECT_EQ(dialogTitle(), "alert.title.hint");
    type(tab->nameInput(), "\u738b\u56fd");
    type(tab->initialsInput(), "\u738b");
    EXPECT_FALSE(tab->createButton()->enabled());
}

TEST_F(AllianceCreateTabTest, CountersAndTheCreateButtonFollowTheTyping) {
    auto tab = openCreateTab(5);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    EXPECT_EQ(tab->nameCounter()->text(), "15alliance.noJoinAlliance.createAlliance.remainChar");
    EXPECT_EQ(tab->nameInput()->prompt(), "Name here");
    EXPECT_EQ(tab->nameInput()->text(), "") << "the placeholder is no text";
    struct Case {
        const char* name;
        const char* initials;
        const char* nameLeft;
        const char* initialsLeft;
        bool open;
    };
    // The cases run on one tab, so the button also has to close again when the third case empties
    // the name. A Chinese character takes 3 of the name's 15 and a digit takes 1: five characters
    // leave 0, "123" leaves 12. The initials start at 2 and lose one for each Chinese character,
    // down to 0.
    for (const Case& c :
         {Case{"\u4e00\u4e8c\u4e09\u56db\u4e94", "", "0", "2", false}, Case{"123", "\u738b", "12", "1", true},
          Case{"", "\u738b\u738b", "15", "0", false},
          // Beyond the limits and outside the character set nothing more is taken.
          Case{"\u4e00\u4e8c\u4e09\u56db\u4e94\u516d", "ab\u738b\u738b\u738b", "0", "0", true}}) {
        SCOPED_TRACE(c.name);
        type(tab->nameInput(), c.name);
        type(tab->initialsInput(), c.initials);
        // The counter is the number followed by the key path, which begins with an a. Comparing
        // one character past the digits keeps an expected "1" from matching "12".
        EXPECT_EQ(tab->nameCounter()->text().substr(0, std::string(c.nameLeft).size() + 1),
                  std::string(c.nameLeft) + "a");
        EXPECT_EQ(tab->initialsCounter()->text().substr(0, 2), std::string(c.initialsLeft) + "a");
        EXPECT_EQ(tab->createButton()->enabled(), c.open);
    }
}

// The name comes first in the joined text, so a digit leading the name leads the whole and is
// refused, while initials of "1" land behind the name and pass.
TEST_F(AllianceCreateTabTest, NameAndInitialsAreTestedJoinedAndSentAsTyped) {
    auto tab = openCreateTab(6);
    ASSERT_TRUE(tab);
    struct Case {
        const char* name;
        const char* initials;
        bool sent;
    };
    for (const Case& c : {Case{"1\u738b", "\u738b", false},       // a leading digit
                          Case{"\u738b 1", "\u738b", false},      // a blank inside
                          Case{"\u738b", "1", true},              // initials may start with a digit
                          Case{" \u738b\u56fd", "\u738b", true},  // trimmed only for the test
                          Case{"\u738b", "\u738b", true}}) {      // one character is enough
        SCOPED_TRACE(c.name);
        // Drops the toasts of the case before, so toasts holds this press alone.
        game::HintView::resetForTests();
        // Set directly, not through type, so the text stands exactly as given, blanks included.
        tab->nameInput()->setText(c.name);
        tab->initialsInput()->setText(c.initials);
        ASSERT_TRUE(tab->createButton()->enabled());
        tap(tab->createButton());
        frame();
        if (!c.sent) {
            EXPECT_EQ(toasts(),
                      std::vector<std::string>{"alliance.noJoinAlliance.createAlliance.createError"});
            EXPECT_TRUE(sent(0).empty());
            continue;
        }
        const auto requests = sent(1);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].first, ALLIANCE_CREATE);
        EXPECT_EQ(requests[0].second[0], 1u) << "action 1";
        const Creation made = creation(requests[0]);
        EXPECT_EQ(made.name, c.name);
        EXPECT_EQ(made.initials, c.initials);
        EXPECT_EQ(made.icon, 1u) << "no emblem chosen goes as 1";
        EXPECT_FALSE(tab->createButton()->enabled()) << "a second press waits for the answer";
        // Without an answer the button would stay shut and the next case would fail at its first
        // assertion.
        refused();
        EXPECT_TRUE(tab->createButton()->enabled()) << "a refusal lets the player try again";
    }
}

TEST_F(AllianceCreateTabTest, TheChosenEmblemIsShownAndSent) {
    auto tab = openCreateTab(5);
    ASSERT_TRUE(tab);
    // No choice is held as 0 in the tab and becomes 1 in the request.
    EXPECT_EQ(tab->chosenIcon(), 0u);
    tap(std::dynamic_pointer_cast<rt::PackButton>(tab->getChildByName(AllianceCreatTabPage::BROWSE_NAME)));
    frame();
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    auto chooser =
        std::dynamic_pointer_cast<game::IconSuspend>(engine::JAlert::openAlerts().back()->itemRender());
    ASSERT_TRUE(chooser && chooser->page());
    // Only the alliance emblems, the first preselected while the player has none.
    EXPECT_EQ(chooser->page()->ids(), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(chooser->chosen(), 1u);
    // choose takes a position counted from 0: position 2 of 1, 2, 3, 4 is emblem 3.
    chooser->page()->choose(2);
    chooser->onChoose();
    frame();
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    EXPECT_EQ(tab->chosenIcon(), 3u);
    // Both texts are needed before the button takes a press.
    tab->nameInput()->setText("\u738b\u56fd");
    tab->initialsInput()->setText("\u738b");
    tap(tab->createButton());
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(creation(requests[0]).icon, 3u);
}

}  // namespace
}  // namespace alliancepanel
