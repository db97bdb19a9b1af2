// The bookmark panel and dialog over the sample UI pack: the list asked for
// once per login and shown at the frame with the end flag, a change of kind
// moving the row to the end of the other list, `collectNo` after the last
// deletion, the go button's road to the tile, and the dialog's name checks
// (blank or a listed word refused, the names the map proposes taken),
// its 32-byte name field and the item prompt before an add.

#include <gtest/gtest.h>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "../city/panel/PanelFinger.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/module/collect/logic/PosCollectLogic.h"
#include "game/module/collect/view/PosCollectMediator.h"
#include "game/module/collect/view/PosCollectRender.h"
#include "game/module/collect/view/PosCollectShowPage.h"
#include "game/module/collect/view/PosCollectShowPageItem.h"
#include "game/module/collect/view/PosCollectSkin.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/utils/WordUtils.h"
#include "peer/Wire.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/controls/TextInput.h"

namespace {

using game::PosCollectData;
using game::PosCollectLogic;
using game::PosCollectMediator;
using game::PosCollectRender;

// One bookmark as a 5226 message carries it. The tests use type 1 for the friend tab and type 2
// for the enemy tab, and the name travels in a fixed field of 32 bytes.
struct Mark {
    uint64_t key;
    uint32_t x, y, kingdom, type;
    std::string name;
};

// Plays both ends of the bookmark protocol: receive() feeds hand-made answers into the client, and
// sent() decodes the requests that a loopback server has collected. No answer comes by itself, so
// a test can look at the panel between a request and its answer.
class PosCollectPanelTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts the closing tag off so that more keys can follow, and the return puts it back. This
        // needs the inherited text to end in exactly that tag, with nothing after it.
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys = {"Z_KXY",
                                         "tempWord266",
                                         "tempWord267",
                                         "tempWord268",
                                         "shopBag.useItem",
                                         "ChangeNameView.have",
                                         "ChangeNameView.buttonDes",
                                         "CentralCitySkin.Arltitle"};
        for (const char* key : {"collectTitle", "collectFriend", "collectEnemy", "collectPos",
                                "collectAddres", "collectDel", "collectEdit", "collectGo", "collectNo",
                                "addCollectTitle", "collectTxtShow", "collectType", "collectConfirm"})
            keys.push_back(std::string("collect.") + key);
        return xml + citypanel::keysXml(keys) + "</language>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        // The bookmark store is a singleton, so marks and the flag of a finished query would pass
        // from one test to the next. It is emptied here and again in TearDown.
        PosCollectData::getInstance().dataDispose();
        game::WordUtils::resetForTests();
        // Adds two events to the busEvents record. The lambda keeps the bare pointer, so the
        // characters behind it must outlive the listener, as those of a literal and of the event's
        // own constant do.
        for (const char* type : {game::CountryMarchEvent::GOTO_ISO_POS.c_str(), "look_other_server"})
            _marks.emplace_back(
                engine::Pools::eventDispatcher->addEventListener(type, [this, type](rt::Event& e) {
                    busEvents.push_back(type);
                    // The pointer form of any_cast gives null for another payload type instead of
                    // throwing, so an event without a point is still recorded and leaves goneTo as
                    // it was.
                    if (const auto* at = std::any_cast<rt::Point>(&e.data())) goneTo = *at;
                }));
    }
    // GoogleTest runs this after a skipped SetUp too, when no listener was added. The listeners go
    // first because they write into this fixture, and the word list goes so that the next test
    // does not refuse names by it.
    void TearDown() override {
        _marks.clear();
        PosCollectData::getInstance().dataDispose();
        engine::Pools::languageWord.reset();
        game::WordUtils::resetForTests();
        CityPanelFixture::TearDown();
    }
    // Builds one answer frame: the action, three fields with fixed values here, the end flag, the
    // number of marks, then the marks themselves. The message is handled within the call, so a
    // test can check store and page right after it.
    static void receive(uint16_t action, uint16_t endFlag, const std::vector<Mark>& marks) {
        testpeer::FrameWriter f(5226);
        f.u16(action).u16(0).u32(0).u32(20).u16(endFlag).u16(uint32_t(marks.size()));
        for (const Mark& m : marks)
            f.u64(m.key).u16(m.x).u16(m.y).u16(m.kingdom).u16(m.type).fixedStr(m.name, 32);
        const auto bytes = f.bytes();
        // receiveMsg gets the frame without its first two bytes, whereas sent() drops four because
        // it starts reading at the action.
        rt::ByteArray body(std::vector<uint8_t>(bytes.begin() + 2, bytes.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(body);
    }
    std::shared_ptr<PosCollectMediator> open() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<PosCollectMediator>());
        frame();
        return openPanel<PosCollectMediator>();
    }
    // The names on the tab now showing, in list order. Rows that hold no data are passed over, so
    // an empty result means no bookmark is shown even if the list still has row objects.
    static std::vector<std::string> names(const std::shared_ptr<PosCollectMediator>& panel) {
        std::vector<std::string> out;
        for (const auto& row : panel->skin()->page()->list()->items())
            if (auto mark = std::dynamic_pointer_cast<game::PosCollectShowPageItem>(row);
                mark && row->hasData())
                out.push_back(mark->nameText()->text());
        return out;
    }
    // Null when no alert has the dialog's id, so the tests use it both to reach the dialog and to
    // see whether it is still open.
    static std::shared_ptr<PosCollectRender> bookmarkDialog() {
        auto alert = engine::JAlert::getAlertById(PosCollectRender::RENDER_ID);
        return alert ? std::dynamic_pointer_cast<PosCollectRender>(alert->itemRender()) : nullptr;
    }
    // The protocol, action, kind parameter and first entry's kind and name of a 5226 request.
    struct Sent {
        uint32_t action, param, x, y, kingdom, type;
        std::string name;
    };
    // Reads the same layout that receive() writes. A request without entries, such as the list
    // query, returns early and leaves the tile, kingdom, type and name at zero or empty. The key
    // is read just to step over it.
    static Sent sent(const std::vector<uint8_t>& frame) {
        const std::vector<uint8_t> body(frame.begin() + 4, frame.end());
        testpeer::WireReader in(body);
        Sent s{};
        s.action = in.u16();
        in.u16();
        s.param = in.u32();
        in.u32();
        in.u16();
        if (in.u16() == 0) return s;
        in.u64();
        s.x = in.u16();
        s.y = in.u16();
        s.kingdom = in.u16();
        s.type = in.u16();
        s.name = in.fixedStr(32);
        return s;
    }

    // Empty until a recorded event brings a point; a later point replaces an earlier one.
    std::optional<rt::Point> goneTo;

