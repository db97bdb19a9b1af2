#pragma once

#include <cstdint>

namespace game {

// The academy's requests.
class AcademyNetLogic {
public:
    // 5093 action 1: every research state.
    static void getTechInfo();
    // 5094 action 1: start the research of a tech.
    static void study(uint32_t techId);
    // 5094 action 2: complete it at once.
    static void studyImmediately(uint32_t techId);
};

}  // namespace game
