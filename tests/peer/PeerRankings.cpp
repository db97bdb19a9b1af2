/*
 * Answers five kinds of game request from the tables a test fills in on the PeerRankings object.
 * Each handler reads its request to the end, fails on a malformed one with a WireError, checks the
 * login and then builds the reply. Rankings, statistics and search results go through one paging
 * helper, while titles and top effects leave in a single frame. Only the title handler changes a
 * table, so a later title query sees an earlier grant or removal. The player's own data comes from
 * the first city of the peer's account, read at the time of the request.
 */
#include "peer/PeerRankings.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "game/data/vo/SearchUserReciveVo.h"
#include "game/module/alliance/net/StatisticsInfo.h"
#include "game/module/more/net/RankTopList.h"
#include "game/module/more/net/TopEffect.h"
#include "game/module/titleOperation/net/TitleOperation.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t RANK_TOPLIST = 5124, TITLE_OPERATION = 5129, TOP_EFFECT = 5233, STATISTICS = 5083,
                   PLAYER_SEARCH = 5084;
constexpr uint16_t QUERY = 1, GIVE = 2, DEPRIVE = 3, QUERY_TITLE = 5;
constexpr uint16_t ONE_FRAME = 0, MORE_FOLLOW = 2, LAST_FRAME = 3;

// Sends `count` entries in pages of `perPage`: `page` writes one frame of entries first to last.
void sendPages(PeerConnection& connection, size_t count, size_t perPage,
               const std::function<FrameWriter(uint16_t result, size_t first, size_t last)>& page) {
    // A page size of 0 would keep the loop below at its first entry for ever, so it counts as 1.
    perPage = std::max<size_t>(perPage, 1);
    // An empty list takes this way too: the client still gets one frame, with no entries and
    // result 0.
    if (count <= perPage) {
        connection.send(page(ONE_FRAME, 0, count).bytes());
        return;
    }
    // Five entries in pages of 2 leave as [0, 2) and [2, 4) with result 2 and [4, 5) with result
    // 3. The end is cut to the count, so the last page may be short.
    for (size_t first = 0; first < count; first += perPage) {
        const size_t last = std::min(first + perPage, count);
        connection.send(page(last == count ? LAST_FRAME : MORE_FOLLOW, first, last).bytes());
    }
}

// An id outside these two spans is refused even when a test has put a ranking under it.
bool isRanking(uint32_t id) {
    return (id >= 1 && id <= 20) || (id >= 101 && id <= 115);
}

}  // namespace

// The handlers hold `this`, so the object must live as long as the peer may still call them.
PeerRankings::PeerRankings(TestPeer& peer) : _peer(peer) {
    peer.setHandler(Role::Game, RANK_TOPLIST,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerRanking(c, f); });
    peer.setHandler(Role::Game, TITLE_OPERATION,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerTitle(c, f); });
    peer.setHandler(Role::Game, TOP_EFFECT,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerEffect(c, f); });
    peer.setHandler(Role::Game, STATISTICS,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerStatistics(c, f); });
    peer.setHandler(Role::Game, PLAYER_SEARCH,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerSearch(c, f); });
}

// Collects pairs of place and line first, for an overview or for one ranking, then lays the
// account's current data over the player's own line and sends the result in pages.
void PeerRankings::answerRanking(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t id = PeerRequest::action(body);
    if (body.u16() != 0 || body.u16() != 0 || body.u64() != 0)
        throw WireError("a ranking query carries only its id");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // An overview lists the leader of each ranking of its side, with the ranking's id as its place.
    std::vector<std::pair<uint32_t, Line>> lines;
    // Stays 0 for an overview, which spans several rankings and so has no single place to tell.
    uint32_t ownPlace = 0;
    if (id == USER_OVERVIEW || id == ALLIANCE_OVERVIEW) {
        // Ids below 100 belong to the players' overview, the others to the alliances'. The map is
        // walked by rising id, and a ranking without lines is left out because it has no leader.
        for (const auto& [rankingId, ranking] : rankings)
            if ((rankingId < 100) == (id == USER_OVERVIEW) && !ranking.lines.empty())
                lines.emplace_back(rankingId, ranking.lines.front());
    } else if (isRanking(id) && rankings.count(id)) {
        const Ranking& ranking = rankings.at(id);
        ownPlace = ranking.ownPlace;
        for (size_t i = 0; i < ranking.lines.size(); ++i)
            lines.emplace_back(static_cast<uint32_t>(i + 1), ranking.lines[i]);
    } else {
        // Reached for an id outside the known spans and also for a known one the test has not
        // filled in. The refusal still carries an empty ranking body after its header, unlike a
        // refused title request, which ends with the header.
        connection.send(PeerRequest::reply(RANK_TOPLIST, id, UNKNOWN)
                            .raw(game::FieldsWrite::bytesOf(game::RankTopListReceiveVo{}))
                            .bytes());
        return;
    }
    // The player's own line names the player as the account does now, and the power ranking
    // holds the player's power: one server's data, whatever was filled in before.
    const auto& cities = _peer.options().account.cities;
    // The lines are copies, so the changes below reach the client but not the stored rankings.
    // Without a city in the account they go out as filled in.
    if (!cities.empty())
        for (auto& [place, line] : lines)
            if (line.target == cities.front().cityId) {
                line.name = cities.front().cityName;
                line.initials = cities.front().allianceInitials;
                // The place means two things here. In an overview it is the ranking's id, so place
                // 1 marks the power ranking's leader; in a plain ranking it is the rank, so the id
                // decides. The first line of ranking 5 also has place 1 and keeps its own value.
                if (id == POWER || (id == USER_OVERVIEW && place == POWER)) line.value = cities.front().score;
            }
    sendPages(connection, lines.size(), linesPerPage, [&](uint16_t result, size_t first, size_t last) {
        game::RankTopListReceiveVo vo;
        // The player's place is repeated on every page, while the count is that of the page, not
        // of the whole list.
        vo.sRank = ownPlace;
        vo.sCount = static_cast<uint32_t>(last - first);
        for (size_t i = first; i < last; ++i) {
            const auto& [place, line] = lines[i];
            vo.stInfo.push_back(std::make_shared<game::RankToplistInfoVo>(game::RankToplistInfoVo{
                line.target, place, game::UInt64::fromValue(line.value), line.initials, line.name}));
        }
        FrameWriter page = PeerRequest::reply(RANK_TOPLIST, id, result);
        page.raw(game::FieldsWrite::bytesOf(vo));
        return page;
    });
}

