// Every control that sends a request and leaves its view open (or closes it),
// pressed twice by a finger before the server answers: one request reaches
// the server. Each row builds its control on its own feature's fixture, over
// a server that records and never answers; a new sending control is one more
// row of the table at the end.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/module/academy/AcademyFixture.h"
#include "game/module/alliance/view/AllianceManagePagesFixture.h"
#include "game/module/alliance/view/shops/AllianceShopsFixture.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/city/panel/PanelFinger.h"
#include "game/module/dayLogin/DailySamples.h"
#include "game/module/forge/view/ForgeViewFixture.h"
#include "game/module/freeMoney/JoinAllianceSamples.h"
#include "game/module/general/GeneralSamples.h"
#include "game/module/information/CommentFrames.h"
#include "game/module/information/InformationFixture.h"
#include "game/module/mail/view/MailViewFixture.h"
#include "game/module/mainUI/HudFixture.h"
#include "game/module/map/country/view/MarchSetUpFixture.h"
#include "game/module/task/TaskFixture.h"

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/RenderParams.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/SystemInitNetLogic.h"
#include "game/common/LocalStore.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/LivenessCfgVo.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/configs/database/vo/bankVo.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/data/CityData.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/StationData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/datas/TreasuryData.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/vo/ItemVo.h"
#include "game/data/vo/TreasuryItemVo.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/data/vo/prison/PrisonerDataVo.h"
#include "game/data/vo/titleOperation/TitleOperationInfoVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/module/academy/view/AcademyMediator.h"
#include "game/module/academy/view/AcademySkin.h"
#include "game/module/academy/view/AcademyUplevMeditor.h"
#include "game/module/academy/view/AcademyUplevSkin.h"
#include "game/module/alliance/data/AllianceData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/data/AllianceRequestListVo.h"
#include "game/module/alliance/interfaces/IAllianceApply.h"
#include "game/module/alliance/interfaces/IAllianceJoinList.h"
#include "game/module/alliance/view/AllianceSkin.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceRequestMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerIcon.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerOpenRement.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerWriteDes.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestSkin.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestTabs.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowPage.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceCreatTabPage.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceInviteListItem.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceInviteTabPage.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinListItem.h"
#include "game/module/barback/view/BarbackMediator.h"
#include "game/module/barback/view/BarbackSkin.h"
#include "game/module/centralCity/view/ChangeNameView.h"
#include "game/module/centralCity/view/RenameEntry.h"
#include "game/module/chat/view/room/ChatCreateRoomPage.h"
#include "game/module/city/interfaces/IChestAct.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/city/panel/TaskReceiveButton.h"
#include "game/module/city/panel/time/LiveJT.h"
#include "game/module/city/panel/time/LivenessItemAlertRender.h"
#include "game/module/city/panel/time/LivenessPage.h"
#include "game/module/city/panel/time/TimeQueueMediator.h"
#include "game/module/city/panel/time/TimeQueueSkin.h"
#include "game/module/collect/view/PosCollectMediator.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/dayLogin/view/DayLoginAlertRender.h"
#include "game/module/forge/view/ForgeMediator.h"
#include "game/module/forge/view/ForgeSkin.h"
#include "game/module/general/view/GeneralStationAlertRender.h"
#include "game/module/hospital/view/HospitalMediator.h"
#include "game/module/hospital/view/HospitalSkin.h"
#include "game/module/information/view/InformCommentItem.h"
#include "game/module/information/view/InformCommentMediator.h"
#include "game/module/information/view/InformCommentSkin.h"
#include "game/module/mail/view/MailListItem.h"
#include "game/module/mail/view/MailMediator.h"
#include "game/module/mail/view/MailPage.h"
#include "game/module/mail/view/MailSkin.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/module/mail/view/write/WriteMailSkin.h"
#include "game/module/mainUI/view/chest/CompensateSuspend.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingItem.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingList.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingMediator.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingSkin.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/prison/view/PrisonItemMediator.h"
#include "game/module/treasury/view/FundDefailMediator.h"
#include "game/module/treasury/view/TreasuryItem.h"
#include "game/module/treasury/view/TreasuryMediator.h"
#include "game/module/treasury/view/TreasurySkin.h"
#include "game/module/walls/view/WallsMediator.h"
#include "game/module/walls/view/WallsSkin.h"
#include "game/module/warRoom/view/WarRoomMediator.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/WireBytes.h"
#include "game/utils/ItemTypeStaticUsed.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/controls/Check.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Sprite.h"
#include "support/LoopbackServers.h"

namespace {

// Protocol id of the heart beat that written() sends as a marker. None of the table's rows uses
// this id, so the marker is never counted as a control's request.
constexpr uint16_t HEART_BEAT = 5001;

// One row's control, on its feature's fixture.
class SendingControl {
public:
    // The test holds each row through a pointer to this interface, so deleting the row must reach
    // the fixture behind it.
    virtual ~SendingControl() = default;
    // False when the fixture skipped (no sample app folder).
    virtual bool setUp() = 0;
    // Also called after a setUp() that returned false, so it must cope with a fixture that stopped
    // half way.
    virtual void tearDown() = 0;
    // Shows the control and gives the player's gesture that sends its request.
    virtual std::function<void()> open() = 0;
    // The gesture once; `again` marks the second time, when a control may be gone.
    virtual void perform(const std::function<void()>& gesture, bool again) = 0;
    // Resets what the row set beyond its fixture's own reach.
    virtual void cleanUp() {}
};

// The fixture's set-up and tear-down run as a test's would, around one row.
template <class Fixture>
class On : public Fixture, public SendingControl {
public:
    // Fixture::SetUp() is called as a plain method here, so a skip inside it merely returns. The
    // check of IsSkipped() turns that into a result the test can act on. A recorded skip stays
    // with the running test, so it would read as skipped for later rows too.
    bool setUp() final {
        Fixture::SetUp();
        return !::testing::Test::IsSkipped();
    }
    // The finger was built on the fixture's window and alert layers and calls back into its
    // frame(), so it goes before the fixture takes these down.
    void tearDown() final {
        _finger.reset();
        Fixture::TearDown();
    }
    // The flag is stored before the gesture runs, because the press helpers below read it to
    // decide whether a miss is a failure.
    void perform(const std::function<void()>& gesture, bool again) final {
        _again = again;
        gesture();
    }

protected:
    // A finger's press where the object stands now; the first time, one that cannot reach it fails.
    void press(const rt::DisplayObject* target) {
        // A null target becomes a failed result instead of being dereferenced, so rows can pass
        // nullptr when a list is empty or a pop-up did not open.
        const auto pressed = target ? finger().press(*target) : ::testing::AssertionFailure() << "no control";
        // The second press is still carried out and merely its result is dropped: the first may
        // have closed the view or disabled the control, and both are valid ways to keep to one
        // request.
        if (!_again) {
            EXPECT_TRUE(pressed);
        }
    }
    // Finds the control by name at the moment of the press, so a view that was closed and opened
    // again between the two gestures is met in its new form. The same leniency holds for the
    // second time.
    void press(const std::string& name) {
        const auto pressed = finger().press(name);
        if (!_again) {
            EXPECT_TRUE(pressed);
        }
    }
    // The button of that flag in the standard dialog on top, when one is open.
    void pressDialog(uint32_t flag) {
        // The last entry of the open alerts is taken as the one on top. A dialog with its own kind
        // of render gives null in the cast below and is treated like no dialog at all.
        const auto& open = engine::JAlert::openAlerts();
        auto render = open.empty()
                          ? nullptr
                          : std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
        if (!render) {
            // The second time the dialog may rightly not come up, since the button that opens it
            // may already be locked or gone.
            if (!_again) ADD_FAILURE() << "no dialog";
            return;
        }
        // The data and the buttons are parallel lists: entry i of btnDatas() describes entry i of
        // btns().
        for (size_t i = 0; i < render->btnDatas().size(); ++i)
            if (render->btnDatas()[i].btnFlag == flag) return press(render->btns()[i].get());
        // Reached when a standard dialog is open but has no such button. This is a failure in the
        // second gesture as well, unlike a dialog that is not there.
        ADD_FAILURE() << "no button " << flag;
    }
    // The topmost dialog's content as T, or null both when nothing is open and when something else
    // is on top. Callers use the null to tell which dialog they are facing, so it reports no
    // failure itself.
    template <typename T>
    static std::shared_ptr<T> dialogOf() {
        const auto& open = engine::JAlert::openAlerts();
        return open.empty() ? nullptr : std::dynamic_pointer_cast<T>(open.back()->itemRender());
    }
    // Opens a panel made beforehand, as its opener does, and lets frames pass.
    void add(const std::shared_ptr<engine::Mediator>& panel, double seconds = 0.1) {
        // The event carries the mediator itself, so what a row has set on it beforehand (a
        // recipient, a prisoner, a tech record) is there when the panel opens. Rows that need no
        // such preparation send a PanelClass instead.
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false, panel);
        // Fixture is a template parameter, so its members are found here only through this->; a
        // bare frame() would not compile.
        this->frame(seconds);
    }
    // Shows a page on the window layer, as its panel would.
    template <typename Page>
    std::shared_ptr<Page> shown(std::shared_ptr<Page> page) {
        // For pages tested without their mediator. The page is returned so that a row can create,
        // show and keep it in one expression.
        this->windows->addChild(page);
        return page;
    }

private:
    // testing::Test leaves TestBody() pure virtual. The empty body makes the rows ordinary classes
    // that make_unique can build; it is never the place where a row's work happens.
    void TestBody() final {}
    // Made at the first press: a row may set its stage up again before it opens.
    citypanel::PanelFinger& finger() {
        // Treasury shows why this waits: it changes the stage's aspect at the start of open(), and
        // a finger made in setUp() would have been built before that. Later presses of the row
        // share the same finger.
        if (!_finger) {
            _finger = std::make_unique<citypanel::PanelFinger>(this->windows, this->alerts,
                                                               [this] { this->frame(); });
            _finger->settle();
        }
        return *_finger;
    }

