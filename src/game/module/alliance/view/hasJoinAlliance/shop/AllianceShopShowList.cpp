/*
 * Sets the page size of the goods list and passes a wish answer along its rows until one reports
 * that it has taken it.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowList.h"

#include <memory>
#include <utility>

#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowListItem.h"

namespace game {

AllianceShopShowList::AllianceShopShowList(engine::JOpenListItemFactory rowClass)
    : engine::JOpenList(std::move(rowClass)) {
    setShowItemNum(PAGE_SIZE);
}

void AllianceShopShowList::updateInfo(const AllianceMemberReceiveVo& record) {
    for (const auto& row : items()) {
        // Rows of another type and rows without data are skipped, since neither can match the
        // answer.
        auto* good = dynamic_cast<AllianceShopShowListItem*>(row.get());
        if (good && good->hasData() && good->updateInfo(record)) return;
    }
}

}  // namespace game