private:
    std::vector<rt::ScopedListener> _marks;
};

TEST_F(PosCollectPanelTest, TheListIsAskedOncePerLoginAndShownAtTheFrameWithTheEndFlag) {
    // The server has to stand before open(), because opening the panel is what sends the query.
    nettest::LoopbackGameConnection server;
    auto panel = open();
    ASSERT_TRUE(panel);
    auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(sent(frames[0]).action, 3u);
    EXPECT_TRUE(panel->skin()->page()->emptyText()->visible());
    // End flag 0: the marks are stored but the page is not refreshed. After the next frame the
    // friend tab shows Ally from this one and Far from that one, while Wolves, type 2, belongs to
    // the other tab.
    receive(3, 0, {{601, 84, 352, 1, 1, "Ally"}, {602, 86, 355, 1, 2, "Wolves"}});
    EXPECT_TRUE(names(panel).empty()) << "only the last frame tells the page";
    EXPECT_FALSE(PosCollectData::getInstance().isInitQuery);
    receive(3, 1, {{603, 90, 360, 2, 1, "Far"}});
    EXPECT_TRUE(PosCollectData::getInstance().isInitQuery);
    EXPECT_EQ(names(panel), (std::vector<std::string>{"Ally", "Far"}));
    EXPECT_FALSE(panel->skin()->page()->emptyText()->visible());
    auto rows = panel->skin()->page()->list()->items();
    auto first = std::dynamic_pointer_cast<game::PosCollectShowPageItem>(rows[0]);
    // The sample language maps each key to its own path, so the label shows as its key, followed
    // by kingdom 1, x 84 and y 352.
    EXPECT_EQ(first->addressLine()->text(), "collect.collectAddresZ_KXY:1 :84 :352");

    engine::PanelManager::instance().removeAllPanel();
    frame();
    panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(names(panel), (std::vector<std::string>{"Ally", "Far"})) << "from the store";
    EXPECT_EQ(server.frames(2).size(), 1u) << "no second query in one login";
    // Emptying the store clears isInitQuery, which stands for a new login here; the next open()
    // therefore queries again.
    PosCollectData::getInstance().dataDispose();
    engine::PanelManager::instance().removeAllPanel();
    frame();
    open();
    EXPECT_EQ(server.frames(2).size(), 2u) << "a new login asks again";
}

