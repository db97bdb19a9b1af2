#pragma once

#include <cstdint>

namespace game {

// The tutorial's requests: its progress is the record the server keeps for
// the client under NOOB_TMP_DATA_ID (5007).
class NoobNetLogic {
public:
    static constexpr uint32_t NOOB_TMP_DATA_ID = 10001;
    static constexpr uint32_t NOOB_VALUE_COUNT = 8;

    // Reads the progress (5007 action 1, no values).
    static void askNoobStep();
    // Saves the progress (5007 action 3): the step less 1 (0 for 0), the six
    // completion flags and the bit set of the last three (1, 2, 4); the
    // tutorial's input is masked until the answer.
    static void setNoobStep(uint32_t step);
};

}  // namespace game