    // Empty until the first press of the row and again after tearDown().
    std::unique_ptr<citypanel::PanelFinger> _finger;
    // False from the start, so presses made inside open(), such as ticking a mail, must succeed
    // too.
    bool _again = false;
};

uint16_t protocolOf(const nettest::Bytes& frame) {
    // The protocol stands in bytes 2 and 3, low byte first. 5001 is 0x1389, so it arrives as 0x89,
    // 0x13 and is put together as 0x89 | 0x13 << 8. A frame of fewer than four bytes gives 0,
    // which matches no row.
    return frame.size() >= 4 ? uint16_t(frame[2] | frame[3] << 8) : 0;
}

size_t countOf(const std::vector<nettest::Bytes>& frames, uint16_t protocol) {
    size_t count = 0;
    // The comparison yields 0 or 1, so the sum is the number of matching frames.
    for (const auto& frame : frames) count += protocolOf(frame) == protocol;
    return count;
}

// The requests of that protocol the server has received: a heart beat goes after everything written so
// far and is waited for, and the connection keeps the order.
size_t written(const nettest::LoopbackGameConnection& server, uint16_t protocol) {
    // A first look, used just to learn how many heart beats are already there. Requests may still
    // be on their way, so the answer is not taken from this snapshot.
    std::vector<nettest::Bytes> frames = nettest::splitFrames(server.received());
    // Each call adds a heart beat of its own, so earlier ones have to be counted out. With one
    // beat already received, this call waits for the second; waiting for any beat at all would
    // return at once, before late requests came in.
    const size_t beats = countOf(frames, HEART_BEAT) + 1;
    game::SystemInitNetLogic::requestHeartBeat();
    // The wait has an end: if the beat never arrives, a failure is recorded and the count below is
    // made from the last snapshot taken.
    EXPECT_TRUE(testsupport::pollUntil([&] {
        // The outer variable is refreshed on each round, so the snapshot that is finally counted
        // is the very one that holds the awaited beat and everything sent ahead of it.
        frames = nettest::splitFrames(server.received());
        return countOf(frames, HEART_BEAT) >= beats;
    }));
    return countOf(frames, protocol);
}

// The mail writer, to a player found by id or to the own alliance.
class MailWriter : public On<mailview::MailViewFixture> {
public:
    explicit MailWriter(bool alliance) : _alliance(alliance) {}
    std::function<void()> open() override {
        auto writer = engine::Mediator::create<game::WriteMailMediator>();
        // The recipient is set on the mediator before add() opens it. Both kinds of recipient send
        // the same protocol, which is why the table has 5128 twice.
        if (_alliance)
            writer->setAlliance("Wolves");
        else
            writer->setNameAndId("Ann", 42);
        add(writer);
        writer->skin()->subjectInput()->setText("Hi");
        writer->skin()->contentInput()->setText("Meet at the gate");
        // The fields are filled once, in open(). The gesture is the send button alone, so the
        // second press meets whatever the first left in the writer.
        return [this] { press("mailSend"); };
    }

private:
    bool _alliance;
};

// The mail box's selection bar over a ticked mail: its delete or its mark-read.
class MailBoxBar : public On<mailview::MailViewFixture> {
public:
    explicit MailBoxBar(bool read) : _read(read) {}
    std::function<void()> open() override {
        auto box = engine::Mediator::create<game::MailMediator>();
        add(box);
        // The mails are filed while the box is already open, so mailChanged() and a frame must
        // come before the list is asked for its rows.
        file(1, 1);
        file(2, 1);
        total(1, 2);
        mailChanged();
        frame();
        const auto rows = box->skin()->page()->list()->items();
        // An empty list or a row of another class ends up as null, which the press below reports
        // as a failure instead of crashing.
        auto row = rows.empty() ? nullptr : std::dynamic_pointer_cast<game::MailListItem>(rows.front());
        // The tick belongs to the preparation: it happens before the test takes its first count,
        // and it is not repeated with the second gesture.
        press(row ? static_cast<const rt::DisplayObject*>(row->selectBox().get()) : nullptr);
        // Both actions share the same ticked row and differ in the button pressed and in the
        // protocol the table expects, 5127 for either.
        return [this] { press(_read ? "mailReadSelected" : "mailDeleteSelected"); };
    }

private:
    bool _read;
};

