#pragma once

#include <cstdint>

namespace game {

// The paged list of alliances offered for joining.
class AllianceListNetLogic {
public:
    // 5107: `count` alliances more, past the ids of every page already asked
    // for. The caller sets the page the reply fills (`queryIndex`) first.
    static void allianceListReply(uint32_t count);
};

}  // namespace game
