// The configured texts the server names its system senders and system mails by, as the sample's
// `configText` table has them (their words are in the sample's names table).
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/vo/ConfigTextCfgVo.h"
#include "game/data/MyStaticData.h"

namespace systemtextsamples {

inline void add(game::MyStaticData& store) {
    for (uint32_t id :
         {5001u, 5002u, 5003u, 5004u, 32020u, 32021u, 32022u, 32023u, 32024u, 32025u, 32026u, 32027u}) {
        game::ConfigTextCfgVo row;
        row.id = id;
        row.text = "configText" + std::to_string(id);
        store.configText.add(id, row);
    }
}

}  // namespace systemtextsamples