// A comment's delete on the player's own board.
class CommentDelete : public On<informationtest::InformationFixture> {
public:
    std::function<void()> open() override {
        portraitRows();
        // The comments live in a singleton that outlasts the row, so anything left there by
        // another test would show up as rows of this board.
        game::InformCommentData::getInstance().clear();
        auto board = engine::Mediator::create<game::InformCommentMediator>(
            game::UInt64(informationtest::OWN, 0), "Owner");
        add(board);
        // The comment comes in as a server frame once the board is open, and its owner is the same
        // OWN id the board was opened for. That makes it a comment on the player's own board.
        receive(game::Protocol::USER_COMMENT, informationtest::commentFrame({.owner = informationtest::OWN}));
        frame();
        const auto rows = board->board()->list()->items();
        auto row = rows.empty() ? nullptr : std::dynamic_pointer_cast<game::InformCommentItem>(rows.front());
        // The row is captured as a shared pointer, so its delete button can still be pressed at
        // safely held memory after the list has dropped the item.
        return [this, row] {
            press(row ? static_cast<const rt::DisplayObject*>(row->deleteButton().get()) : nullptr);
        };
    }
    // Takes out the comment received in open(), which would otherwise stay in the singleton after
    // the fixture is gone.
    void cleanUp() override { game::InformCommentData::getInstance().clear(); }
};

// The rename page: the city's name, with a rename card in the bag, or the alliance's through its card dialog.
class Rename : public On<alliancepanel::AllianceManagePagesFixture> {
public:
    explicit Rename(bool alliance) : _alliance(alliance) {}
    std::function<void()> open() override {
        // Registered ahead of both branches. The city's branch relies on it: RenameEntry opens the
        // page, which is then looked up in an AllianceSubManageMediator panel.
        game::AllianceSubManageMediator::registerOpener();
        std::shared_ptr<game::AllianceSubManagerChangeNamePage> page;
        if (_alliance) {
            // Alliance 41 with rank 5, the same standing that the rows of the leader's management
            // pages use.
            member(41, 5);
            game::CityData::player->cash = 1000;
            speedUpOffer(0, 200, game::ItemTypeStaticUsed::AllianceChangeNameCardType, 7);
            // The player's cash and the card offer are in place before the page is opened, as the
            // confirm leads on to the card dialog.
            page = host(game::AllianceSubManageMediator::NAME_PAGE)->changeNamePage();
            type(page->initialsInput(), "\u738b");
        } else {
            // A player without an alliance: the city's rename uses the same page class but needs
            // no membership.
            member(0);
            // The current name, different from the one typed below, so the confirm is about a real
            // change.
            game::CityData::cityDataFull->cityName = "\u957f\u5b89";
            game::ItemVo card;
            card.id = game::UInt64(88, 0);
            card.itemType = game::ChangeNameView::PlayerChangeNameCardType;
            card.amount = 1;
            game::ItemInfoData::getInstance().addItemVo(card);
            game::RenameEntry::city().open();
            // The panel is looked up only after a frame has passed since the opener ran.
            frame();
            page = openPanel<game::AllianceSubManageMediator>()->changeNamePage();
        }
        type(page->input(), "\u6d1b\u9633");
        // The gesture covers the whole way to the request. For the city no card dialog comes up,
        // dialogOf() gives null and the confirm is all. For the alliance the confirm leads to the
        // prompt, whose own button is pressed next. A first gesture without a prompt is not
        // reported here, but the request count at the end of the test would show it.
        return [this, page] {
            press(page->confirmButton().get());
            frame();
            // The alliance's rename is paid for in the card dialog.
            if (auto prompt = dialogOf<game::UseItenPrompt>()) press(prompt->confirmButton().get());
        };
    }

private:
    bool _alliance;
};

class CreateAlliance : public On<alliancepanel::AllianceManagePagesFixture> {
public:
    std::function<void()> open() override {
        slot(1)->level = 5;
        member(0);
        openAlliance();
        // The create tab is selected before its page is fetched and typed into, so the finger
        // finds the create button on the tab in view.
        skin()->tabPage()->setSelectedIndex(game::AllianceSkin::CREATE_TAB);
        auto tab = skin()->createPage();
        type(tab->nameInput(), "\u738b\u56fd");
        type(tab->initialsInput(), "\u738b");
        return [this, tab] { press(tab->createButton().get()); };
    }
};

class AllianceEmblem : public On<alliancepanel::AllianceManagePagesFixture> {
public:
    std::function<void()> open() override {
        member(41, 5);
        // The emblem in use is 2 and the one chosen below is 3, so the confirm has a change to
        // send.
        game::CityData::player->allianceIcon = 2;
        game::CityData::player->cash = 1000;
        auto page = shown(engine::ViewBaseSkin::create<game::AllianceSubManagerIcon>(600, 560));
        // The choice is made by a direct call, because the row is about the confirm button and not
        // about picking an emblem.
        page->onChosen(3);
        return [this, page] { press(page->confirmButton().get()); };
    }
};

// The management pages of the own alliance's leader: the description's confirm, or a recruitment switch.
class AllianceSetting : public On<alliancepanel::AllianceManagePagesFixture> {
public:
    // The first value leads to the description page, the other two to the two buttons of the
    // recruitment page.
    enum Action { DESCRIPTION, OPEN_RECRUITMENT, CLOSE_RECRUITMENT };
    explicit AllianceSetting(Action action) : _action(action) {}
    std::function<void()> open() override {
        using Host = game::AllianceSubManageMediator;
        // Comes before host() in either branch, so that the page is opened for a leader.
        member(41, 5);
        if (_action == DESCRIPTION) {
            auto page = std::dynamic_pointer_cast<game::AllianceSubManagerWriteDes>(
                host(Host::DESCRIPTION_PAGE)->page());
            type(page->input(), "Hold the gate, friends");
            return [this, page] { press(page->confirmButton().get()); };
        }
        // Set before the page is opened. Mind the direction: 1 goes with the row that presses the
        // open button and 0 with the one that presses the close button.
        game::AllianceData::getInstance().OpenRement = _action == OPEN_RECRUITMENT ? 1 : 0;
        auto page =
            std::dynamic_pointer_cast<game::AllianceSubManagerOpenRement>(host(Host::RECRUIT_PAGE)->page());
        // The two buttons are of different classes, so one side is cast to JButton* to give the
        // conditional a common type; the other side then converts by itself.
        engine::JButton* button = _action == OPEN_RECRUITMENT
                                      ? static_cast<engine::JButton*>(page->openButton().get())
                                      : page->closeButton().get();
        return [this, button] { press(button); };
    }
    // The recruitment value was written to a singleton that the next row would otherwise inherit.
    void cleanUp() override { game::AllianceData::getInstance().dataDispose(); }

private:
    Action _action;
};

