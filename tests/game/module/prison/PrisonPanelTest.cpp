// The prison over the sample UI pack: the listed prisoners (held ones only,
// in store order), the row and its countdown, the prisoner panel's two
// countdowns and its execute button, a release from the panel to its
// answer (the panel closes, the row goes, the flag with the last prisoner),
// a finger's road through the controls, and the pictures at a wide and a
// 4:3 stage. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "game/module/support/PlayerTap.h"

#include <fstream>
#include <sstream>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "../city/panel/PanelFinger.h"
#include "../general/GeneralSamples.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JList.h"
#include "game/common/PrisonLogic.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/module/prison/view/HeroFencePage.h"
#include "game/module/prison/view/HeronPrisonSkin.h"
#include "game/module/prison/view/PrisonContentPage.h"
#include "game/module/prison/view/PrisonItem.h"
#include "game/module/prison/view/PrisonItemMediator.h"
#include "game/module/prison/view/PrisonMediator.h"
#include "game/module/prison/view/PrisonSkin.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "peer/Wire.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace {

using game::PrisonItem;
using game::PrisonItemMediator;

// Drives the prison panels without a real server: hand-built 5120 frames go through the normal
// receive path into the prison store, and the tests read the panels that result. In the other
// direction, taps on the panels' buttons are caught by a loopback connection and compared byte by
// byte. The prison store is a singleton, so the fixture resets it before and after each test. Time
// moves through the fixture's frame calls, which is how the countdowns are brought to their end.
constexpr uint32_t PRISON_SLOT = 13;
// The fixture's clock cut to the 32 bits that times have on the wire. Prisoner times are offsets
// from it, so the tests do not depend on the real time.
constexpr uint32_t NOW = uint32_t(citypanel::kNow);

// The defaults describe a held prisoner who cannot be executed, and a test names just the fields
// it changes. Designated initialisers must follow the order of declaration, so moving a field here
// can break the lists below.
struct Prisoner {
    uint64_t id = 31;
    uint32_t type = 201;
    uint16_t state = 4;
    // 600 seconds gone and 3000 to go, which makes a release countdown of 3600 in total.
    uint32_t startRelease = NOW - 600, releaseTime = NOW + 3000;
    uint32_t startExecute = 0, executeTime = 0;
    std::string owner = "Orin";
};

class PrisonPanelTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts off the closing tag so that more keys can be appended before it is put back. This
        // counts characters from the end, so the base text must end exactly in that tag, with
        // nothing after it.
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys = {"Z_LV", "prison.prison", "prison.canKill"};
        for (const char* key : {"heroName", "ownerMane", "timeDes", "des2"})
            keys.push_back(std::string("prison.prisonItem.") + key);
        for (const char* key :
             {"OwnerName", "timedes1", "timedes2", "buttondes1", "buttondes2", "buttondes3"})
            keys.push_back(std::string("prison.HeronPrisonSkin.") + key);
        return xml + citypanel::keysXml(keys) + "</language>";
    }
    std::string namesXml() const override {
        std::string xml = CityPanelFixture::namesXml();
        xml.resize(xml.size() - std::string("</names>").size());
        // Types 201 and 202 get names. Type 999, used below for a general without a row, gets
        // neither a name here nor a row in SetUp.
        return xml + "<generalName201>Aldric</generalName201><generalName202>Brenna</generalName202></names>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // set-up would go on with a fixture that is not ready.
        if (IsSkipped()) return;
        game::WriteMailMediator::registerOpener();
        game::PrisonInfoData::resetForTests();
        game::PrisonMediator::registerPanel();
        generaltest::addGeneral(*store, 201, 2);
        // The last argument is the star count that the row of a 202 prisoner is later expected to
        // show.
        generaltest::addGeneral(*store, 202, 3);
        record(PRISON_SLOT, 13, 2, 1013);
    }
    void TearDown() override {
        // Empties the singleton so that no prisoner reaches the next test.
        game::PrisonInfoData::resetForTests();
        CityPanelFixture::TearDown();
    }
    static void receive(const std::vector<uint8_t>& frame) {
        // The first two bytes of the frame are left out, so reading starts at the protocol number;
        // the numbers are little-endian.
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // A 5120 answer of that action and result.
    static std::vector<uint8_t> prisonFrame(uint16_t action, uint16_t result, uint64_t data,
                                            const std::vector<Prisoner>& list) {
        testpeer::FrameWriter f(5120);
        // The fixed part is 2 + 2 + 8 + 4 = 16 bytes. The count comes from the list itself, so the
        // two cannot disagree.
        f.u16(action).u16(result).u64(data).u32(uint32_t(list.size()));
        // One prisoner takes 8 + 4 + 4 + 4 × 2 + 4 × 4 + 32 = 72 bytes. The order and the widths
        // are the wire format, so a change here must match the reader. The u16 of 12 is the level
        // that the prisoner panel shows as Z_LV12.
        for (const Prisoner& p : list)
            f.u64(p.id)
                .u32(p.type)
                .u32(8)
                .u16(0)
                .u16(p.state)
                .u16(12)
                .u16(3)
                .u32(p.startRelease)
                .u32(p.releaseTime)
                .u32(p.startExecute)
                .u32(p.executeTime)
                .fixedStr(p.owner, 32);
        return f.bytes();
    }
    // Action 1 with result 0 is the own prison complete in one frame, so a single call replaces
    // the whole list.
    static void held(const std::vector<Prisoner>& list) { receive(prisonFrame(1, 0, 0, list)); }
    std::shared_ptr<game::PrisonMediator> open() {
        game::CityLogic::showBuildUi(13, PRISON_SLOT);
        // The panel is looked up after a frame has run, not straight after the request.
        frame();
        return openPanel<game::PrisonMediator>();
    }
    static std::vector<std::shared_ptr<PrisonItem>> rows(const std::shared_ptr<game::PrisonMediator>& panel) {
        std::vector<std::shared_ptr<PrisonItem>> out;
        // Items of another type are passed over, so the result can be shorter than the list on the
        // panel.
        for (const auto& row : panel->prisonView()->page()->list()->items())
            if (auto item = std::dynamic_pointer_cast<PrisonItem>(row)) out.push_back(item);
        return out;
    }
    std::shared_ptr<PrisonItemMediator> prisonerPanel(const std::string& id) {
        auto panel = engine::Mediator::create<PrisonItemMediator>();
        // The id is set before the panel is handed over, so the panel knows its prisoner by the
        // time it is added.
        panel->setData(id);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        frame();
        // Returns the panel found open, not the one created above, so a panel that was refused
        // gives an empty pointer.
        return openPanel<PrisonItemMediator>();
    }
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        // The aspect's code is part of the name, so the pictures of one panel at two stage sizes
        // do not share a name.
        EXPECT_GT(testsupport::drawLayers({windows}, int(aspect.width), int(aspect.height), 0x101010,
                                          name + "-" + aspect.code),
                  20u)
            << name;
    }
};

