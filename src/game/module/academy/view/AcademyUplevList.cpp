/*
 * Fills a list with row codes, lets each row work out its state from the level row, and sizes the
 * list to the result.
 */
#include "game/module/academy/view/AcademyUplevList.h"

#include <any>

#include "game/module/academy/view/AcademyUplevItem.h"

namespace game {

// The factory captures the parameter by value, because the base is built before `_rowWidth` is
// set.
AcademyUplevList::AcademyUplevList(double rowWidth)
    : engine::JOpenList([rowWidth] { return engine::JOpenListItem::create<AcademyUplevItem>(rowWidth); }),
      _rowWidth(rowWidth) {
    setShowItemNum(10);
}

void AcademyUplevList::setRows(const std::vector<int64_t>& codes, const TechTreeUplevCfgVo& row) {
    _codes = codes;
    // Sized to its rows while filled, so that every row is in use for the costs below.
    setVisibeRect(_rowWidth, 0);
    setDatas(std::vector<std::any>(codes.begin(), codes.end()));
    // Runs after `setDatas`, as rows need their code first.
    for (const auto& item : rows()) item->setStaticVo(row);
    setVisibeRect(_rowWidth, double(maxVisibleHeight()));
}

std::vector<std::shared_ptr<AcademyUplevItem>> AcademyUplevList::rows() const {
    std::vector<std::shared_ptr<AcademyUplevItem>> out;
    for (const auto& item : items())
        if (auto row = std::dynamic_pointer_cast<AcademyUplevItem>(item)) out.push_back(row);
    return out;
}

}  // namespace game