// A row of the own alliance's applicants panel: a found player, an applicant or an invited player.
class AllianceRequestRow : public On<alliancepanel::AllianceManagePagesFixture> {
public:
    // Takes the prefix of a button's name. The prefix decides which list is filled and, with the
    // user's id behind it, names the button to press.
    explicit AllianceRequestRow(std::string button) : _button(std::move(button)) {}
    std::function<void()> open() override {
        member(41, 4);
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::ADD_PANEL, false, game::PanelClass::of<game::AllianceRequestMediator>());
        frame();
        auto tabs = openPanel<game::AllianceRequestMediator>()->skin()->tabs();
        using Row = game::AllianceRequestListItem;
        // The found player takes a path of its own: the result goes to the search data and is
        // announced as PLAYER_SEARCH, and no tab is selected, so the panel stays on the one it
        // opened with.
        if (_button == Row::INVITE_PREFIX) {
            auto found = std::make_shared<game::UserNameInfo>();
            found->idUser = 70001;
            found->szName = "Ann";
            game::SearchPlayInfoData::getInstance().updateInfo(found);
            game::InterFaceManager::getInstance().update(&game::IAllianceRequest::update,
                                                         game::IAllianceRequest::PLAYER_SEARCH, std::any(1));
            // The id of the player stored above ends the button's name.
            return pressing(std::string(Row::INVITE_PREFIX) + "70001");
        }
        // The delete button belongs to invitations the alliance has sent: tab 2, request type 2
        // and the INVITATIONS notice. Accept and refuse belong to applicants: tab 1, type 1 and
        // APPLICATIONS. These three must agree, or the row would be filed in a list that is not in
        // view.
        const bool invited = _button == Row::DELETE_PREFIX;
        tabs->select(invited ? 2 : 1);
        auto vo = std::make_shared<game::AllianceRequestListVo>();
        vo->idUser = 8010;
        vo->sRequestType = invited ? 2 : 1;
        vo->szName = "Fenna";
        // The record is stored first and announced afterwards, since the notice itself carries no
        // data.
        game::AllianceRequestListData::getInstance().update(vo);
        game::InterFaceManager::getInstance().update(
            &game::IAllianceRequest::update,
            int32_t(invited ? game::IAllianceRequest::INVITATIONS : game::IAllianceRequest::APPLICATIONS),
            std::any());
        // For example the accept prefix followed by 8010, the idUser of the record above.
        return pressing(_button + "8010");
    }

private:
    // Lets a frame pass so that the announced row is built, then returns a gesture that looks the
    // button up by name each time.
    std::function<void()> pressing(const std::string& name) {
        frame();
        return [this, name] { press(name); };
    }
    // Name prefix without the id, compared with the constants of the list item to tell the cases
    // apart.
    std::string _button;
};

// A row of the invitation tab of a player without an alliance: an application or an invitation.
class AllianceInviteRow : public On<alliancepanel::AllianceManagePagesFixture> {
public:
    explicit AllianceInviteRow(std::string button) : _button(std::move(button)) {}
    std::function<void()> open() override {
        using Row = game::AllianceInviteListItem;
        member(0);
        openAlliance();
        skin()->tabPage()->setSelectedIndex(game::AllianceSkin::APPLY_TAB);
        // A withdraw button means the player's own application, with type 1 on the send tab.
        // Accept and refuse mean an invitation, with type 2 on the tab that is shown without any
        // selection.
        const bool application = _button == Row::WITHDRAW_PREFIX;
        if (application)
            skin()->invitePage()->tabs()->setSelectedIndex(game::AllianceInviteTabPage::SEND_TAB);
        auto vo = std::make_shared<game::AllianceRequestListVo>();
        // The button's name ends in this id, so the 41 here and the one in the gesture must stay
        // equal.
        vo->idUser = 41;
        vo->sRequestType = application ? 1 : 2;
        vo->szAllianceName = "Wolves";
        // The same kind of record as in AllianceRequestRow, but stored with updateUser() and
        // announced through IAllianceApply.
        game::AllianceRequestListData::getInstance().updateUser(vo);
        game::InterFaceManager::getInstance().update(&game::IAllianceApply::update);
        frame();
        return [this] { press(_button + "41"); };
    }

private:
    std::string _button;
};

// The join tab's row of an alliance open to all, which is joined at once.
class JoinAlliance : public On<alliancepanel::AllianceManagePagesFixture> {
public:
    std::function<void()> open() override {
        member(0);
        openAlliance();
        // The recommendation is stored after the alliance panel has opened, then announced, and a
        // frame passes before the row is pressed.
        joinsamples::recommend(joinsamples::sample());
        game::InterFaceManager::getInstance().update(&game::IAllianceJoinList::update);
        frame();
        // The 11 picks the button of the alliance in the shared sample, so it depends on
        // joinsamples::sample().
        return [this] { press(std::string(game::AllianceJoinListItem::BUTTON_PREFIX) + "11"); };
    }
};

// An honor good's row of a member below the buying ranks: a wish, or the withdrawal of the own wish.
class HonorWish : public On<allianceshops::AllianceShopsFixture> {
public:
    explicit HonorWish(bool withdraw) : _withdraw(withdraw) {}
    std::function<void()> open() override {
        using Row = game::AllianceShopShowListItem;
        member(41, 3);
        // The wish below is made under the same name, "Own". This match makes it the player's own
        // wish, which can be withdrawn.
        game::CityData::cityDataFull->cityName = "Own";
        goods(allianceshops::HONOR, allianceshops::PLAIN_ITEM, 70);
        // The good is listed in both cases; only the withdrawal starts with a wish already
        // standing.
        if (_withdraw) wish(allianceshops::PLAIN_ITEM, "Own");
        auto page = shown(engine::ViewBaseSkin::create<game::AllianceShopShowPage>(600, 800));
        page->setSubType(1);
        frame();
        // The name is built from the item's id followed by _0_0. It is the same for wishing and
        // withdrawing: the prepared wish, not the button's name, decides which of the two is sent.
        const std::string key = std::to_string(allianceshops::PLAIN_ITEM) + "_0_0";
        return [this, key] { press(Row::BUTTON_PREFIX + key); };
    }

private:
    bool _withdraw;
};

// The bookmark panel's row of a friend bookmark, deleted.
class BookmarkDelete : public On<citypanel::CityPanelFixture> {
public:
    std::function<void()> open() override {
        auto& store = game::PosCollectData::getInstance();
        // Emptied first and flagged afterwards, so the flag is not at the mercy of what the
        // disposal resets.
        store.dataDispose();
        store.isInitQuery = true;  // the list is in: the panel asks for nothing
        auto mark = std::make_shared<game::PosCollectInfoVo>();
        // The key 601, with a high word of 0, is what the delete button's name ends in.
        mark->i64Key = game::UInt64(601, 0);
        mark->sPosX = 84;
        mark->sPosY = 352;
        mark->nServerGroup = 1;
        mark->nType = 1;
        mark->szText = "Camp";
        store.updateFriend(mark);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::PosCollectMediator>());
        frame();
        return [this] { press("collectDel601"); };
    }
    void cleanUp() override {
        game::PosCollectData::getInstance().dataDispose();
        // Without this the emptied store would still claim to be loaded, and a panel opened by a
        // later test would not ask for its list.
        game::PosCollectData::getInstance().isInitQuery = false;
    }
};

// The chat's room form, creating a room or joining one.
class RoomForm : public On<citypanel::CityPanelFixture> {
public:
    explicit RoomForm(uint32_t mode) : _mode(mode) {}
    std::function<void()> open() override {
        auto form = shown(engine::ViewBaseSkin::create<game::ChatCreateRoomPage>(nullptr, 640, 900));
        // The type is set before the inputs are used: it decides between creating and joining.
        form->setType(_mode);
        form->nameInput()->setText("Den");
        // setText() is followed by a CHANGE event sent by hand, so that listeners on the field
        // hear of the text as they would from a player's typing.
        form->nameInput()->dispatchEventWith(rt::ControlEvents::CHANGE);
        // A form may have no welcome field, in which case the pointer is null and this step is
        // left out.
        if (auto welcome = form->welcomeInput()) {
            welcome->setText("Welcome_all");
            welcome->dispatchEventWith(rt::ControlEvents::CHANGE);
        }
        return [this, form] { press(form->confirmButton().get()); };
    }

private:
    uint32_t _mode;
};