TEST_F(PrisonPanelTest, OnlyHeldPrisonersAreListedButOneOnItsWayKeepsTheFlag) {
    // States 4, 6 and 4: the listing takes 31 and 33 and passes over 32, which stays in the store
    // all the same.
    held({{.id = 31}, {.id = 32, .state = 6}, {.id = 33, .type = 202}});
    EXPECT_EQ(game::PrisonLogic::getInstance().prisonList(), (std::vector<std::string>{"31", "33"}));
    EXPECT_TRUE(game::PrisonLogic::getInstance().checkPrison());
    // Action 3 with result 0 is an accepted release, and the id says who goes. After both, 32 is
    // the one prisoner left.
    receive(prisonFrame(3, 0, 31, {}));
    receive(prisonFrame(3, 0, 33, {}));
    EXPECT_TRUE(game::PrisonLogic::getInstance().prisonList().empty());
    EXPECT_TRUE(game::PrisonLogic::getInstance().checkPrison()) << "the one on its way still counts";
}

TEST_F(PrisonPanelTest, RowsShowTheGeneralItsOwnerAndTheReleaseCountdown) {
    held({{.id = 33, .type = 202, .owner = "Vesna"}, {.id = 34, .type = 999}});
    auto panel = open();
    ASSERT_TRUE(panel);
    const auto list = rows(panel);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->infoText()->text(),
              "prison.prisonItem.heroNameBrenna\nprison.prisonItem.ownerManeVesna");
    EXPECT_EQ(list[0]->tile()->state(), PrisonItem::CAPTURED);
    EXPECT_EQ(list[0]->tile()->star(), 3u);
    EXPECT_EQ(list[0]->barCaption()->text(), "prison.prisonItem.des2");
    ASSERT_TRUE(list[0]->releaseBar()->visible());
    // From NOW - 600 to NOW + 3000 is 3600 seconds, of which 600 have passed; the tolerance of 1
    // below allows for the frame run by open().
    EXPECT_EQ(list[0]->releaseBar()->totalTime(), 3600u);
    EXPECT_NEAR(list[0]->releaseBar()->passTime(), 600, 1) << "then one frame";
    // A general without a row leaves its row empty.
    EXPECT_EQ(list[1]->infoText()->text(), "");
    EXPECT_FALSE(list[1]->tile()->visible());
    EXPECT_EQ(list[1]->barCaption()->text(), "prison.prisonItem.timeDes");
    // The countdown's end hides the bar and empties its caption.
    frame(3000);
    // 600 seconds gone plus the 3000 just run reach the total of 3600.
    EXPECT_FALSE(list[0]->releaseBar()->visible());
    EXPECT_EQ(list[0]->barCaption()->text(), "");
}