// The meaning of the two data words depends on the action: a grant names the player and then the
// title, a removal names the player in the first word, and a query for one title has the title's
// id there. Both words are echoed in a successful answer.
void PeerRankings::answerTitle(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t data1 = body.u32();
    const uint32_t data2 = body.u32();
    if (body.u32() != 0) throw WireError("a title request lists no titles");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    const auto& cities = _peer.options().account.cities;
    const bool king = !cities.empty() && cities.front().userTitle == KING;
    // Titles are keyed by title id, so finding what a player holds takes a search by owner.
    auto titleOf = [&](uint32_t owner) {
        return std::find_if(titles.begin(), titles.end(),
                            [&](const auto& t) { return t.second.owner == owner; });
    };
    std::vector<std::pair<uint32_t, Title>> listed;
    uint16_t result = 0;
    switch (action) {
        case QUERY:
            listed.assign(titles.begin(), titles.end());
            break;
        case GIVE: {
            auto player =
                std::find_if(players.begin(), players.end(), [&](const Player& p) { return p.id == data1; });
            // The order of the checks picks the code: a player who is not king learns just that,
            // even if the target is unknown as well. A title that has a holder is refused also
            // when that holder is the very player named; it must be taken away first.
            if (!king) {
                result = NOT_KING;
            } else if (player == players.end()) {
                result = UNKNOWN;
            } else if (titles.count(data2)) {
                result = TITLE_HELD;
            } else {
                // A player granted a second title loses the first: if player 7 holds title 3 and
                // gets title 4, entry 3 goes and entry 4 is written. The removal waits until the
                // checks have passed, so a refused grant changes nothing.
                if (auto other = titleOf(data1); other != titles.end()) titles.erase(other);
                titles[data2] = Title{player->id, player->lookFace, player->initials, player->name};
                listed.emplace_back(data2, titles[data2]);
            }
            break;
        }
        case DEPRIVE: {
            auto held = titleOf(data1);
            if (!king) {
                result = NOT_KING;
            } else if (held == titles.end()) {
                result = TITLE_HELD;
            } else {
                // The entry is copied into the answer before the erase, which invalidates the
                // iterator.
                listed.emplace_back(*held);
                titles.erase(held);
            }
            break;
        }
        case QUERY_TITLE:
            if (titles.count(data1))
                listed.emplace_back(data1, titles[data1]);
            else
                result = UNKNOWN;
            break;
        default:
            result = NOT_SUPPORTED;
            break;
    }
    connection.send(titlesFrame(action, result, data1, data2, listed));
}

std::vector<uint8_t> PeerRankings::titlesFrame(uint16_t action, uint16_t result, uint32_t data1,
                                               uint32_t data2,
                                               const std::vector<std::pair<uint32_t, Title>>& listed) {
    // A refusal ends after the header, so the data words and the listed titles are ignored
    // whenever the result is not 0.
    FrameWriter reply = PeerRequest::reply(TITLE_OPERATION, action, result);
    if (result != 0) return reply.bytes();
    game::TitleOperationReceiveVo answer;
    answer.idData1 = data1;
    answer.idData2 = data2;
    for (const auto& [id, t] : listed)
        answer.stTitle.push_back(std::make_shared<game::TitleOperationInfoVo>(
            game::TitleOperationInfoVo{id, t.owner, t.lookFace, t.initials, t.name}));
    return reply.raw(game::FieldsWrite::bytesOf(answer)).bytes();
}