// The treasury's detail of plan 1: a deposit, or the take-out of an investment at or before its term.
class Treasury : public On<citypanel::CityPanelFixture> {
public:
    enum Action { DEPOSIT, TAKE_OUT, TAKE_OUT_EARLY };
    explicit Treasury(Action action) : _action(action) {}
    std::function<void()> open() override {
        useAspect(citypanel::aspectOf("43"));  // the deposit group in view without scrolling
        // The treasury's data is static and may hold investments of an earlier row; a deposit row
        // must start with none.
        game::TreasuryData::resetForTests();
        game::TreasuryMediator::registerPanel();
        // Place 4 holds a building of type 14 at level 3. The same numbers return below:
        // levelRow(14, 3) is that level's configuration and showBuildUi(14, 4) opens that
        // building.
        record(4, 14, 3, 1014);
        levelRow(14, 3).effectvalue1 = 500000;
        game::bankVo plan;
        plan.id = 1;
        plan.horizon = 7;
        plan.base_tate = 300;
        plan.catalog = "bank";
        plan.icon = "1";
        store->Bank.add(plan.id, plan);
        game::CityData::player->cash = 20000;
        if (_action != DEPOSIT) {
            auto held = std::make_shared<game::TreasuryItemVo>();
            // Refers to plan 1 above, the row that is clicked further down.
            held->idInvestment = 1;
            // At term the investment expires exactly at kNow, so nothing is left to wait for. The
            // early case ends 600 seconds later, which is what brings up the other button and its
            // question.
            held->nExpiredTime = int32_t(citypanel::kNow) + (_action == TAKE_OUT ? 0 : 600);
            held->nTotalMoney = 10300;
            game::TreasuryData::getInstance().Data(held);
        }
        // Opened after plan, cash and investment are all in place, so the first view already shows
        // the wanted state.
        game::CityLogic::showBuildUi(14, 4);
        frame();
        // The plan's detail is opened by a direct call, not by the finger: the way there is
        // preparation and stays out of the gesture.
        for (const auto& row : openPanel<game::TreasuryMediator>()->treasuryView()->rows())
            if (row->id() == 1) row->onClick();
        frame();
        switch (_action) {
            case DEPOSIT:
                return [this] { press("depositButton"); };
            case TAKE_OUT:
                return [this] { press("getOutButton"); };
            default:
                // The early take-out asks first, so its gesture has two steps. The second time the
                // dialog may not open, which pressDialog() accepts.
                return [this] {
                    press("getOutEarlyButton");
                    pressDialog(engine::JAlert::OK);
                };
        }
    }
    // Clears the static data the row filled, including the held investment.
    void cleanUp() override { game::TreasuryData::resetForTests(); }

private:
    Action _action;
};

// The sign-in window on day 3 of the cycle, which is to be claimed.
class SignIn : public On<citypanel::CityPanelFixture> {
public:
    std::function<void()> open() override {
        // Logic and data are both reset before the samples go in, so a day claimed or a request
        // begun in an earlier row does not count here.
        game::DayLoginLogic::resetForTests();
        game::DayLoginData::getInstance().dataDispose();
        dailysamples::signIn(*store);
        engine::JAlert::showRender<game::DayLoginAlertRender>();
        frame();
        // The window's claim button is looked up by name, so SignInDayDialog can press the same
        // one.
        return [this] { press("dayLogin:claim"); };
    }
    // Shared with SignInDayDialog, which overrides open() alone.
    void cleanUp() override {
        game::DayLoginData::getInstance().dataDispose();
        game::DayLoginLogic::resetForTests();
    }
};

// Day 3 claimed from its reward dialog, which closes; the second time through the dialog opened again,
// or through the window's own claim.
class SignInDayDialog : public SignIn {
public:
    explicit SignInDayDialog(bool windowAfter) : _windowAfter(windowAfter) {}
    std::function<void()> open() override {
        // Used for its preparation; the gesture it returns is dropped in favour of the one below.
        SignIn::open();
        // The counter sits behind a shared pointer because std::function may copy the lambda: all
        // copies must count together, and a lambda's own members could not be changed without
        // mutable.
        return [this, presses = std::make_shared<int>(0)] {
            // The first time the counter is 0, so the claim goes through the day's dialog. The
            // second time it is 1 and the window's claim is pressed instead. Without _windowAfter
            // the counter is never touched and both gestures go through the dialog.
            if (_windowAfter && (*presses)++ > 0) return press("dayLogin:claim");
            press("dayLogin:day3");
            press("dayItem:claim");
        };
    }

private:
    bool _windowAfter;
};

// The daily page with two ready tasks, the first started; the second press on it or on the other row.
class TaskStart : public On<tasktest::TaskFixture> {
public:
    explicit TaskStart(bool otherRow) : _otherRow(otherRow) {}
    std::function<void()> open() override {
        // Two tasks in the same state, so that the second row could be started too if the first
        // start were not pending.
        hold(1, tasktest::DAY_A, 1, 600);
        hold(2, tasktest::DAY_B, 1, 1800);
        openWindow(1);
        // The counter gives the order: 0 at the first press, so task 1; then 1, so task 2 when
        // _otherRow is set. The expected total stays at one request, so a start in progress has to
        // hold back the whole page and not just the pressed row.
        return [this, presses = std::make_shared<int>(0)] {
            const bool other = _otherRow && (*presses)++ > 0;
            press(std::string("taskButton:") + (other ? "2" : "1"));
        };
    }

private:
    bool _otherRow;
};

// The daily points' chest of 20 points, reached: its pop-up claims it and closes.
class LivenessClaim : public On<citypanel::CityPanelFixture> {
public:
    std::function<void()> open() override {
        game::LivenessCfgVo award;
        award.id = 1;
        award.index = 1;
        award.configType = 2;
        // The chest's threshold. The day's points sent below are 45, so this chest counts as
        // reached.
        award.point = 20;
        // The number before the underscore is the id of the item configured just below; the two
        // must stay equal.
        award.des = "700050_1";
        award.catalog = "task";
        award.pic = "1";
        store->liveness.add(award.id, award);
        game::ItemCfgVo item;  // what the chest holds, for its picture
        item.id = 700050;
        item.catalog = "item";
        item.icon = 1;
        store->item.add(item.id, item);
        auto opener = shown(std::make_shared<game::TaskReceiveButton>());
        opener->setX(100);  // inside the stage, as the HUD places it
        opener->setY(100);
        // The button opens the daily panel by a tap, before the counting begins. It is disposed
        // right after, as it has done its part and is not the control under test.
        tap(opener);
        opener->dispose();
        frame();
        auto page = openPanel<game::TimeQueueMediator>()->skin()->livenessPage();
        // The day's points: 45, nothing claimed.
        nettest::WireBytes body;
        // The fields go in the order the client reads them. The 45 exceeds the chest's 20 points.
        body.u16(1).u16(0).u32(45).u32(0).u32(uint32_t(citypanel::kNow + 3600)).u32(0).u16(0).u16(0);
        // The frame is read as little-endian, the byte order protocolOf() also relies on.
        rt::ByteArray bytes(nettest::serverFrame(game::Protocol::LIVENESS, body), rt::Endian::Little);
        // The row hands the frame to the client itself, since the loopback server does not answer.
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
        frame();
        return [this, page] {
            // An empty list of chests is passed on as null and reported by the first press.
            press(page->chests().empty() ? nullptr : page->chests()[0].get());
            frame();
            // The pop-up is fetched anew in each gesture, after a frame for it to open. If the
            // chest no longer opens one the second time, the null is accepted.
            auto popUp = dialogOf<game::LivenessItemAlertRender>();
            press(popUp ? popUp->receiveBtn().get() : nullptr);
        };
    }
};

