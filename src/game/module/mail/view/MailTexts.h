#pragma once

#include <cstdint>
#include <string>

namespace game {

// Texts the mail box and the reader share.
struct MailTexts {
    // Seconds since 1970 in the device's local time zone, as MM/DD/YYYY hh:mm:ss.
    static std::string sendTime(uint32_t seconds);
    // A row's two-line description: the subject, then the content up to its
    // first carriage return followed by "...", else its first 20 characters
    // ("..." only when there is more).
    static std::string description(const std::string& title, const std::string& content);
    // The first `count` characters of a UTF-8 text.
    static std::string firstCharacters(const std::string& text, size_t count);
};

}  // namespace game
