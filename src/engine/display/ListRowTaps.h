#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"
#include "runtime/input/TapGesture.h"
#include "runtime/input/Touch.h"

namespace engine {

// Gives a row that has none the tap recogniser that hands its taps to the
// list holding it (`tap`, a member of the list), while both live; the row
// keeps it from list to list.
template <typename List>
void bindRowTaps(const std::shared_ptr<JOpenListItem>& row, List& list,
                 void (List::*tap)(const std::weak_ptr<JOpenListItem>&, const rt::Touch&)) {
    if (!row || row->tapGestures()) return;
    std::weak_ptr<JOpenListItem> weakRow = row;
    std::weak_ptr<rt::DisplayObject> weakList = list.weak_from_this();
    row->setTapGestures(
        std::make_shared<rt::TapGesture>(row, [weakRow, weakList, tap](const rt::Touch& touch) {
            auto owner = std::static_pointer_cast<List>(weakList.lock());
            if (owner && !owner->isDisposed()) ((*owner).*tap)(weakRow, touch);
        }));
}

}  // namespace engine
