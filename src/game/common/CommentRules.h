#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// What the comment board and the comment dialog read alike from a comment.
class CommentRules {
public:
    // Whether the id is the viewing player's (the own city's id).
    static bool isViewer(const UInt64& id);
    // The age of a comment written at that server second, in words.
    static std::string age(uint32_t writtenSeconds);
    // The writer's portrait: portrait 0 shows portrait 1, never the viewer's own.
    static std::string portraitUrl(uint32_t lookface);
};

}  // namespace game
