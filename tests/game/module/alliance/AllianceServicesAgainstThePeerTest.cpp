// The alliance services against the local test peer's alliance world: the
// join list and the search by name, the help board, the gifts with a new one
// pushed, the alliance and player comment boards, the members to send
// marches to and a profile pushed; refusals change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/JAlert.h"
#include "engine/loading/MovieClipManager.h"
#include "engine/loading/Resource.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/customUI/alert/AlertLogic.h"
#include "game/data/CityData.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMarketPlace.h"
#include "game/module/alliance/data/AllianceGiftInfoData.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/logic/AllianceGiftNetLogic.h"
#include "game/module/alliance/logic/AllianceListNetLogic.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/net/AllianceReplyFixture.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/module/freeMoney/view/FreeMoneyAlert.h"
#include "game/module/hero/logic/UserProfileNetLogic.h"
#include "game/module/information/interfaces/IInformation.h"
#include "game/module/information/interfaces/IUserComment.h"
#include "game/module/information/logic/InformationNetLogic.h"
#include "game/module/information/net/UserProfileInfo.h"
#include "game/module/mainUI/view/FreeCashButton.h"
#include "game/module/marketplace/logic/MarketPlaceNetLogic.h"
#include "game/net/session/PeerSteps.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerAllianceLists.h"
#include "peer/PeerAllianceServices.h"
#include "peer/PeerAlliances.h"
#include "peer/PeerComments.h"
#include "peer/PeerEquipment.h"
#include "peer/PeerPrison.h"
#include "peer/PeerProfiles.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Sprite.h"
#include "support/TestPaths.h"
#include "support/UiPackSupport.h"

