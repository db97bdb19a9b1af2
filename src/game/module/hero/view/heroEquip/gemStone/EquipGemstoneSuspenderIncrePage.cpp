/*
 * Shows a gem type's increments in two columns inside a scroll container. update throws out the
 * previous entries before it builds new ones, and dispose does the same before the base class is
 * disposed.
 */
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSuspenderIncrePage.h"

#include <algorithm>

#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/hero/view/heroEquip/AttributeEntry.h"
#include "runtime/display/Sprite.h"

namespace game {

EquipGemstoneSuspenderIncrePage::EquipGemstoneSuspenderIncrePage(double width, double height)
    : engine::JScrollContainer(width, height) {}

void EquipGemstoneSuspenderIncrePage::update(uint32_t gemType) {
    clearEntries();
    // A view 615 wide gives columns of (615 - 115) / 2 = 250; the lower bound of 1 keeps the width
    // positive in very narrow views.
    const double width = std::max(1.0, (viewRect().width - 115) / 2);
    const auto lines = ForgeLogic::getGemIncrement(gemType);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto entry = attributeEntry(width, LINE_HEIGHT, lines[i].first, lines[i].second);
        entry->setX(i % 2 == 0 ? MARGIN : viewRect().width - MARGIN - width);
        entry->setY(double(i / 2) * LINE_HEIGHT);
        addChild(entry);
        _entries.push_back(entry);
    }
}

void EquipGemstoneSuspenderIncrePage::clearEntries() {
    for (auto& entry : _entries) entry->removeFromParent(true);
    _entries.clear();
}

void EquipGemstoneSuspenderIncrePage::dispose() {
    clearEntries();
    engine::JScrollContainer::dispose();
}

}  // namespace game
