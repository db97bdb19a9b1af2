#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/net/core/UInt64.h"

namespace game {

class HospitalFeeBlock;
class HospitalPage;
class TreatmentPlan;
struct CureButtons;

// What the hospital's panel and the wall's repair tab do alike with a plan
// of wounded (or damaged) tiles, its fee block and its three buttons.
namespace CurePlanSteps {

// The tile count pop-up's height.
constexpr double POPUP_HEIGHT = 400;

// Chooses all it can, on the tiles, the fees, the chosen total, the time,
// the gold and the buttons (against `held`); an alert with `noneText` when
// nothing could be chosen. Returns the chosen total.
uint64_t chooseAll(HospitalPage& list, HospitalFeeBlock& fees, const CureButtons& buttons, uint64_t held,
                   const std::string& noneText);

// The plan as a treatment or repair request: every row's unit and chosen count.
struct Request {
    std::vector<uint32_t> types;
    std::vector<int32_t> counts;
};
Request requestOf(const TreatmentPlan& plan);

// Opens the count pop-up of the tile at `index` (its share goes back into
// the stock meanwhile). A confirmed count shows on the tile, the fees, the
// chosen total, the time and the gold, then `chosen` gets the new total;
// closing shows the fees again. Nothing reaches an owner no longer `alive`.
void openTileCount(const std::shared_ptr<HospitalPage>& list, const std::shared_ptr<HospitalFeeBlock>& fees,
                   const CureButtons& buttons, size_t index, double width, bool backTouchable,
                   std::weak_ptr<const void> alive, std::function<void(uint64_t)> chosen);

// Asks before removing the running job `id`; OK sends the removal and, while
// the owner is `alive`, calls `removed`.
void confirmRemoveJob(UInt64 id, const std::string& text, std::weak_ptr<const void> alive,
                      std::function<void()> removed);

}  // namespace CurePlanSteps
}  // namespace game