namespace {

using alliancetest::Calls;
using game::AllianceNetLogic;
using game::UInt64;
using testpeer::PeerAlliance;

// Runs the client's alliance services, and the pages beside them, against a set of peer services
// that share one alliance world. Each test logs in once and plays a table of steps; a step makes a
// call, names the notifications it must raise and then inspects the client's stores or the peer.
// Refusals have no column of their own here, so a check reads them through refusal(). Whether the
// city belongs to the Wolves is settled before the login, and the steps after it depend on the
// data left by those before.
constexpr uint32_t WOLVES = PeerAlliance::SAMPLE_WOLVES;

// The alliance notifications and those of the pages beside the alliance's.
class Notes : public alliancetest::AllianceNotifications,
              public game::IMarketPlace,
              public game::IUserComment,
              public game::IUserCommentDialog,
              public game::IInformation {
public:
    // Registration lasts exactly as long as the object, so the fixture's creation and reset of
    // notes decide when these pages are heard.
    Notes() { game::InterFaceManager::getInstance().add(this); }
    // Runs before the base parts are destroyed, so the manager is told while the whole object
    // still exists.
    ~Notes() override { game::InterFaceManager::getInstance().remove(this); }
    void update() override { calls.push_back("IMarketPlace"); }
    void updateUserComment() override { calls.push_back("IUserComment"); }
    void updateUserCommentDialog() override { calls.push_back("IUserCommentDialog"); }
    // Puts the name into the record, so that a step can tell whose profile arrived: the pushed one
    // reads IInformation(Vesna).
    void updateInformation(const game::UserProfileInfoReceiveVo& info) override {
        calls.push_back("IInformation(" + info.getFullName() + ")");
    }
};

// Gets run() and the recorder's type from PeerSteps and adds the peer services around the
// alliance. Each service is built on objects made earlier, which fixes the order in SetUp and,
// reversed, in TearDown.
class AllianceServicesAgainstThePeerTest : public sessiontest::PeerSteps<Notes> {
protected:
    // Leaves the player in the state the first test needs, outside the Wolves. Tests that need a
    // member call joinTheWolves() afterwards, before they log in.
    void SetUp() override {
        storetest::resetFeatureStores();
        PeerSteps::SetUp();
        engine::Pools::language =
            std::make_shared<rt::XmlTree>(rt::XmlTree::parse(alliancetest::kAllianceLanguage));
        world = std::make_unique<PeerAlliance>(*peer);
        world->giveSampleAccount();
        lists = std::make_unique<testpeer::PeerAllianceLists>(*peer, *world);
        services = std::make_unique<testpeer::PeerAllianceServices>(*peer, *world);
        // Takes the server's clock rather than a fixed time, so the sample is laid out relative to
        // the moment the test runs.
        services->giveSampleAccount(serverSeconds());
        comments = std::make_unique<testpeer::PeerComments>(*peer, *world);
        comments->giveSampleAccount(serverSeconds());
        alliances = std::make_unique<testpeer::PeerAlliances>(*peer);
        // Twenty-five bands and the two alliances below make 27, enough for two full pages of ten
        // and a last one of seven. The numbered names also give the search its partial matches.
        for (uint32_t id = 1; id <= 25; ++id)
            alliances->alliances.push_back(
                {id, 10, 1, 0, "A" + std::to_string(id), "Band " + std::to_string(id), "Lead", ""});
        alliances->alliances.push_back({41, 12, 2, 0, "WLF", "Wolves", "Aldric", "Hold the river"});
        alliances->alliances.push_back({42, 8, 1, 1, "RVN", "Ravens", "Mirela", ""});
        equipment = std::make_unique<testpeer::PeerEquipment>(*peer, *state, *items);
        prison = std::make_unique<testpeer::PeerPrison>(*peer, *items);
        // Built from the equipment and the prison, so both must exist by now and must outlast it.
        profiles = std::make_unique<testpeer::PeerProfiles>(*peer, *equipment, *prison);
        profiles->giveSampleAccount();
        // Comes last, so nothing that the setup itself does is recorded.
        notes = std::make_unique<Notes>();
    }
    // The recorder goes first and the services follow in the reverse of their construction, each
    // before the ones it was built from. The dialogs and movie clips are static state, so they are
    // reset explicitly; the session ends after that.
    void TearDown() override {
        notes.reset();
        profiles.reset();
        prison.reset();
        equipment.reset();
        alliances.reset();
        comments.reset();
        services.reset();
        lists.reset();
        world.reset();
        game::ErrorAlert::resetForTests();
        engine::JAlert::resetForTests();
        engine::MovieClipManager::resetForTests();
        PeerSteps::TearDown();
        storetest::resetFeatureStores();
    }
    // SetUp gave these samples while the city was not yet set to the Wolves. They are given again
    // once the id is in place, so the order of the lines matters, and the call belongs before the
    // login.
    void joinTheWolves() {
        peer->options().account.cities.front().allianceId = WOLVES;
        services->giveSampleAccount(serverSeconds());
        comments->giveSampleAccount(serverSeconds());
    }
    // The error dialog of a refusal, or empty.
    std::string refusal() {
        // When no dialog opens before pump() gives up, the result is empty, and the caller's
        // comparison fails with a readable difference instead of reading a dialog that is not
        // there.
        if (!pump([] { return game::ErrorAlert::isOpen(); })) return {};
        return errorShown();
    }
    // Keeps the store's order, which the tests compare too: the player's own request stands first.
    static std::vector<std::string> helpIds() {
        std::vector<std::string> ids;
        auto& help = game::AllianceHelpData::getInstance();
        for (size_t i = 0; i < help.length(); ++i) ids.push_back(help.getOne(i)->i64HelpID.toString());
        return ids;
    }
    static std::vector<std::string> allianceBoard() {
        std::vector<std::string> texts;
        // The store may have no board at all, in which case the pointer is null. That gives an
        // empty result, the same as a board without comments.
        if (const auto* board = game::AllianceQueryCommentInfoData::getInstance().list())
            for (const auto& c : *board) texts.push_back(c->szComment);
        return texts;
    }
    // Reads either a player's board or the exchange with that player. The two have separate id
    // lists and separate lookups, so the flag has to switch both together.
    static std::vector<std::string> playerBoard(bool dialog = false) {
        auto& store = game::InformCommentData::getInstance();
        std::vector<std::string> texts;
        for (const auto& id : dialog ? store.listDialog() : store.list())
            texts.push_back((dialog ? store.getDialogVo(id) : store.getVo(id))->szComment);
        return texts;
    }