TEST_F(PrisonPanelTest, ATapOnARowOpensItsPrisonerPanel) {
    held({{.id = 31}});
    auto panel = open();
    // Calls the row's handler directly; the way through a real touch is covered by the finger test
    // below.
    rows(panel)[0]->onClick();
    frame();
    auto prisoner = openPanel<PrisonItemMediator>();
    ASSERT_TRUE(prisoner);
    EXPECT_EQ(prisoner->prisonerId(), "31");
    EXPECT_EQ(prisoner->skin()->nameText()->text(), "Aldric\t\tZ_LV12");
    EXPECT_EQ(prisoner->skin()->ownerText()->text(), "prison.HeronPrisonSkin.OwnerNameOrin");
    EXPECT_EQ(prisoner->skin()->fence()->tile()->state(), PrisonItem::CAPTURED);
}

TEST_F(PrisonPanelTest, TheExecuteButtonWaitsForTheExecutionCountdown) {
    struct Case {
        const char* name;
        uint32_t startExecute, executeTime;
        bool barShown, enabledAtOnce;
    };
    // Two zero times mean no execution at all: no bar, and a button that stays disabled. An end at
    // NOW - 1 still shows the bar but enables the button at once, while an end at NOW + 60 keeps
    // it disabled until the wait is over.
    for (const Case& c : {Case{"cannot be executed", 0, 0, false, false},
                          Case{"the wait is over already", NOW - 600, NOW - 1, true, true},
                          Case{"the wait runs", NOW - 60, NOW + 60, true, false}}) {
        SCOPED_TRACE(c.name);
        held({{.id = 31, .startExecute = c.startExecute, .executeTime = c.executeTime}});
        auto prisoner = prisonerPanel("31");
        ASSERT_TRUE(prisoner);
        const auto& skin = *prisoner->skin();
        EXPECT_EQ(skin.executeBar()->visible(), c.barShown);
        EXPECT_EQ(skin.executeBtn()->enabled(), c.enabledAtOnce);
        EXPECT_EQ(skin.executeCaption()->text(),
                  c.enabledAtOnce ? "prison.canKill" : "prison.HeronPrisonSkin.timedes2");
        // Binds just the case that is enabled at once, where the bar's time text must be hidden.
        // In the other two cases the second half is false and the check passes whatever the text
        // does.
        EXPECT_FALSE(skin.executeBar()->textField()->visible() && c.enabledAtOnce);
        // 61 seconds carry the 60-second wait past its end; one more frame follows before the
        // button is read.
        frame(61);
        frame();
        EXPECT_EQ(skin.executeBtn()->enabled(), c.executeTime != 0) << "the countdown's end allows it";
        // Opened once the panel is up, so the frame counted below is the one sent by the tap.
        nettest::LoopbackGameConnection server;
        if (c.executeTime == 0) {
            EXPECT_EQ(featuretest::whyAPlayerCannotPress(*skin.executeBtn()), "disabled");
        }
        if (c.executeTime != 0) {
            tap(skin.executeBtn());
            const auto frames = server.frames(1);
            // The 14 bytes are the protocol, 0x00 0x14 being 0x1400 or 5120 in little-endian
            // order, then action 4, result 0 and the id 31 in eight bytes.
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(std::vector<uint8_t>(frames[0].begin() + 2, frames[0].begin() + 16),
                      (std::vector<uint8_t>{0x00, 0x14, 4, 0, 0, 0, 31, 0, 0, 0, 0, 0, 0, 0}));
        }
        // The next case looks its panel up by type, so this one must be gone before it does.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(PrisonPanelTest, ReleasingTheLastPrisonerClosesThePanelDropsTheRowAndTheFlag) {
    held({{.id = 31}, {.id = 33, .type = 202}});
    auto panel = open();
    // The order matters: after 31 goes, 33 still keeps the flag, and after 33 nothing does. That
    // is why the flag is expected to equal id == 31 at the end of the pass.
    for (const uint64_t id : {31u, 33u}) {
        SCOPED_TRACE(id);
        auto prisoner = prisonerPanel(std::to_string(id));
        ASSERT_TRUE(prisoner);
        nettest::LoopbackGameConnection server;
        tap(prisoner->skin()->releaseBtn());
        const auto frames = server.frames(1);
        ASSERT_EQ(frames.size(), 1u);
        // 5120: action 3, result 0, the prisoner's id, a count of 0.
        EXPECT_EQ(
            std::vector<uint8_t>(frames[0].begin() + 2, frames[0].begin() + 20),
            (std::vector<uint8_t>{0x00, 0x14, 3, 0, 0, 0, uint8_t(id), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        // Sending the request must not close the panel; the answer fed in next does.
        EXPECT_TRUE(openPanel<PrisonItemMediator>()) << "open until the answer";
        receive(prisonFrame(3, 0, id, {}));
        frame();
        EXPECT_FALSE(openPanel<PrisonItemMediator>());
        EXPECT_EQ(game::PrisonLogic::getInstance().checkPrison(), id == 31);
    }
    // The prison panel was opened before the loop and never rebuilt by the test, so its rows must
    // have followed the releases by themselves.
    EXPECT_TRUE(rows(panel).empty());
}

TEST_F(PrisonPanelTest, ARefusedReleaseKeepsThePanelAndThePrisoner) {
    held({{.id = 31}});
    auto prisoner = prisonerPanel("31");
    tap(prisoner->skin()->releaseBtn());
    // Result 1 is a refusal. It carries no id, and the prisoner must still be in the store
    // afterwards.
    receive(prisonFrame(3, 1, 0, {}));
    frame();
    EXPECT_TRUE(openPanel<PrisonItemMediator>());
    EXPECT_TRUE(game::PrisonLogic::getInstance().checkPrison());
}

TEST_F(PrisonPanelTest, WithoutARecordOrARowThePanelIsEmptyAndSendsNothing) {
    held({{.id = 34, .type = 999}});
    // Two different gaps: 77 has no record in the store, while 34 has a record whose type 999 has
    // no general row.
    for (const char* id : {"77", "34"}) {
        SCOPED_TRACE(id);
        auto prisoner = prisonerPanel(id);
        ASSERT_TRUE(prisoner);
        EXPECT_EQ(prisoner->skin()->nameText()->text(), "");
        nettest::LoopbackGameConnection server;
        tap(prisoner->skin()->releaseBtn());
        tap(prisoner->skin()->mailBtn());
        // Checked after both taps, so it covers the release button and the mail button together.
        EXPECT_TRUE(server.received().empty());
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(PrisonPanelTest, TheMailButtonOpensTheWriterToTheOwner) {
    held({{.id = 31}});
    tap(prisonerPanel("31")->skin()->mailBtn());
    frame();
    auto writer = openPanel<game::WriteMailMediator>();
    ASSERT_TRUE(writer) << "the mail writer";
    EXPECT_EQ(writer->playerName(), "Orin");
    EXPECT_EQ(writer->resultId(), 8u);
}

// The road a player's finger takes: the prison on the city, a prisoner's
// row, and its release button.
TEST_F(PrisonPanelTest, AFingerGoesFromThePrisonToARelease) {
    // The finger gets a way to run frames, since its presses take effect as the stage advances.
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    held({{.id = 31}});
    ASSERT_TRUE(open());
    finger.settle();
    // The control's name ends in the prisoner's id, so this finds the row of 31.
    ASSERT_TRUE(finger.press("prisoner31"));
    ASSERT_TRUE(openPanel<PrisonItemMediator>());
    nettest::LoopbackGameConnection server;
    ASSERT_TRUE(finger.press("prisonerReleaseButton"));
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // Compares the protocol, the action and the result; the id and the count are covered by the
    // release test above.
    EXPECT_EQ(std::vector<uint8_t>(frames[0].begin() + 2, frames[0].begin() + 8),
              (std::vector<uint8_t>{0x00, 0x14, 3, 0, 0, 0}));
}

TEST_F(PrisonPanelTest, ThePanelsDrawAtTheWideAndTheTabletAspects) {
    // Replaces the language of bare keys by sample texts, so the pictures show wording of
    // realistic length.
    engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(citypanel::sampleTextXml()));
    engine::GameConfig::ITEM_ASSETS_PATH = testsupport::sampleAppDir() + "/assetsPath/";
    engine::Pools::resource = std::make_shared<engine::Resource>(juggler);
    // Both countdowns of 32 are part way: 600 of 3600 seconds for the release and 600 of 1200 for
    // the execution, so both bars are drawn partly filled.
    held({{.id = 31},
          {.id = 32, .type = 202, .startExecute = NOW - 600, .executeTime = NOW + 600, .owner = "Vesna"}});
    for (const char* code : {"169", "43"}) {
        SCOPED_TRACE(code);
        const auto& aspect = citypanel::aspectOf(code);
        // The stage size is set before the panels open, so they are laid out for it from the
        // start.
        useAspect(aspect);
        ASSERT_TRUE(open());
        frame();
        shoot(aspect, "prison-panel");
        ASSERT_TRUE(prisonerPanel("32"));
        // Pictures are read through FileIo. A round waits for the reads, polls for their results
        // and runs a frame to use them; several rounds also catch reads that a frame itself has
        // started.
        for (int i = 0; i < 4; ++i) {
            rt::FileIo::waitIdle();
            rt::FileIo::poll();
            frame();
        }
        shoot(aspect, "prisoner-panel");
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
