// The chat lines by sender kind (a player with VIP and tag, the system,
// another kingdom's player, the player's own line, markup in a name or a
// text), a row reused, a long text, the newest row in view after a refresh
// that comes while the list still settles, the pull that asks one older page
// of the channel on view (also when its lines do not fill the list), and the
// portrait's pop-up: copy puts the text alone on the clipboard.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../information/InformationSamples.h"
#include "ChatViewFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "game/common/PlayerPageHook.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/module/chat/view/ChatItem.h"
#include "game/module/chat/view/ChatList.h"
#include "game/module/chat/view/ChatSuspendRender.h"
#include "runtime/app/Clipboard.h"
#include "runtime/display/Scale9Image.h"
#include "support/TouchDriver.h"

namespace {

using namespace chatviewtest;
using game::ChatItem;
using game::ChatVo;

// Tests chat rows at two scales: some drive a single ChatItem made by row(), the others fill a
// ChatList and either advance its time or put a simulated finger on it. Lines come from the
// fixture's line(), and a sender id of OWN in place of OTHER is what turns a row to the mirrored
// side. SetUp fills the store, gives the pop-ups a layer and resets the clipboard; TearDown undoes
// the state that outlives a test, namely the static page hook and the clipboard. The base's SetUp
// has to come first, since it may skip the test and the later steps rely on what it makes.
class ChatLineViewsTest : public ChatViewFixture {
protected:
    void SetUp() override {
        ChatViewFixture::SetUp();
        // A skip in the base's SetUp returns from that function alone, so without this check the
        // lines below would still run and dereference store in a test already marked as skipped.
        if (IsSkipped()) return;
        informationsamples::rows(*store);
        // The pop-ups go on the alerts layer, or on the windows layer when alerts is null. 1136 by
        // 640 is also the stage size given to TouchDriver below.
        game::Suspend::initilize(alerts ? alerts : windows, 1136, 640);
        rt::Clipboard::resetForTests();
    }
    void TearDown() override {
        // The copy test fills this static with a lambda that holds a reference to a local vector.
        // Left in place, a call from a later test would write through a dead reference.
        game::PlayerPageHook::open = nullptr;
        rt::Clipboard::resetForTests();
        ChatViewFixture::TearDown();
    }
    static std::shared_ptr<ChatItem> row() { return engine::JOpenListItem::create<ChatItem>(600.0); }
};

// One row of the sender table. make edits a line that starts as Vesna saying "Hello"; the
// remaining fields hold what the ChatItem must report afterwards.
struct Kind {
    const char* name;
    std::function<void(ChatVo&)> make;
    // Fragments of the row's text, searched for one by one, so neither their order nor the text
    // between them is fixed.
    std::vector<std::string> shows;
    std::string portrait;
    // tapOpens tells whether a tap on the portrait must reach the tap handler; the system's line
    // is the one case where it must not.
    bool mirrored, otherServer, tapOpens;
};

// Runs each kind through the same path: edit the line, fill a new row, compare text, portrait and
// side, then tap the portrait on a real layer.
TEST_F(ChatLineViewsTest, EachSenderKindHasItsNameBubblePortraitAndSide) {
    const Kind kinds[] = {
        {"a VIP with a tag",
         [](ChatVo& v) {
             v.vip = 3;
             v.vipAct = true;
             // The tag is stored bare and expected in brackets, so the row adds them: "WLF" is
             // looked for as "[WLF]".
             v.szAllinaceFlag = "WLF";
         },
         {"[VIP.3]", "[WLF]", "Vesna\nHello"},
         "hero/2.img",
         false,
         false,
         true},
        {"a hidden VIP level",
         [](ChatVo& v) { v.vip = 3; },
         {"Vesna\nHello"},
         "hero/2.img",
         false,
         false,
         true},
        {"the system",
         [](ChatVo& v) {
             // Changing the sender's id is what makes this a system line. With lookFace cleared,
             // the portrait expected is the item's own SYSTEM_PORTRAIT, not a hero's picture.
             v.nId = ChatVo::SYSTEM_ID;
             v.lookFace = 0;
         },
         {"<font color='#ff0000'>", "Hello"},
         ChatItem::SYSTEM_PORTRAIT,
         false,
         false,
         false},
        {"another kingdom",
         [](ChatVo& v) { v.serverId = 2; },
         {"{Kingdom2}Vesna"},
         "hero/2x.img",
         false,
         true,
         true},
        {"the home kingdom named",
         [](ChatVo& v) { v.serverId = HOME_KINGDOM; },
         {"Vesna\nHello"},
         "hero/2.img",
         false,
         false,
         true},
        {"the player's own",
         [](ChatVo& v) { v.nId = OWN; },
         {"Vesna\nHello"},
         "hero/2.img",
         true,
         false,
         true},
        {"markup in a name and a text",
         [](ChatVo& v) {
             // The row's text is itself markup, as the font tag in the system case shows, so what
             // a player typed has to be escaped before it goes in. "<b>Cid</b>" must come out as
             // "&lt;b&gt;Cid&lt;/b&gt;", and apostrophes and ampersands are escaped too.
             v.szName = "<b>Cid</b>";
             v.szContents = "<font color='#00ff00'>gold</font> & more";
         },
         {"&lt;b&gt;Cid&lt;/b&gt;", "&lt;font color=&apos;#00ff00&apos;&gt;gold&lt;/font&gt; &amp; more"},
         "hero/2.img",
         false,
         false,
         true},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        auto vo = line(OTHER, "Vesna", "Hello");
        // The edits come before setData, so the row is filled once from the finished line.
        k.make(*vo);
        auto item = row();
        std::vector<std::shared_ptr<ChatVo>> tapped;
        // Keeps the lines handed to the handler, so after the single tap below the count is 1 for
        // a portrait that opens something and 0 for the system's.
        item->setTapHandler([&](const std::shared_ptr<ChatVo>& l) { tapped.push_back(l); });
        item->setData(vo);
        for (const std::string& part : k.shows)
            EXPECT_NE(item->lineText()->text().find(part), std::string::npos) << item->lineText()->text();
        EXPECT_EQ(item->portrait()->url(), k.portrait);
        EXPECT_EQ(item->mirrored(), k.mirrored);
        EXPECT_EQ(item->otherServer(), k.otherServer);
        EXPECT_TRUE(item->bubble()->visible());
        // The flag alone would not show that the layout changed, so a mirrored row must also have
        // its portrait to the right of its text.
        if (k.mirrored) {
            EXPECT_GT(item->portraitButton()->x(), item->lineText()->x());
        }
        windows->addChild(item);  // on screen, where a finger reaches its portrait
        tap(item->portraitButton());
        EXPECT_EQ(tapped.size(), k.tapOpens ? 1u : 0u);
        EXPECT_FALSE(item->ageText()->text().empty());
        // Takes the row off the layer, so the next case's tap cannot land on a row left over from
        // this one.
        item->removeFromParent(true);
    }
}

// Fills one row twice, with clear() between, to show that the mirrored layout of the first line
// does not survive into the second.
TEST_F(ChatLineViewsTest, AReusedRowStandsAtTheLeftAgainAndALongTextGrowsTheBubble) {
    auto item = row();
    item->setData(line(OWN, "Me", "Hi"));
    ASSERT_TRUE(item->mirrored());
    item->clear();
    item->setData(line(OTHER, "Vesna", "one\ntwo\nthree\nfour\nfive\nsix"));
    EXPECT_FALSE(item->mirrored());
    EXPECT_DOUBLE_EQ(item->portraitButton()->x(), 0);
    // Six lines of text must push the bubble past its minimum. This makes the next check
    // meaningful: the height there comes from the text plus 25, not from the minimum.
    EXPECT_GT(item->bubble()->height(), item->minBubbleHeight());
    EXPECT_DOUBLE_EQ(item->bubble()->height(), item->lineText()->height() + 25);
}

// Rows in view against the list's window: the newest row whole at the
// bottom, and every row on show meeting the window (none above its top).
void expectNewestAtTheBottom(const game::ChatList& list, double height) {
    // Guards back() below against an empty list. A failed ASSERT leaves this helper only; the
    // calling test goes on.
    ASSERT_FALSE(list.items().empty());
    // Row positions are measured in the scrolled content, so taking the scroll position away gives
    // the place in the window. With a height of 400 and top at 250, a newest row at 590 that is 60
    // high has its foot at 590 + 60 - 250 = 400, which just fits; the half point allows for
    // rounding.
    const double top = list.verticalScrollPosition();
    const auto& newest = list.items().back();
    EXPECT_TRUE(newest->isInView());
    EXPECT_TRUE(newest->visible());
    EXPECT_GE(newest->y() - top, -0.5) << "the newest row's top is in the window";
    EXPECT_LE(newest->y() + newest->getHeight() - top, height + 0.5)
        << "the newest row's foot is in the window";
    for (const auto& row : list.items()) {
        // Hidden rows may keep any position, so the window check applies to rows on show.
        if (!row->visible()) continue;
        SCOPED_TRACE(row->index());
        EXPECT_GT(row->y() + row->getHeight() - top, 0) << "a row on show above the list's top";
        EXPECT_LT(row->y() - top, height) << "a row on show below the list's foot";
    }
}

// Fills a list, refreshes it with one more line and checks the bottom both times. The start counts
// take in a short list, longer ones and the two sides of the store's limit.
TEST_F(ChatLineViewsTest, AfterARefreshWithOneMoreLineTheNewestRowStandsAtTheBottom) {
    // Lines already shown before the refresh; the store keeps at most 24.
    for (size_t before : {size_t(3), size_t(8), size_t(23), size_t(24)}) {
        SCOPED_TRACE(before);
        constexpr double HEIGHT = 400;
        auto list = std::make_shared<game::ChatList>(600.0, HEIGHT);
        windows->addChild(list);
        std::vector<std::shared_ptr<ChatVo>> lines;
        for (size_t i = 0; i < before; ++i)
            lines.push_back(line(OTHER, "Vesna", i % 3 ? "short" : "one\ntwo\nthree"));
        list->setType(1);
        list->setLines(lines);
        list->goBottom();
        // Lays the list out now, so the first check does not depend on a frame having passed.
        list->validate();
        expectNewestAtTheBottom(*list, HEIGHT);
        // The echo of the player's own line, as the panel shows a refresh,
        // comes while the list may still be settling.
        list->advanceTime(0.1);
        lines.push_back(line(OWN, "Me", "echo"));
        // Follows the store's limit: from 23 lines the echo makes 24 and nothing goes, from 24 it
        // makes 25 and the oldest is dropped. In that last case the count stays the same although
        // the content has moved by one.
        if (lines.size() > game::ChatData::MAX) lines.erase(lines.begin());
        list->clear(false, true);
        list->setType(1);
        list->setLines(lines);
        list->goBottom();
        // Twenty steps of 0.1 give the list two seconds to settle before it is measured.
        for (int i = 0; i < 20; ++i) list->advanceTime(0.1);
        EXPECT_EQ(list->shownCount(), lines.size());
        // Indexes start at 0, so with 3 lines before the refresh there are 4 after it and the last
        // row must carry index 3.
        EXPECT_EQ(list->items().back()->index(), int(lines.size()) - 1) << "the newest line has its row";
        expectNewestAtTheBottom(*list, HEIGHT);
        list->dispose();
        list->removeFromParent();
    }
}

// One pull of the finger and the request it must cause. In the cases that ask, the page expected
// equals canAskMore, and a canAskMore of 0 means there is no page left to ask.
struct Pull {
    const char* name;
    // id is a room for type 3 and a friend for type 4; the alliance, type 2, needs none and has 0.
    uint32_t type, id, canAskMore;
    double distance;
    // The 5130 action asked and the page; none when 0.
    uint32_t action, page;
};

// Pulls the list down from the same point in each case and looks at the label while the finger is
// down, then at the request after it lifts.
TEST_F(ChatLineViewsTest, APullPastOneHundredPointsAsksOnePageOfTheChannelOnView) {
    const Pull pulls[] = {
        {"alliance", 2, 0, 2, 200, 6, 2},     {"a room", 3, 17, 3, 200, 7, 3},
        {"a friend", 4, 9, 2, 200, 8, 2},     {"too short", 2, 0, 2, 80, 0, 0},
        {"nothing more", 2, 0, 0, 200, 0, 0},
    };
    for (const Pull& p : pulls) {
        SCOPED_TRACE(p.name);
        // A new server for each case, so its record starts empty and one request means one from
        // this pull.
        nettest::LoopbackGameConnection server;
        // The flag sits in the ChatData singleton and would carry over from the case before, so
        // each pull starts with it off.
        game::ChatData::getInstance().sending = false;
        testsupport::TouchDriver driver(1136, 640);
        auto list = std::make_shared<game::ChatList>(600.0, 500.0);
        list->setElasticity(1);
        driver.stage()->addChild(list);
        list->setType(p.type);
        // The id goes to one of the two fields and the other gets 0: room 17 sets the room to 17
        // and the friend to 0, friend 9 the reverse.
        list->setRoomId(int32_t(p.type == 3 ? p.id : 0));
        list->setFId(p.type == 4 ? p.id : 0);
        list->setCanAskMore(p.canAskMore);
        list->setLines({line(OTHER, "Vesna", "a", p.type, p.id), line(OTHER, "Vesna", "b", p.type, p.id)});
        list->goBottom();
        driver.down(300, 50);
        driver.moveTo(300, 50 + p.distance, 10);
        // Both conditions must hold. A pull of 80 fails the distance, and the last case pulls 200
        // but has no page left, so neither shows the label.
        EXPECT_EQ(list->labelShown(), p.distance > 100 && p.canAskMore > 0);
        driver.up();
        // Gives the list ninety frames to come to rest after the finger lifts; the label must be
        // gone in every case, asked or not.
        driver.frames(90);
        EXPECT_FALSE(list->labelShown());
        const auto asked = requests(server, p.action ? 1 : 0);
        if (p.action) {
            ASSERT_EQ(asked.size(), 1u) << "one page";
            EXPECT_EQ(asked[0], (std::pair<uint32_t, uint32_t>{5130, p.action}));
            const auto frame = server.frames(1).front();
            // Past the length and the protocol: the page (nParam1) at 64, the room or friend at 72.
            EXPECT_EQ(uint32_t(frame[64] | frame[65] << 8), p.page);
            // The alliance has no id to compare. Two bytes, low one first, are enough to read the
            // ids used here, 17 and 9.
            if (p.id) {
                EXPECT_EQ(uint32_t(frame[72] | frame[73] << 8), p.id);
            }
        } else {
            EXPECT_TRUE(asked.empty());
        }
        list->dispose();
    }
}

// Taps portraits through a real list, for another player's row and for the player's own, so
// touches have to pass the list's own scroll handling to reach the button.
TEST_F(ChatLineViewsTest, AFingerOnAPortraitInTheListOpensItsPopUp) {
    testsupport::TouchDriver driver(1136, 640);
    auto list = std::make_shared<game::ChatList>(600.0, 400.0);
    driver.stage()->addChild(list);
    list->setType(1);
    list->setLines({line(OTHER, "Vesna", "a"), line(OWN, "Me", "b")});
    list->goBottom();
    driver.frames(2);
    for (const auto& row : list->items()) {
        auto item = std::dynamic_pointer_cast<ChatItem>(row);
        ASSERT_TRUE(item);
        SCOPED_TRACE(item->portraitButton()->name());
        // The finger goes to the middle of the portrait: a face at 10, 20 that measures 80 by 80
        // is tapped at 50, 60.
        const rt::Rectangle face = item->portraitButton()->getBounds(nullptr);
        driver.tap(face.x + face.width / 2, face.y + face.height / 2);
        driver.frames(2);
        EXPECT_TRUE(game::Suspend::hasOne()) << "the pop-up opens";
        // Without this the pop-up from the first row would still be open, and hasOne() would pass
        // for the second row whatever its tap did.
        game::Suspend::closeAll();
        driver.frames(2);
    }
    list->dispose();
}

// Opens the pop-up afresh for each button, since a press closes it. The checks after the loop
// compare whole lists, so a second toast or a page opened by the copy button would fail them.
TEST_F(ChatLineViewsTest, CopyPutsTheTextAloneOnTheClipboardAndLookInfoOpensTheSendersPage) {
    std::vector<uint32_t> opened;
    game::PlayerPageHook::open = [&](uint32_t id) { opened.push_back(id); };
    auto vo = line(OTHER, "Vesna", "Meet at the <gate>");
    // With a tag on the line, copying the row as displayed would differ from copying the text. The
    // angle brackets in the text likewise show that the copy is not the escaped form.
    vo->szAllinaceFlag = "WLF";
    for (const char* button : {game::ChatSuspendRender::COPY, game::ChatSuspendRender::LOOK_INFO}) {
        SCOPED_TRACE(button);
        game::ChatSuspendRender::show(*vo);
        ASSERT_TRUE(game::Suspend::hasOne());
        auto render = std::dynamic_pointer_cast<game::ChatSuspendRender>(
            game::Suspend::openSuspends().back()->itemRender());
        ASSERT_TRUE(render);
        EXPECT_EQ(render->buttons().size(), 3u);
        for (const auto& b : render->buttons()) EXPECT_DOUBLE_EQ(b->height(), 50);
        const auto pressed = std::find_if(render->buttons().begin(), render->buttons().end(),
                                          [&](const auto& b) { return b->name() == button; });
        // The iterator is dereferenced in the next step, which is not allowed for end(), so a
        // missing button has to stop the test here.
        ASSERT_NE(pressed, render->buttons().end());
        tap(*pressed);
        frame();
        EXPECT_FALSE(game::Suspend::hasOne()) << "the pop-up closes";
    }
    EXPECT_EQ(rt::Clipboard::text(), "Meet at the <gate>");
    EXPECT_EQ(toasts(), std::vector<std::string>{"chat.copyOK"});
    EXPECT_EQ(opened, std::vector<uint32_t>{OTHER});
}

}  // namespace
