#pragma once

#include "engine/display/JOpenList.h"

namespace game {

// The academy's research categories, one `AcdemyListItem` per category id:
// a tap runs the row's own `onClick` and then makes it dispatch "triggered".
class AcdemyList : public engine::JOpenList {
public:
    AcdemyList(double width, double height);

    void onClickHandler(engine::JOpenListItem& row) override;
};

}  // namespace game
