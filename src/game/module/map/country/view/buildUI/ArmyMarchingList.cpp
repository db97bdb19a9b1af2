#include "game/module/map/country/view/buildUI/ArmyMarchingList.h"

#include <algorithm>

#include "game/module/map/country/view/buildUI/ArmyMarchingItem.h"

namespace game {

namespace {

constexpr int ROWS_IN_VIEW = 5, GAP = 3;

}  // namespace

ArmyMarchingList::ArmyMarchingList(double width, double height)
    : engine::JList(width, height, [width, height] {
          // A fifth of the view, but never less than a row's parts need: then fewer rows show.
          const double rowHeight =
              std::max(ArmyMarchingItem::MIN_HEIGHT, (height - (ROWS_IN_VIEW - 1) * GAP) / ROWS_IN_VIEW);
          return engine::JOpenListItem::create<ArmyMarchingItem>(std::max(1.0, width - 20), rowHeight);
      }) {
    setGap(GAP);
    setLerning(SIDE_MARGIN);
}

}  // namespace game
