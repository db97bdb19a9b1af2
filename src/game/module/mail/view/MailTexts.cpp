/*
 * Formats a mail's send time and its preview text, cutting UTF-8 only between whole characters.
 */
#include "game/module/mail/view/MailTexts.h"

#include <cstdio>

#include "runtime/app/LocalTime.h"

namespace game {

namespace {

constexpr size_t PREVIEW_CHARACTERS = 20;

// Bytes of the form 10xxxxxx continue a character; any other byte starts one.
bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

}  // namespace

std::string MailTexts::sendTime(uint32_t seconds) {
    // Widened first, since present-day seconds times 1000 overflow 32 bits.
    const auto local = rt::LocalTime::fromMillis(int64_t(seconds) * 1000);
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%d %02d:%02d:%02d", local.month, local.day, local.year,
                  local.hours, local.minutes, local.seconds);
    return text;
}

std::string MailTexts::firstCharacters(const std::string& text, size_t count) {
    size_t seen = 0;
    // Stops where character count + 1 starts: for "aéb" and 2 that is byte 3, giving "aé".
    for (size_t at = 0; at < text.size(); ++at)
        if (startsCharacter(text[at]) && seen++ == count) return text.substr(0, at);
    return text;
}

std::string MailTexts::description(const std::string& title, const std::string& content) {
    const size_t cut = content.find('\r');
    if (cut != std::string::npos) return title + "\n" + content.substr(0, cut) + "...";
    const std::string start = firstCharacters(content, PREVIEW_CHARACTERS);
    return title + "\n" + start + (start.size() < content.size() ? "..." : "");
}

}  // namespace game
