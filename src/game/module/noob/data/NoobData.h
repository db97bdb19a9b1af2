#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/geom/Point.h"

namespace game {

// The tutorial's state: the current step, the completion flags of its side
// sequences, the marks the flows leave for later and the flags the HUD and
// the scenes read; and, through `getInstance`, the steps' dialog texts and
// highlight styles from the language table.
class NoobData {
public:
    // The intro, the step that ends the tutorial, and the pending marks.
    static constexpr uint32_t ZERO = 0;
    static constexpr uint32_t OVER = 999;
    static constexpr uint32_t FIRST_BATTLE = 512;  // the next checkpoint battle jumps to step 511
    static constexpr uint32_t BACK_TO_CITY = 515;  // the next start of the city jumps to step 514

    // The current step; ZERO is the intro, OVER and above mean finished.
    static inline uint32_t index = 1;
    // The last presentation showed a target or a dialog.
    static inline bool isInNoob = true;
    // Cleared whenever the tutorial progress is asked for again: the first
    // answer of this login has been applied; the intro was dismissed.
    static inline bool inited = false;
    static inline bool zeroed = false;
    // The main screen has been revealed ("showInitNoobView") in this login.
    static inline bool initUIed = false;
    // The current step is 511.
    static inline bool notGoCity = false;
    // A pending mark: 0, FIRST_BATTLE or BACK_TO_CITY.
    static inline uint32_t overIndex = 0;
    // A tutorial camera move runs in the home city.
    static inline bool moveCamera = false;
    // The world-map explanation shows at the next start of the country map.
    static inline bool SecTimeToWorld = false;
    // The checkpoint tile the tutorial leads to, once the server named it.
    static inline std::optional<rt::Point> buildPos;

    // The side sequences done (saved as values 2 to 7, and the bits 1, 2, 4 of value 8).
    static inline bool aramyCmpl = false;
    static inline bool techCmpl = false;
    static inline bool outCmpl = false;
    static inline bool actiCmpl = false;
    static inline bool resCmpl = false;
    static inline bool motCmpl = false;
    static inline bool fogCmpl = false;
    static inline bool okuCmpl = false;
    static inline bool rclCmpl = false;

    // "step_" and the number: the name targets and `finishStep` use.
    static std::string stepName(uint32_t step);

    // The step to present for a stored one (the server keeps the step less
    // 1). The first call after `inited` was cleared sets it, adds 1 to a
    // stored step other than 0 and moves steps inside a panel's sequence back
    // to the step that opens it (501 to 510 also set `overIndex` to
    // FIRST_BATTLE); later calls give the stored value plus 1.
    static uint32_t operation(uint32_t stored);
    // Steps presented at once when reached, without a save.
    static bool eliminate(uint32_t step);
    // The current step forbids opening panels, or a tutorial camera move runs.
    static bool cheakNoPanel();
    // The guide's portrait of a step's dialog: "" for the default one.
    static std::string getNoobIconUrl(uint32_t step);

    // The texts, read once from the language table ("noob.step" and
    // "noob.step_N", "noob.rect" and "noob.rect_N") on the first call made
    // while the table is loaded.
    static const NoobData& getInstance();
    // The step's dialog text, or none.
    std::optional<std::string> getWordByIndex(uint32_t step) const;
    // The step's highlight style; "" (a style naming no number) without an entry.
    std::string getRectByIndex(uint32_t step) const;

    // Forgets the progress of the account (logout).
    static void resetStep();
    static void resetForTests();

private:
    NoobData() = default;
    static std::unique_ptr<NoobData>& slot();

    std::map<uint32_t, std::string> _words;
    std::map<uint32_t, std::string> _rects;
};

}  // namespace game