// Whatever the action, it is echoed with result 0 and the whole list of effects, in one frame that
// takes no account of the page size.
void PeerRankings::answerEffect(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    for (int i = 0; i < 5; ++i)
        if (body.u32() != 0) throw WireError("the top-effect query's values must be 0");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    FrameWriter reply = PeerRequest::reply(TOP_EFFECT, action, 0);
    game::TopEffectReceiveVo answer;
    answer.nOpenTime = effectOpenTime;
    answer.nState = effectState;
    for (const Effect& e : effects) {
        auto entry = std::make_shared<game::TopEffectVo>();
        entry->nRank = static_cast<int32_t>(e.ownPlace);
        entry->nTopType = static_cast<int32_t>(e.topType);
        entry->nItemType = static_cast<int32_t>(e.itemType);
        entry->szUserName = e.holder;
        entry->szInitials = e.initials;
        answer.stInfo.push_back(entry);
    }
    connection.send(reply.raw(game::FieldsWrite::bytesOf(answer)).bytes());
}

// Action 1 asks about a player and action 2 about an alliance. An id that has an entry without
// lines gets one empty frame, while an id without an entry is refused.
void PeerRankings::answerStatistics(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint64_t id = body.u64();
    if (body.u32() != 0) throw WireError("the statistics query's count must be 0");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    const auto& side = action == 1 ? userStatistics : allianceStatistics;
    // The table is keyed by the low 32 bits of the id, but the answer repeats the full 64 bits the
    // client sent.
    auto found = side.find(static_cast<uint32_t>(id));
    // Any action but 1 has picked the alliances' table above, so the action must be tested here as
    // well; otherwise action 3 would be answered with an alliance's lines.
    if ((action != 1 && action != 2) || found == side.end()) {
        connection.send(
            PeerRequest::reply(STATISTICS, action, action == 1 || action == 2 ? UNKNOWN : NOT_SUPPORTED)
                .bytes());
        return;
    }
    const auto& lines = found->second;
    sendPages(connection, lines.size(), linesPerPage, [&](uint16_t result, size_t first, size_t last) {
        return statisticsPage(action, result, id,
                              {lines.begin() + static_cast<std::ptrdiff_t>(first),
                               lines.begin() + static_cast<std::ptrdiff_t>(last)});
    });
}

FrameWriter PeerRankings::statisticsPage(uint16_t action, uint16_t result, uint64_t id,
                                         const std::vector<std::pair<uint32_t, uint64_t>>& lines) {
    game::StatisticsInfoReceiveVo page;
    page.iData = game::UInt64::fromValue(id);
    for (const auto& [type, value] : lines) page.stInfo.push_back({type, game::UInt64::fromValue(value)});
    FrameWriter frame = PeerRequest::reply(STATISTICS, action, result);
    frame.raw(game::FieldsWrite::bytesOf(page));
    return frame;
}

// Puts the lines into one frame with result 0 however many there are, without regard to the page
// size.
std::vector<uint8_t> PeerRankings::playerStatisticsAnswer(
    uint64_t player, const std::vector<std::pair<uint32_t, uint64_t>>& lines) {
    return statisticsPage(1, ONE_FRAME, player, lines).bytes();
}

// This request has its result word before the kind of search, the reverse of the others, so it is
// read here by hand and not through PeerRequest::action.
void PeerRankings::answerSearch(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    if (body.u16() != 0) throw WireError("the search's result word must be 0");
    const uint16_t kind = body.u16();
    if (kind > 2) throw WireError("an unknown kind of search");
    // The name has neither length nor terminator: it is the rest of the body, which also leaves
    // nothing over to check for.
    std::string name;
    while (body.left() > 0) name.push_back(static_cast<char>(body.u8()));
    PeerRequest::requireLogin(connection);
    if (name.empty()) {
        // The code is passed in the action's place on purpose, since this protocol's answers open
        // with the result. The 0 after it is the count of players.
        connection.send(PeerRequest::reply(PLAYER_SEARCH, UNKNOWN, 0).bytes());
        return;
    }
    std::vector<const Player*> found;
    const auto range = searchRanges.find(kind);
    // A kind without an entry leaves the search open to all players, but a kind with an empty list
    // finds nobody.
    auto inRange = [&](uint32_t id) {
        return range == searchRanges.end() ||
               std::find(range->second.begin(), range->second.end(), id) != range->second.end();
    };
    // A match is any part of the name, with case told apart. The result holds pointers into
    // `players`, which must therefore stay unchanged until the pages are sent.
    for (const Player& p : players)
        if (p.name.find(name) != std::string::npos && inRange(p.id)) found.push_back(&p);
    sendPages(connection, found.size(), linesPerPage, [&](uint16_t result, size_t first, size_t last) {
        game::SearchUserReciveVo frame;
        frame.sCount = static_cast<uint32_t>(last - first);
        frame.szName = name;
        for (size_t i = first; i < last; ++i) {
            const Player& p = *found[i];
            frame.stInfo.push_back(std::make_shared<game::UserNameInfo>(game::UserNameInfo{
                p.id, p.lookFace, game::UInt64::fromValue(p.power), game::UInt64::fromValue(p.kills), p.data,
                p.initials, p.name, p.signature}));
        }
        FrameWriter page(PLAYER_SEARCH);
        page.u16(result).u16(frame.sCount).raw(game::FieldsWrite::bytesOf(frame));
        return page;
    });
}

}  // namespace testpeer
