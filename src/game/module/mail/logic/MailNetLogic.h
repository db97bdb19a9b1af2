#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/net/core/UInt64.h"

namespace game {

// The mail's requests: list pages and the search (5126), marks (5127),
// reading and writing (5128). Every field a sender does not name is 0 or empty.
class MailNetLogic {
public:
    using Ids = std::optional<std::vector<UInt64>>;

    // Only the lists 1 to 4; another code sends nothing.
    static void queryMailList(uint32_t type, uint32_t page = 1);
    static void search(const std::string& sender);
    // Nothing is sent for an absent list.
    static void favorite(const Ids& ids);
    static void deleteMail(const Ids& ids);
    static void flagRead(const Ids& ids);
    static void unFavorite(const Ids& ids);
    static void deleteAllMail(uint32_t type);
    static void flagReadAll(uint32_t type);
    static void readMail(const UInt64& mailId);
    static void sendMail(uint32_t receiverId, const std::string& receiver, const std::string& title,
                         const std::string& content);
    static void sendMailAll(const std::string& title, const std::string& content);
    static void queryFightDeatil(const UInt64& mailId);
};

}  // namespace game