TEST_F(PosCollectPanelTest, AChangeOfKindMovesTheRowToTheEndOfTheOtherList) {
    auto panel = open();
    receive(3, 1, {{601, 84, 352, 1, 1, "Ally"}, {602, 86, 355, 1, 2, "Wolves"}});
    // Action 4 is the answer to an edit. Key 601 comes back as type 2, so it leaves the friend
    // list and is appended behind 602 rather than sorted before it. End flag 0 does not hold this
    // change back.
    receive(4, 0, {{601, 84, 352, 1, 2, "Ally"}});
    EXPECT_TRUE(PosCollectData::getInstance().listFriend().empty());
    EXPECT_EQ(PosCollectData::getInstance().listEnemy(), (std::vector<std::string>{"602", "601"}));
    EXPECT_TRUE(panel->skin()->page()->emptyText()->visible()) << "the friend tab is empty now";
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    ASSERT_TRUE(finger.press("collectEnemy"));
    EXPECT_EQ(names(panel), (std::vector<std::string>{"Wolves", "Ally"}));
}

TEST_F(PosCollectPanelTest, DeletingTheLastBookmarkOfATabShowsCollectNo) {
    nettest::LoopbackGameConnection server;
    auto panel = open();
    receive(3, 1, {{601, 84, 352, 1, 1, "Ally"}});
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    // The bookmark's key is part of the button's name, which picks out the row to press.
    ASSERT_TRUE(finger.press("collectDel601"));
    const auto frames = server.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    // Frame 0 is the list query sent by open(), so the deletion is frame 1.
    EXPECT_EQ(sent(frames[1]).action, 2u);
    EXPECT_FALSE(panel->skin()->page()->emptyText()->visible()) << "the row goes with the answer";
    receive(2, 0, {{601, 84, 352, 1, 1, "Ally"}});
    EXPECT_TRUE(names(panel).empty());
    EXPECT_TRUE(panel->skin()->page()->emptyText()->visible());
    EXPECT_EQ(panel->skin()->page()->emptyText()->text(), "collect.collectNo");
}

TEST_F(PosCollectPanelTest, GoClosesThePanelsAndMovesTheMapOfTheOwnKingdomToTheTile) {
    auto panel = open();
    receive(3, 1, {{601, 84, 352, 2, 1, "Far"}});
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    ASSERT_TRUE(finger.press("collectGo601"));
    // The order matters as well as the set: the kingdom event comes first, then the panels close,
    // then the map is sent to the tile.
    EXPECT_EQ(busEvents, (std::vector<std::string>{"look_other_server", game::ViewManager::REMOVE_ALL_PANEL,
                                                   game::CountryMarchEvent::GOTO_ISO_POS}));
    ASSERT_TRUE(goneTo);
    EXPECT_EQ(goneTo->x, 84);
    EXPECT_EQ(goneTo->y, 352);
}

