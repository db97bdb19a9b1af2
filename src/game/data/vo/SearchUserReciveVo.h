#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/UserNameInfo.h"

namespace game {

// The reply to a search by name, which may come in several frames.
class SearchUserReciveVo {
public:
    uint32_t sResult = 0;  // of the last frame read
    uint32_t sCount = 0;   // players in the last frame read
    std::string szName;
    // Every player of the reply over all its frames, in order of arrival.
    std::vector<std::shared_ptr<UserNameInfo>> stInfo;

    // One frame behind its result and count words (`sCount`, which names its players).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.sz("szName", vo.szName, 32).counted("stInfo", vo.stInfo, vo.sCount);
    }
};

}  // namespace game