    std::unique_ptr<PeerAlliance> world;
    std::unique_ptr<testpeer::PeerAllianceLists> lists;
    std::unique_ptr<testpeer::PeerAllianceServices> services;
    std::unique_ptr<testpeer::PeerComments> comments;
    std::unique_ptr<testpeer::PeerAlliances> alliances;
    std::unique_ptr<testpeer::PeerEquipment> equipment;
    std::unique_ptr<testpeer::PeerPrison> prison;
    std::unique_ptr<testpeer::PeerProfiles> profiles;
};

TEST_F(AllianceServicesAgainstThePeerTest, APlayerWithoutAllianceLeafsThroughTheJoinListAndSearches) {
    loginAndSettle();
    auto& list = game::AllianceListRespondInfoData::getInstance();
    // Makes the action of a step that asks for one page. The inner lambda runs after ask() has
    // returned, so it holds page and count by value; list refers to the singleton and stays valid.
    auto ask = [&list](int32_t page, uint32_t count) {
        return [&list, page, count] {
            // The page is noted before the request goes out, and the answer is then found under
            // that number: after ask(1, 10), getData(1) begins with alliance 11.
            list.queryIndex = page;
            list.pushIndex(page);
            game::AllianceListNetLogic::allianceListReply(count);
        };
    };
    auto& found = game::AllianceSearchInfoData::getInstance();
    // The free-gold button and its join dialog draw from the sample pack.
    engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
    // Without the sample pack the button cannot be drawn, so the whole test is skipped, including
    // the steps that do not need it. TearDown still runs.
    if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
    engine::Pools::resource = std::make_shared<engine::Resource>();
    engine::Pools::movieClipManager = std::make_shared<rt::AssetStore>();
    game::AssetsPathConfig::EFFECT_PATH = testsupport::sampleAppDir() + "/assetsPath/effect/";
    auto alerts = std::make_shared<rt::Sprite>();
    // Gives the alerts a layer to open on; the free-gold step needs one for its join dialog.
    game::AlertLogic::initilize(alerts);
    auto button = std::make_shared<game::FreeCashButton>();
    button->initialize();
    run({
        {"the first page",
         ask(0, 10),
         {"IAllianceJoinList", "IFreeMoney"},
         [&] {
             // 27 alliances at ten a page: two full pages and a rest of seven, so three.
             EXPECT_EQ(list.totalIndex, 3);
             EXPECT_EQ(list.getData(0)->size(), 10u);
         }},
        {"the second",
         ask(1, 10),
         {"IAllianceJoinList", "IFreeMoney"},
         [&] { EXPECT_EQ(list.getData(1)->front(), 11); }},
        {"the last page asks what is left",
         [&] {
             // The total is known once the first page has been answered, whereas the table is
             // built before any step runs. The count is therefore worked out inside the action: 27
             // less two full pages leaves the seven ids checked below.
             ask(2, static_cast<uint32_t>(list._totalNum - 2 * game::AllianceListRespondInfoData::MAX))();
         },
         {"IAllianceJoinList", "IFreeMoney"},
         [&] {
             EXPECT_EQ(*list.getData(2),
                       (game::AllianceListRespondInfoData::Ids{21, 22, 23, 24, 25, 41, 42}));
             EXPECT_EQ(list.getListRespondInfoVo(41)->szAllianceName, "Wolves");
             EXPECT_EQ(list.getListRespondInfoVo(42)->sRecuit, 1);
         }},
        // A search in frames of two: "Band 1" names eleven alliances.
        // The free-gold button asks its list once however often it is tapped, and takes it when it ends.
        {"a free-gold tap",
         [&] {
             // Empties the pages fetched so far, so the taps find no list and have to ask for one.
             list.dataDispose();
             button->onTap();
             button->onTap();
         },
         {"IAllianceJoinList", "IFreeMoney"},
         [&] {
             // The three page steps sent one frame each, and the two taps together added one more:
             // 3 + 1 = 4. A request for each tap would make it 5.
             EXPECT_EQ(peer->frameCount(testpeer::Role::Game, 5107), 4u);
             EXPECT_FALSE(game::freeLogic::getInstance().NeedShowAlert);
             EXPECT_EQ(list.getData(0)->size(), 10u);
             ASSERT_TRUE(engine::JAlert::getAlertById(game::FreeMoneyAlert::RENDER_ID));
             // Two taps, one dialog. It is closed again so that the following steps start without
             // an open alert.
             EXPECT_EQ(engine::JAlert::openAlerts().size(), 1u);
             engine::JAlert::closeAll();
         }},
        {"a search in six frames",
         [] { AllianceNetLogic::searchAllianceCheck("Band 1"); },
         {"IAllianceSearch"},
         [&] {
             // The search matches part of a name: "Band 1" itself and "Band 10" to "Band 19", 1 +
             // 10 = 11. At two a frame that is six frames, for which the step expects a single
             // notification.
             EXPECT_EQ(found.list().size(), 11u);
             EXPECT_EQ(found.getOne(1)->szName, "Band 1");
         }},
        {"a search finding one",
         [] { AllianceNetLogic::searchAllianceCheck("Wolves"); },
         {"IAllianceSearch"},
         [&] {
             // The eleven bands of the previous search are gone: a new result replaces the old one
             // instead of adding to it.
             EXPECT_EQ(found.list(), std::vector<uint32_t>{41});
             EXPECT_EQ(found.getOne(41)->szHeadLine, "Hold the river");
         }},
        {"a search finding none",
         [] { AllianceNetLogic::searchAllianceCheck("Bears"); },
         {"IAllianceSearch"},
         [&] { EXPECT_TRUE(found.list().empty()); }},
        // Without an alliance the services are refused and change nothing.
        {"help refused",
         [] { AllianceNetLogic::queryAllianceHelpList(); },
         {},
         [&] { EXPECT_EQ(refusal(), "Error (5102，result：1）"); }},
        {"gifts refused",
         [] { game::AllianceGiftNetLogic::queryAllianceGift(); },
         {},
         [&] { EXPECT_EQ(refusal(), "Error (5103，result：1）"); }},
        {"members refused",
         [] { game::MarketPlaceNetLogic::getMarkList(); },
         {},
         [&] { EXPECT_EQ(refusal(), "Error (5106，result：1）"); }},
    });
    // The button outlives the steps and is released by hand, before TearDown resets the static
    // state around it.
    button->dispose();
}

TEST_F(AllianceServicesAgainstThePeerTest, AMemberHelpsTakesGiftsAndFindsTheMembersCities) {
    // Must come before the login, so that the services answer a member.
    joinTheWolves();
    loginAndSettle();
    // The help list arrives after the login without being asked for here. Waiting until its four
    // entries are in keeps that answer from being counted among the first step's notifications.
    ASSERT_TRUE(pump([] { return game::AllianceHelpData::getInstance().length() == 4; }));
    auto& gifts = game::AllianceGiftInfoData::getInstance();
    run({
        // Own requests first; an answer in frames keeps every frame.
        {"the help list",
         [] { AllianceNetLogic::queryAllianceHelpList(); },
         {"IAllianceHelp(0)"},
         [&] {
             EXPECT_EQ(helpIds(), (std::vector<std::string>{"9104", "9101", "9102", "9103"}));
             EXPECT_EQ(game::AllianceHelpData::getInstance().nContribution, 4u);
         }},
        {"help one",
         [] { AllianceNetLogic::doAllianceHelpList(UInt64(9102, 0)); },
         {"IAllianceHelp(0)"},
         [&] {
             // UInt64 takes the low half first, so (9102, 0) names the request "9102". It leaves
             // the list, and the contribution goes from 4 to 5.
             EXPECT_EQ(helpIds(), (std::vector<std::string>{"9104", "9101", "9103"}));
             EXPECT_EQ(game::AllianceHelpData::getInstance().nContribution, 5u);
             EXPECT_EQ(takeToasts(), Calls{"Corwin helped you with Research  Lv.3"});
         }},
        {"the own request cannot be helped",
         [] { AllianceNetLogic::doAllianceHelpList(UInt64(9104, 0)); },
         {},
         [&] {
             EXPECT_EQ(refusal(), "Error (5102，result：4）");
             // The refusal left the three requests where they were, ready for the next step to
             // help.
             EXPECT_EQ(helpIds().size(), 3u);
         }},
        {"help all",
         [] { AllianceNetLogic::doAllianceAllHelp(); },
         {"IAllianceHelp(0)", "IAllianceHelp(0)", "IAllianceHelp(0)"},
         [&] {
             // Requests 9101 and 9103 are gone while the player's own 9104 stays. The contribution
             // is still the 5 reached by the single help.
             EXPECT_EQ(helpIds(), std::vector<std::string>{"9104"});
             EXPECT_EQ(game::AllianceHelpData::getInstance().nContribution, 5u);
         }},
        {"the gift list",
         [] { game::AllianceGiftNetLogic::queryAllianceGift(); },
         {"IAllianceGift(1)"},
         [&] {
             EXPECT_EQ(gifts.giftList(), (std::vector<int32_t>{501, 502}));
             // The starting value for the opening two steps on, which raises it by 10 to 310.
             EXPECT_EQ(notes->gifts.nData2, 300);
         }},
        {"an unopened gift cannot be deleted",
         [] { game::AllianceGiftNetLogic::delAllianceGift(501); },
         {},
         [&] { EXPECT_EQ(refusal(), "Error (5103，result：4）"); }},
        {"open it",
         [] { game::AllianceGiftNetLogic::openAllianceGift(501); },
         {"IAllianceGift(2)"},
         [&] {
             // Opening turns the state to 1 and keeps the gift in the list. The deletion refused
             // with 4 just before goes through in the next step.
             EXPECT_EQ(gifts.getGiftVo(501)->sState, 1u);
             EXPECT_EQ(notes->gifts.nData2, 310);
         }},
        {"delete it",
         [] { game::AllianceGiftNetLogic::delAllianceGift(501); },
         {"IAllianceGift(3)"},
         [&] { EXPECT_EQ(gifts.giftList(), std::vector<int32_t>{502}); }},
        {"a new gift is pushed",
         [&] {
             // The push tells the client that there is a gift but does not put it into the list,
             // which still holds 502 alone. Its end lies 600 seconds ahead on the server's clock.
             services->pushGift({503, 1, 0, serverSeconds() + 600, 700027, 1, 5});
         },
         {"IAllianceGift(5)"},
         [&] { EXPECT_EQ(gifts.giftList(), std::vector<int32_t>{502}); }},
        // Clear-all asks the list again: it comes back empty.
        {"clear all",
         [] { game::AllianceGiftNetLogic::clearAllianceGift(); },
         {"IAllianceGift(1)"},
         [&] {
             EXPECT_TRUE(gifts.giftList().empty());
             // The peer's own store is looked at as well: it has dropped the pushed 503 too, which
             // the client never listed.
             EXPECT_TRUE(services->gifts.empty());
         }},
        {"the members' cities",
         [] { game::MarketPlaceNetLogic::getMarkList(); },
         {"IMarketPlace"},
         [&] {
             auto& members = game::MarketPlaceData::getInstance();
             EXPECT_EQ(members.list(), (std::vector<uint32_t>{8001, 8002, 8003, 8004, 8005}));
             EXPECT_EQ(members.getOne(8004)->sPosX, 330u);
             EXPECT_EQ(members.getOne(8004)->szName, "Dalla");
         }},
    });
}

TEST_F(AllianceServicesAgainstThePeerTest, BoardsAreReadWrittenAndAskedAgainAndProfilesArrive) {
    joinTheWolves();
    loginAndSettle();
    // The calls below that take no argument get their target from these two statics:
    // queryAllianceComment() asks for this alliance and readUserComment() for user 42. Set them
    // before the steps run.
    game::AllianceLogic::allianceId = WOLVES;
    game::InformationNetLogic::userId = UInt64(42, 0);
    run({
        {"the Wolves' board",
         [] { game::AllianceLogic::queryAllianceComment(); },
         {"IAllianceComment"},
         [&] {
             EXPECT_EQ(allianceBoard(),
                       (std::vector<std::string>{"Welcome to the Wolves.", "Good luck at the river."}));
         }},
        {"a comment written asks the board again",
         [] { AllianceNetLogic::sendAllianceComment(WOLVES, "We ride at dawn."); },
         {"IAllianceComment"},
         [&] { EXPECT_EQ(allianceBoard().back(), "We ride at dawn."); }},
        {"the Ravens' empty board",
         [] {
             // Drops the Wolves' comments, by now three, so that the empty list checked afterwards
             // cannot be confused with what the earlier steps had loaded.
             game::AllianceQueryCommentInfoData::getInstance().clear();
             AllianceNetLogic::queryAllianceComment(PeerAlliance::SAMPLE_RAVENS);
         },
         {"IAllianceComment"},
         [&] { EXPECT_TRUE(allianceBoard().empty()); }},
        {"no board of an unknown alliance",
         [] { AllianceNetLogic::queryAllianceComment(999); },
         {},
         [&] { EXPECT_EQ(refusal(), "Error (5104，result：1）"); }},
        {"Vesna's board",
         [] { game::InformationNetLogic::readUserComment(); },
         {"IUserComment"},
         [&] { EXPECT_EQ(playerBoard(), std::vector<std::string>{"Thanks for the wood."}); }},
        {"the exchange with Vesna",
         [] { game::InformationNetLogic::readUserCommentDialog(UInt64(42, 0), 1); },
         {"IUserCommentDialog"},
         [&] { EXPECT_EQ(playerBoard(true), std::vector<std::string>{"Well met, neighbour."}); }},
        // Writing on her board asks her board and the exchange again; the dialog list is kept.
        {"a comment on Vesna's board",
         [] { AllianceNetLogic::sendUserComment(UInt64(42, 0), "Likewise."); },
         {"IUserComment", "IUserCommentDialog"},
         [&] {
             // On the board the new comment comes last, in the exchange first. It is also the
             // latest one the peer has numbered, so the deletion further down finds it as
             // nextCommentId less one, worked out when that step runs.
             EXPECT_EQ(playerBoard(), (std::vector<std::string>{"Thanks for the wood.", "Likewise."}));
             // Until the dialog has shown an answer, a new comment stands first.
             EXPECT_EQ(playerBoard(true), (std::vector<std::string>{"Likewise.", "Well met, neighbour."}));
         }},
        {"another's comment cannot be deleted",
         [] { AllianceNetLogic::delUserComment(UInt64(9001, 0)); },
         {},
         [&] { EXPECT_EQ(refusal(), "Error (5105，result：4）"); }},
        {"the own comment deleted asks only the board",
         [&] { AllianceNetLogic::delUserComment(UInt64(comments->nextCommentId - 1, 0)); },
         {"IUserComment"},
         [&] { EXPECT_EQ(playerBoard(), std::vector<std::string>{"Thanks for the wood."}); }},
        {"a profile pushed", [] { game::UserProfileNetLogic::queryMailInfo(42); }, {"IInformation(Vesna)"}},
    });
}

}  // namespace
