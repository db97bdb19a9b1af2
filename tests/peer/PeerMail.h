#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testpeer {

class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's mail box, installed as handlers of a peer: the lists
// (5126) answered a page at a time in frames of a few headers, the search
// by sender, marks on chosen mails or whole lists (5127), opening a mail
// and sending one (5128). Opening a report mail also sends its body, in as
// many report frames (5220 to 5225) as it was given. A refused request is
// answered with its action and one of the result codes below and changes
// nothing.
class PeerMail {
public:
    static constexpr uint16_t MAIL_LIST = 5126, MAIL_ACTION = 5127, MAIL_RW = 5128;
    static constexpr uint16_t MAIL_COLLECT = 5220, MAIL_MONSTER = 5221, MAIL_FIGHT = 5222, MAIL_NULL = 5223,
                              MAIL_DETECT = 5224, MAIL_HELP = 5225, MINI_ITEMS = 5009;

    static constexpr uint16_t NO_SUCH = 1;        // no mail, list or player of that id or name
    static constexpr uint16_t NOT_SUPPORTED = 9;  // an action the peer does not serve

    static constexpr uint32_t PAGE = 5, HEADERS_PER_FRAME = 2;
    static constexpr uint16_t UNREAD = 1, SAVED = 4;

    struct Mail {
        uint64_t id = 0;
        uint16_t status = UNREAD;
        uint16_t kind = 1;  // 1 a player's mail, 51 to 100 a report, 101 and above a notice
        uint32_t time = 0;
        uint32_t sender = 0;
        std::string senderName, title, content;
        // The report's body: whole server frames, sent after the mail is opened.
        std::vector<std::vector<uint8_t>> report;
    };
    // A mail the player sent.
    struct Sent {
        uint32_t receiver = 0;  // 0 the whole alliance
        std::string receiverName, title, content;
    };

    explicit PeerMail(TestPeer& peer);
    PeerMail(const PeerMail&) = delete;
    PeerMail& operator=(const PeerMail&) = delete;

    // Newest last.
    std::vector<Mail> mails;
    std::vector<Sent> sent;
    // Other players by id, with their names: whom a mail may be sent to.
    std::map<uint32_t, std::string> players;
    // Items attached to mails by mail id, "type_data1_data2_amount" joined by
    // "&", sent (5009 action 1) after the mail is opened.
    std::map<uint64_t, std::string> items;
    // Told after a request read or removed mails, for the server's badge counters to follow.
    std::function<void(PeerConnection&)> boxChanged;

    // A scouting report of mail `id` in two parts: troops in the first, the
    // rest in the second, seen from a watch tower of that level (boosts from 10).
    static std::vector<std::vector<uint8_t>> scoutReport(uint64_t id, uint32_t level = 5);
    // A battle report of mail `id`: the attacker in two parts, the defender in one.
    static std::vector<std::vector<uint8_t>> battleReport(uint64_t id);
    // The same with losses, loot and troops on both sides; the defender a
    // monster when `monster`.
    static std::vector<std::vector<uint8_t>> foughtReport(uint64_t id, bool monster = false);
    // The other reports, one frame each: gathering 300 wood, a monster hunt,
    // a march to an empty tile with two troops, help of food and stone.
    static std::vector<std::vector<uint8_t>> collectReport(uint64_t id);
    static std::vector<std::vector<uint8_t>> monsterReport(uint64_t id);
    static std::vector<std::vector<uint8_t>> emptyReport(uint64_t id);
    static std::vector<std::vector<uint8_t>> helpReport(uint64_t id);

private:
    void answerList(PeerConnection& connection, const ReceivedFrame& frame);
    void answerAction(PeerConnection& connection, const ReceivedFrame& frame);
    void answerReadWrite(PeerConnection& connection, const ReceivedFrame& frame);
    Mail* find(uint64_t id);

    TestPeer& _peer;
};

}  // namespace testpeer