TEST_F(PosCollectPanelTest, TheDialogRefusesBlankNamesAndListedWordsAndTakesTheNamesTheMapProposes) {
    engine::Pools::languageWord = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<w><a>bad</a></w>"));
    // Reset after the new list is in place, so that the word check starts from it.
    game::WordUtils::resetForTests();
    nettest::LoopbackGameConnection server;
    PosCollectRender::open({84, 352, 1, "", 2, false, {}});
    frame();
    auto dialog = bookmarkDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->showsHint());
    EXPECT_EQ(dialog->tileLine()->text(), "collect.collectPos: Z_KXY:1 :84 :352");
    dialog->nameInput()->setFocus();
    EXPECT_EQ(dialog->nameInput()->text(), "") << "the hint goes on focus";
    // Three spaces count as blank. The second name shows that the listed "bad" is found inside a
    // longer name and whatever its case.
    for (const char* bad : {"   ", "a Bad camp"}) {
        dialog->nameInput()->setText(bad);
        dialog->onConfirm();
        EXPECT_FALSE(engine::JAlert::getAlertById(game::UseItenPrompt::RENDER_ID)) << bad;
        EXPECT_TRUE(bookmarkDialog()) << bad;
    }
    // A resource field's title (its level before its resource), players' names with a space or a
    // leading digit, two words typed: a name, not an identifier.
    for (const char* proposed : {"5\u7ea7\u519c\u7530", "Ann Lee", "9Lives", "two words", "Camp"}) {
        dialog->nameInput()->setText(proposed);
        dialog->chooseKind(1);
        dialog->onConfirm();
        EXPECT_TRUE(engine::JAlert::getAlertById(game::UseItenPrompt::RENDER_ID))
            << proposed << ": an add asks for the item first";
        // The prompt is closed before the next round, or the one left over would satisfy the check
        // for the following name.
        engine::JAlert::close({game::UseItenPrompt::RENDER_ID});
        frame();
        EXPECT_TRUE(bookmarkDialog()) << proposed;
    }
    EXPECT_EQ(server.frames(1).size(), 0u) << "nothing is sent before the prompt's button";
}

TEST_F(PosCollectPanelTest, TheNameStopsAtTheThirtyTwoBytesOfItsField) {
    PosCollectRender::open({84, 352, 1, "", 2, false, {}});
    frame();
    auto dialog = bookmarkDialog();
    ASSERT_TRUE(dialog);
    dialog->nameInput()->setFocus();
    // Twenty characters are allowed, but twelve of three bytes already fill 36.
    for (int i = 0; i < 12; ++i) dialog->nameInput()->insertText("营");
    // Ten characters make 30 bytes and an eleventh would make 33, over the limit of 32, so it is
    // left out whole rather than cut. size() counts bytes, length() characters.
    EXPECT_EQ(dialog->nameInput()->text().size(), 30u);
    EXPECT_EQ(dialog->nameInput()->length(), 10);
    // The 26 letters and 6 digits fill the 32 bytes exactly, so the three-byte character after
    // them is dropped.
    EXPECT_EQ(PosCollectLogic::fitName("abcdefghijklmnopqrstuvwxyz012345営"),
              "abcdefghijklmnopqrstuvwxyz012345");
    EXPECT_EQ(PosCollectLogic::fitName("ab"), "ab");
}

TEST_F(PosCollectPanelTest, AnEditSendsTheKeyTheNewKindAndTheNameAtOnce) {
    nettest::LoopbackGameConnection server;
    PosCollectRender::open({84, 352, 1, "Ally", 0, true, game::UInt64(601, 0)});
    frame();
    auto dialog = bookmarkDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->nameInput()->text(), "Ally");
    dialog->chooseKind(2);
    dialog->onConfirm();
    const auto frames = server.frames(1);
    // No panel was opened, so there is no list query and the edit is the first frame. Unlike an
    // add, it goes out without the item prompt.
    ASSERT_EQ(frames.size(), 1u);
    const Sent edit = sent(frames[0]);
    EXPECT_EQ(edit.action, 4u);
    // The kind chosen as 2 goes out as type 3, one more than the dialog's index.
    EXPECT_EQ(edit.type, 3u);
    EXPECT_EQ(edit.name, "Ally");
    EXPECT_EQ(edit.x, 0u) << "an edit sends no tile";
    frame();
    // No answer was fed in, so the dialog closes on sending and does not wait for the server.
    EXPECT_FALSE(bookmarkDialog()) << "closed at once";
}

}  // namespace