// The HUD's timed chest, ready: its pop-up opens it and closes.
class TimedChest : public On<hudtest::HudFixture> {
public:
    std::function<void()> open() override {
        // The waiting time ended ten seconds ago, so the chest is ready when the HUD is built.
        game::CityData::player->chestCDEndTime = double(citypanel::kNow - 10);
        city();
        loadAtlases();
        return [this] {
            // HudFixture::press is named in full because the press() of On hides it. Both presses
            // are expected to succeed in either gesture, so this row also demands that the pop-up
            // can be opened again after it has closed.
            EXPECT_TRUE(HudFixture::press("giftButton"));
            driver->frame();
            EXPECT_TRUE(HudFixture::press("giftChestButton"));
            driver->frame();
        };
    }
};

// The HUD's activity chest, open: its pop-up claims it and closes.
class ActivityChest : public On<hudtest::HudFixture> {
public:
    std::function<void()> open() override {
        auto chest = std::make_shared<game::ChestCDInfoReceiveVo>();
        chest->nData = 4;
        // The activity began 100 seconds ago and has an hour left, so it is open at kNow.
        chest->nStartTime = uint32_t(citypanel::kNow - 100);
        chest->nEndTime = uint32_t(citypanel::kNow + 3600);
        // Stored and announced before city(), so the chest is known by the time the HUD is used.
        game::ChestCDData::getInstance().updateActChest(chest);
        game::InterFaceManager::getInstance().update(&game::IChestAct::update);
        city();
        loadAtlases();
        return [this] {
            // The HUD's button must be reachable both times, while the claim inside the pop-up is
            // held to this in the first gesture alone.
            EXPECT_TRUE(HudFixture::press("compensateButton"));
            driver->frame();
            auto popUp = dialogOf<game::CompensateSuspend>();
            press(popUp ? popUp->claimButton().get() : nullptr);
            driver->frame();
        };
    }
    // The activity sits in a singleton and would still be shown by HUDs of later tests.
    void cleanUp() override { game::ChestCDData::getInstance().removeAct(); }
};

// The king's title panel for player 70002: title 1 free to give, title 2 held by Ann.
class Title : public On<citypanel::CityPanelFixture> {
public:
    explicit Title(bool give) : _give(give) {}
    std::function<void()> open() override {
        // Title 1 counts as free simply because no record names it, so leftovers from other tests
        // have to go.
        game::TitleOperationInfoData::getInstance().clear();
        for (uint32_t id : {95u, 1u, 2u}) {
            game::TitleOperationCfgVo row;
            row.id = id;
            row.name = "t" + std::to_string(id);
            row.catalog = "title";
            row.icon = id;
            store->titleoperation.add(id, row);
        }
        // The holder, 70001, is not the player the panel is opened for, 70002: taking title 2
        // takes it from somebody else.
        auto held = std::make_shared<game::TitleOperationInfoVo>();
        held->idTitle = 2;
        held->idOwner = 70001;
        held->szOwnerName = "Ann";
        game::TitleOperationInfoData::getInstance().update(held);
        game::MapPopupDialogs::openTitles("70002");
        frame();
        // The number at the end of each name is the title's id.
        return [this] { press(_give ? "titleGive1" : "titleTake2"); };
    }

private:
    bool _give;
};

// The prisoner panel of a general whose owner's wait for his execution is over.
class Prisoner : public On<citypanel::CityPanelFixture> {
public:
    explicit Prisoner(bool execute) : _execute(execute) {}
    std::function<void()> open() override {
        game::PrisonInfoData::resetForTests();
        // Adds the configuration of general 201, which the prisoner's idPrisonerType refers to
        // below.
        generaltest::addGeneral(*store, 201, 2);
        auto vo = std::make_shared<game::PrisonerDataVo>();
        vo->i64PrisonerID = game::UInt64(31, 0);
        vo->idPrisonerType = 201;
        vo->sState = 4;
        // Release and execution run on separate clocks that both began 600 seconds ago. The
        // release is due in 3000 seconds, so the general is still held; the execution's wait ended
        // one second ago, so that button may be used as well. One state thus serves both rows.
        vo->nStartRelease = uint32_t(citypanel::kNow) - 600;
        vo->nReleaseTime = uint32_t(citypanel::kNow) + 3000;
        vo->nStartExecute = uint32_t(citypanel::kNow) - 600;
        vo->nExecuteTime = uint32_t(citypanel::kNow) - 1;
        vo->szUserName = "Orin";
        game::PrisonInfoData::getInstance().updateAddPrison(vo);
        auto panel = engine::Mediator::create<game::PrisonItemMediator>();
        // The prisoner's id as text, matching the UInt64(31, 0) above. It is set before add()
        // opens the panel.
        panel->setData("31");
        add(panel);
        return [this] { press(_execute ? "prisonerExecuteButton" : "prisonerReleaseButton"); };
    }

private:
    bool _execute;
};

// The march queue's row of a gathering march, recalled at once, or of the player's own rally, cancelled.
class RecallMarch : public On<marchsetup::MarchSetUpFixture> {
public:
    explicit RecallMarch(bool rally) : _rally(rally) {}
    std::function<void()> open() override {
        // The panel's first row is taken below, so the march added here must be the only one.
        game::MarchOwnerData::getInstance().clear();
        game::WarRoomMediator::registerPanel();  // the row cancels a rally through the war room
        auto march = std::make_shared<game::MapMarchDataReceiveVo>();
        march->i64MarchID = game::UInt64(8, 0);
        // Type 7 is the rally and 3 the gathering march. The rally also carries nParam1 = 1, while
        // the state is the same for both.
        march->sMarchType = _rally ? 7 : 3;
        march->cMarchState = 3;
        march->nParam1 = _rally ? 1 : 0;
        march->nStartTime = uint32_t(citypanel::kNow) - 10;
        game::MarchOwnerData::getInstance().add(march);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::ArmyMarchingMediator>());
        frame();
        auto row = std::dynamic_pointer_cast<game::ArmyMarchingItem>(
            openPanel<game::ArmyMarchingMediator>()->view()->list()->getItemByIndex(0));
        // The same first button serves both marches. What it sends follows from the march: 5207
        // for the recall and 5214 for the rally, as the table expects. The captured row stays
        // alive between the presses.
        return [this, row] { press(row->button(0).get()); };
    }
    // The march is kept in a singleton and would head the list of the next row that opens the
    // queue.
    void cleanUp() override { game::MarchOwnerData::getInstance().clear(); }

private:
    bool _rally;
};

