#pragma once

#include <cstdint>
#include <string>

namespace game {

// The chat's requests: lines and their history (5130), rooms (5131 to 5133)
// and friends (5134). Every field a sender does not name is 0 or empty.
class ChatNetLogic {
public:
    static void talkWorld(uint32_t title, const std::string& initials, const std::string& text);
    static void talkAlliance(const std::string& text);
    static void talkRoom(uint32_t title, const std::string& initials, uint32_t roomId,
                         const std::string& text);
    static void talkFriend(uint32_t playerId, const std::string& text);
    static void queryWorld();
    // Not sent while an alliance page is awaited; its answer, or the next
    // city start, frees the next one.
    static void queryAlliance(uint32_t page);
    static void queryRoom(uint32_t roomId, uint32_t page);
    static void queryFriend(uint32_t playerId, uint32_t page);

    // A typed text that goes as a game-master command: it begins with "!" and
    // the debug switch is on. Otherwise it is an ordinary line, masked.
    static bool isGmCommand(const std::string& text);
    // Refused, with a log line, unless the debug switch is on.
    static void gmCMD(const std::string& text);
    static void gmOPT(const std::string& text);

    static void queryRoomList();
    static void createRoom(const std::string& name, const std::string& welcome = "");
    static void joinRoom(const std::string& name);
    static void setWelcome(uint32_t roomId, const std::string& text);
    static void getWelcome(uint32_t roomId);
    static void qurtyListMember(uint32_t roomId);
    static void gagPlayer(uint32_t roomId, uint32_t playerId);
    static void dismissRoom(uint32_t roomId);
    static void kickRoom(uint32_t roomId, uint32_t playerId);
    static void setIdentity(uint32_t roomId, uint32_t playerId, uint32_t role = 4);

    static void queryFriends();
    // Each marks the reply's toast as awaited first.
    static void requestFriends(uint32_t playerId);
    static void acceptFriends(uint32_t playerId);
    static void refuseFriends(uint32_t playerId);
    static void deleteFriends(uint32_t playerId);
};

}  // namespace game
