// The player search by name (5084): every listening screen hears every
// answer whoever asked, once per answer however many frames it takes, and a
// name too long for a frame never leaves the client.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/common/PlayNetLogic.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/vo/SearchUserReciveVo.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/interfaces/ISearch.h"
#include "game/interfaces/ISearchName.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/ReplyFrames.h"

namespace {

using game::PlayNetLogic;
using nettest::Bytes;
using nettest::WireBytes;
using Calls = std::vector<std::string>;
using P = game::Protocol;

constexpr uint32_t INVITED = game::SearchPlayInfoData::INVITED;

// One screen listening to all three answers, noting each as "IName(count)".
class SearchScreen : public game::ISearchName, public game::IAllianceRequest, public game::ISearch {
public:
    SearchScreen() { game::InterFaceManager::getInstance().add(this); }
    ~SearchScreen() override { game::InterFaceManager::getInstance().remove(this); }
    SearchScreen(const SearchScreen&) = delete;
    SearchScreen& operator=(const SearchScreen&) = delete;

    void update(const std::vector<std::shared_ptr<game::UserNameInfo>>& players) override {
        note("ISearchName(" + std::to_string(players.size()) + ")");
        for (const auto& p : players) names.push_back(p->getFullName());
    }
    void update(int32_t type, const std::any& record) override {
        const auto reply = std::any_cast<std::shared_ptr<game::SearchUserReciveVo>>(record);
        note("IAllianceRequest(" + std::to_string(type) + "," + std::to_string(reply->stInfo.size()) + ")");
    }
    void updateSearch(const game::SearchUserReciveVo& data) override {
        note("ISearch(" + std::to_string(data.stInfo.size()) + ")");
    }

    // The calls so far, which are then forgotten.
    Calls take() { return std::exchange(_calls, {}); }

    Calls names;

private:
    void note(const std::string& call) { _calls.push_back(call); }
    Calls _calls;
};

struct Found {
    uint32_t id;
    std::string initials, name;
    uint32_t data = 0;
};

Bytes answer(uint32_t result, const std::string& searched, const std::vector<Found>& players) {
    game::SearchUserReciveVo frame;
    frame.sCount = static_cast<uint32_t>(players.size());
    frame.szName = searched;
    for (const Found& p : players) {
        auto player = std::make_shared<game::UserNameInfo>();
        player->idUser = p.id;
        player->nLookFace = 1;
        player->i64FightingCapacity = game::UInt64(100, 0);
        player->i64KillNumbers = game::UInt64(5, 0);
        player->nData = p.data;
        player->szAllianceInitials = p.initials;
        player->szName = p.name;
        frame.stInfo.push_back(player);
    }
    return nettest::join(WireBytes().u16(result).u16(frame.sCount), game::FieldsWrite::bytesOf(frame));
}

class PlayerSearchTest : public nettest::ReplyFrames {
protected:
    void SetUp() override {
        SetUpReplies("<language><alert><title><warning>Warning</warning></title></alert></language>");
        friendSearch = std::make_unique<SearchScreen>();
        mailForm = std::make_unique<SearchScreen>();
    }
    void TearDown() override {
        mailForm.reset();
        friendSearch.reset();
        ReplyFrames::TearDown();
    }
    static game::SearchPlayInfoData& store() { return game::SearchPlayInfoData::getInstance(); }

    // What each screen was told since the last call.
    void expectBothTold(const Calls& calls) {
        EXPECT_EQ(friendSearch->take(), calls);
        EXPECT_EQ(mailForm->take(), calls);
    }

    std::unique_ptr<SearchScreen> friendSearch, mailForm;
};

TEST_F(PlayerSearchTest, AnAnswerInFramesReachesEveryScreenOnceWithTaggedPlayersFirst) {
    // Asked by the mail form; the friend search hears it too.
    PlayNetLogic::queryUserNameInfo("Ann", 1);
    reply(P::PLAYER_SEARCH, answer(2, "Ann", {{77, "", "Ann"}}));
    reply(P::PLAYER_SEARCH, answer(2, "Ann", {{78, "TAG", "Anna"}}));
    expectBothTold({});  // no screen is told before the last frame
    reply(P::PLAYER_SEARCH, answer(3, "Ann", {{79, "", "Annika", INVITED}, {80, "ZZ", "Annette"}}));
    expectBothTold({"ISearchName(4)", "IAllianceRequest(1,4)", "ISearch(4)"});
    // The answer's players in reply order, unfiltered, each named with its tag.
    EXPECT_EQ(mailForm->names, (Calls{"Ann", "[TAG]Anna", "Annika", "[ZZ]Annette"}));
    EXPECT_EQ(store().list(), (std::vector<uint32_t>{77}));
    EXPECT_EQ(store().listTotal(), (std::vector<uint32_t>{78, 80, 77, 79}));
    EXPECT_EQ(sent(1), Calls{"5084/0"});
}

TEST_F(PlayerSearchTest, AnEmptyAnswerTellsAllThreeAndARefusalNone) {
    PlayNetLogic::queryUserNameInfo("Zed");
    reply(P::PLAYER_SEARCH, answer(0, "Zed", {}));
    expectBothTold({"ISearchName(0)", "IAllianceRequest(1,0)", "ISearch(0)"});

    // A refusal leaves the store emptied by the new search and tells nobody.
    reply(P::PLAYER_SEARCH, answer(0, "Ann", {{77, "", "Ann"}}));
    expectBothTold({"ISearchName(1)", "IAllianceRequest(1,1)", "ISearch(1)"});
    PlayNetLogic::queryUserNameInfo("");
    EXPECT_TRUE(store().list().empty());
    reply(P::PLAYER_SEARCH, WireBytes().u16(1).u16(0));
    expectBothTold({});
    EXPECT_TRUE(store().list().empty());
    EXPECT_NE(dialog(), "");
}

TEST_F(PlayerSearchTest, ANameTooLongForAFrameIsNotSentAndTheNextSearchGoes) {
    EXPECT_NO_THROW(PlayNetLogic::queryUserNameInfo(std::string(70000, 'a')));
    EXPECT_TRUE(log->contains("request 5084 dropped"));
    // A name longer than the answer's 32-byte field is sent whole; the stream
    // numbers it as the first request, so the dropped one left no mark.
    const std::string longName(40, 'b');
    PlayNetLogic::queryUserNameInfo(longName, 2);
    expectFrames({{P::PLAYER_SEARCH, WireBytes().u16(0).u16(2).raw(longName)}});
}

}  // namespace