// The general's station pop-up over a stationed general: the hold-on, asked first, or its cancel.
class StationHold : public On<marchsetup::MarchSetUpFixture> {
public:
    explicit StationHold(bool running) : _running(running) {}
    std::function<void()> open() override {
        // The general needs both its configuration, added here, and an owned copy of the same type
        // 105, added next.
        generaltest::addGeneral(*store, 105, 3);
        generaltest::own(105, 605, 20, 2, 3);
        // A running hold-on is set to last 100 seconds beyond kNow, so the button now means its
        // cancel. Otherwise the station is left as it was.
        if (_running)
            game::StationData::setStation(1, uint32_t(citypanel::kNow + 100), uint32_t(citypanel::kNow));
        game::LocalStore::put(game::GeneralStationAlertRender::GUIDE_KEY,
                              rt::Value(1));  // the guide was seen
        engine::JAlert::showRender<game::GeneralStationAlertRender>(
            engine::RenderParams{{"renderWidth", 550.0}, {"renderHeight", 450.0}});
        frame(0.5);  // the pop-up takes touches once it has opened
        // One button starts and cancels. If the station pop-up is still on top after the press, no
        // question was asked and there is nothing to confirm. If it is not on top, the question is
        // answered with YES. The cancel is never followed by a confirmation.
        return [this] {
            press("holdOnButton");
            // The confirmation, when one covers the pop-up.
            if (!_running && !dialogOf<game::GeneralStationAlertRender>()) pressDialog(engine::JAlert::YES);
        };
    }
    // Clears the hold-on and the stored mark that the guide was seen, as both live outside the
    // fixture.
    void cleanUp() override {
        game::StationData::clearStation();
        game::LocalStore::del(game::GeneralStationAlertRender::GUIDE_KEY);
    }

private:
    bool _running;
};

// A building's panel over its running job: the free finish within the free time, the alliance's help
// beyond it, or the cancel of a demolition.
class BuildingJob : public On<citypanel::CityPanelFixture> {
public:
    enum Action { FREE_FINISH, HELP, CANCEL_DEMOLITION };
    explicit BuildingJob(Action action) : _action(action) {}
    std::function<void()> open() override {
        // Status 3 marks the demolition and 2 the running work of the other two cases.
        slot(6)->status = _action == CANCEL_DEMOLITION ? 3 : 2;
        // Help can be asked of an alliance only, so this case alone gets one.
        if (_action == HELP) game::CityData::player->allianceId = 9;
        // With 100 seconds left the job is within the free time, so the button finishes it; with
        // 600 it is beyond, and the button asks for help.
        job(1006, 1000, _action == FREE_FINISH ? 100 : 600);
        game::CityLogic::showBuildUi(slot(6)->type, 6);
        frame();  // the first frame picks the speed-up's kind
        auto view = openPanel<game::BuildingMediator>()->buildingView();
        // Free finish and help are the same button, whose meaning comes from the time left and the
        // alliance. The cancel has a button of its own.
        engine::JButton* button = (_action == CANCEL_DEMOLITION ? view->dispBtn : view->upBtn).get();
        return [this, button] { press(button); };
    }

private:
    Action _action;
};

// The academy's panel over a running research, for which the alliance's help is asked (a research has
// no free finish), or which is cancelled through its warning.
class ResearchJob : public On<academytest::AcademyFixture> {
public:
    enum Action { HELP, CANCEL };
    explicit ResearchJob(Action action) : _action(action) {}
    std::function<void()> open() override {
        // The tech needs its record before a research on it can run.
        researched(101, 0, 1);
        game::CityData::player->allianceId = 9;
        research(101, 0, 500);
        // A copy made after the research was started, so the panel is given the current state. The
        // pointer is not checked, since researched() has just put the entry there.
        game::TechItemVo record = *game::TechInfoData::getInstance().getItem(101);
        auto panel = engine::Mediator::create<game::AcademyUplevMeditor>();
        panel->setTechItemData(record);
        add(panel, 1.1);  // a frame picks the speed-up's kind
        auto view = openPanel<game::AcademyUplevMeditor>()->researchView();
        // The button is captured by its own shared pointer and so outlives the panel, should the
        // first press close it.
        if (_action == HELP) return [this, button = view->upBtn] { press(button.get()); };
        // The cancel asks first. A second gesture that finds no warning is accepted by
        // pressDialog().
        return [this, button = view->dispBtn] {
            press(button.get());
            pressDialog(engine::JAlert::YES);
        };
    }

private:
    Action _action;
};

// A building panel's bar over its running job, cancelled through its warning: the barracks' training, the
// walls' trap training, the hospital's treatment, the forge's forging or the academy's research.
class JobBarCancel : public On<forgetest::ForgeViewFixture> {
public:
    enum Building { BARRACKS, WALLS, HOSPITAL, FORGE, ACADEMY };
    explicit JobBarCancel(Building building) : _building(building) {}
    std::function<void()> open() override {
        const game::ButtonProgress* bar = nullptr;
        // Which button confirms depends on the building's warning: OK for the barracks, the
        // hospital and the forge, YES for the walls and the academy. A wrong flag here ends in the
        // "no button" failure.
        uint32_t confirm = engine::JAlert::OK;
        switch (_building) {
            case BARRACKS: {
                game::BarbackMediator::registerPanel();
                auto training = job(71, 100, 60, 4);
                // Barracks and walls share queue type 4, the last argument of job(); the subtype,
                // 7 here and 8 for the walls, tells their trainings apart.
                training->subType = 7;
                training->data1 = 2;
                training->data2 = 30;
                game::CityLogic::showBuildUi(4, 5);
                frame();
                // The first of the barracks' bars, in which the single running training is shown.
                bar = openPanel<game::BarbackMediator>()->barbackView()->bars()[0].get();
                break;
            }
            case WALLS:
                game::WallsMediator::registerPanel();
                // Type 2 in place 2 at level 3, opened by showBuildUi(2, 2) below.
                record(2, 2, 3, 1002);
                job(71, 100, 60, 4)->subType = 8;
                game::CityLogic::showBuildUi(2, 2);
                frame();
                bar = openPanel<game::WallsMediator>()->wallsView()->progress().get();
                confirm = engine::JAlert::YES;
                break;
            case HOSPITAL: {
                record(9, 9, 2, 1009);
                auto recovery = job(77, 100, 30, 7);
                recovery->subType = 17;
                recovery->data1 = 160;
                game::CityLogic::showBuildUi(9, 9);
                frame();
                bar = openPanel<game::HospitalMediator>()->hospitalView()->progress().get();
                break;
            }
            case FORGE:
                game::ForgeMediator::registerPanel();
                record(12, 5, 4, 1012);
                // The job's id, 1012, repeats the last number of the record above and so ties the
                // forging to this forge.
                job(1012, 600, 500, game::TimeQueueType::EQUIP)->data1 = WEAPON;
                game::CityLogic::showBuildUi(5, 12);
                frame();
                bar = openPanel<game::ForgeMediator>()->forgeView()->bar().get();
                break;
            case ACADEMY:
                // Prepared before the academy opens, so that its first bar shows the research.
                researched(101, 0, 1);
                research(101, 0, 500);
                // The fixture's own open() is named in full: a bare open() would be this very
                // method and call itself without end.
                bar = AcademyFixture::open()->academyView()->bar(0);
                confirm = engine::JAlert::YES;
                break;
        }
        // Only the cancel button is kept, as a shared pointer; the bar's raw pointer is not used
        // after open(). A null bar gives a null button, which the first press reports.
        return [this, button = bar ? bar->cannelBtn() : nullptr, confirm] {
            press(button.get());
            pressDialog(confirm);
        };
    }

private:
    Building _building;
};

// The name is for failure messages, the protocol is what is counted. Counting goes by protocol
// alone, so any other request of the same protocol sent during the gestures would add to the
// result.
struct Row {
    const char* name;
    uint16_t protocol;
    // A factory instead of a finished control: each fixture is built when its turn comes and is
    // gone before the next one is made.
    std::function<std::unique_ptr<SendingControl>()> make;
};

template <class Control, typename... Args>
std::function<std::unique_ptr<SendingControl>()> on(Args... args) {
    // The arguments are captured by value, since the factory is called long after on() has
    // returned; it could also be called more than once.
    return [=] { return std::make_unique<Control>(args...); };
}

using RequestRow = game::AllianceRequestListItem;
using InviteRow = game::AllianceInviteListItem;

const std::vector<Row>& rows() {
    // Built at the first call and kept for the whole run. Rows of one class differ by their
    // constructor argument, and many share a protocol because the requests differ in their
    // content.
    static const std::vector<Row> table = {
        {"the mail writer's send to a player", 5128, on<MailWriter>(false)},
        {"the mail writer's send to the alliance", 5128, on<MailWriter>(true)},
        {"the mail box bar's delete", 5127, on<MailBoxBar>(false)},
        {"the mail box bar's mark-read", 5127, on<MailBoxBar>(true)},
        {"a comment deleted from the own board", 5105, on<CommentDelete>()},
        {"the city's rename", 5098, on<Rename>(false)},
        {"the alliance's rename through its card", 5100, on<Rename>(true)},
        {"the create-alliance button", 5100, on<CreateAlliance>()},
        {"the alliance emblem's change", 5100, on<AllianceEmblem>()},
        {"the alliance description's confirm", 5100, on<AllianceSetting>(AllianceSetting::DESCRIPTION)},
        {"the recruitment opened", 5100, on<AllianceSetting>(AllianceSetting::OPEN_RECRUITMENT)},
        {"the recruitment closed", 5100, on<AllianceSetting>(AllianceSetting::CLOSE_RECRUITMENT)},
        {"an invitation of a found player", 5101,
         on<AllianceRequestRow>(std::string(RequestRow::INVITE_PREFIX))},
        {"an applicant accepted", 5101, on<AllianceRequestRow>(std::string(RequestRow::ACCEPT_PREFIX))},
        {"an applicant refused", 5101, on<AllianceRequestRow>(std::string(RequestRow::REFUSE_PREFIX))},
        {"an invitation withdrawn", 5101, on<AllianceRequestRow>(std::string(RequestRow::DELETE_PREFIX))},
        {"an application withdrawn", 5101, on<AllianceInviteRow>(std::string(InviteRow::WITHDRAW_PREFIX))},
        {"an invitation accepted", 5101, on<AllianceInviteRow>(std::string(InviteRow::ACCEPT_PREFIX))},
        {"an invitation refused", 5101, on<AllianceInviteRow>(std::string(InviteRow::REFUSE_PREFIX))},
        {"an open alliance joined", 5101, on<JoinAlliance>()},
        {"an honor good wished for", 5101, on<HonorWish>(false)},
        {"an own honor wish withdrawn", 5101, on<HonorWish>(true)},
        {"a bookmark deleted", 5226, on<BookmarkDelete>()},
        {"the room form's create", 5131, on<RoomForm>(game::ChatCreateRoomPage::CREATE)},
        {"the room form's join", 5131, on<RoomForm>(game::ChatCreateRoomPage::JOIN)},
        {"the treasury's deposit", 5123, on<Treasury>(Treasury::DEPOSIT)},
        {"the treasury's take-out at term", 5123, on<Treasury>(Treasury::TAKE_OUT)},
        {"the treasury's early take-out", 5123, on<Treasury>(Treasury::TAKE_OUT_EARLY)},
        {"the sign-in window's claim", 5014, on<SignIn>()},
        {"a sign-in day's claim from its dialog, opened again", 5014, on<SignInDayDialog>(false)},
        {"a sign-in day's claim from its dialog, then the window's", 5014, on<SignInDayDialog>(true)},
        {"a timed task's start", 5012, on<TaskStart>(false)},
        {"a timed task's start, then another ready row's", 5012, on<TaskStart>(true)},
        {"the daily points chest's claim", 5028, on<LivenessClaim>()},
        {"the timed chest's open", 5135, on<TimedChest>()},
        {"the activity chest's claim", 5135, on<ActivityChest>()},
        {"a title given", 5129, on<Title>(true)},
        {"a title taken", 5129, on<Title>(false)},
        {"a prisoner released", 5120, on<Prisoner>(false)},
        {"a prisoner executed", 5120, on<Prisoner>(true)},
        {"a gathering march recalled", 5207, on<RecallMarch>(false)},
        {"an own rally cancelled", 5214, on<RecallMarch>(true)},
        {"the station's hold-on", 5008, on<StationHold>(false)},
        {"the station's hold-on cancelled", 5008, on<StationHold>(true)},
        {"a building's free finish", 5082, on<BuildingJob>(BuildingJob::FREE_FINISH)},
        {"a building's call for help", 5082, on<BuildingJob>(BuildingJob::HELP)},
        {"a demolition cancelled", 5082, on<BuildingJob>(BuildingJob::CANCEL_DEMOLITION)},
        {"a research's call for help", 5082, on<ResearchJob>(ResearchJob::HELP)},
        {"a research cancelled", 5082, on<ResearchJob>(ResearchJob::CANCEL)},
        {"a barracks training cancelled", 5082, on<JobBarCancel>(JobBarCancel::BARRACKS)},
        {"a trap training cancelled", 5082, on<JobBarCancel>(JobBarCancel::WALLS)},
        {"a treatment cancelled", 5082, on<JobBarCancel>(JobBarCancel::HOSPITAL)},
        {"a forging cancelled", 5082, on<JobBarCancel>(JobBarCancel::FORGE)},
        {"a research cancelled from the academy's bar", 5082, on<JobBarCancel>(JobBarCancel::ACADEMY)},
    };
    return table;
}

TEST(SendingControlsTest, EachPressedTwiceBeforeItsAnswerSendsOneRequest) {
    for (const Row& row : rows()) {
        // Puts the row's name into each failure recorded during this turn, as one test covers the
        // whole table.
        SCOPED_TRACE(row.name);
        std::unique_ptr<SendingControl> control = row.make();
        // The fixture is still taken down after a skip. Leaving the whole test is right because
        // the recorded skip would make each later setUp() return false as well.
        if (!control->setUp()) {
            control->tearDown();
            return;  // skipped: no sample app folder
        }
        {
            // Created after the set-up and before open(), so requests sent while a view opens
            // arrive here as well. The inner block ends its life before cleanUp() and tearDown().
            nettest::LoopbackGameConnection server;  // records every request and answers none
            // Destroyed at the end of the block, ahead of the server and the fixture, which
            // releases the views and buttons its captures keep alive.
            const std::function<void()> gesture = control->open();
            // Taken after open(), so that requests of the same protocol sent by the preparation
            // are left out of the comparison.
            const size_t before = written(server, row.protocol);
            control->perform(gesture, false);
            // Nothing is received between the two gestures, so the client must hold back the
            // second request by itself.
            control->perform(gesture, true);
            // Exactly one: a difference of 2 means the second press got through, and 0 means that
            // the first never sent anything, for example because a dialog was not confirmed. The
            // expectation does not stop the loop, so the remaining rows still run.
            EXPECT_EQ(written(server, row.protocol) - before, 1u);
        }
        // Comes before tearDown(), while the fixture still stands, and resets the singletons the
        // row has written to.
        control->cleanUp();
        control->tearDown();
    }
}

}  // namespace
