/*
 * Shows one research node whose gauge and max mark follow its stored level. The config row
 * supplies all fixed values, and the level is copied from the record on each updateState, so a
 * changed record shows only after that call. A node made without a row still has a size, which the
 * page uses to measure its grid.
 */
#include "game/module/academy/view/AcdemyDeatilItem.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/type/TypeTexts.h"

namespace game {

namespace {

// Returned by reference when there is no row, so it has to outlive the call.
const std::string NONE;

}  // namespace

AcdemyDeatilItem::AcdemyDeatilItem(std::shared_ptr<const TechTreeCommCfgVo> row, TapHandler onTap)
    : _row(std::move(row)), _onTap(std::move(onTap)) {}

uint32_t AcdemyDeatilItem::techId() const {
    return _row ? _row->id : 0;
}

uint32_t AcdemyDeatilItem::row() const {
    return _row ? _row->row : 0;
}

uint32_t AcdemyDeatilItem::col() const {
    return _row ? _row->col : 0;
}

uint32_t AcdemyDeatilItem::maximum() const {
    return _row ? _row->maxlevel : 0;
}

const std::string& AcdemyDeatilItem::catalog() const {
    return _row ? _row->catalog : NONE;
}

const std::string& AcdemyDeatilItem::iconStr() const {
    return _row ? _row->icon : NONE;
}

int AcdemyDeatilItem::lineX() const {
    return int(std::trunc(x() + getWidth() / 2));
}

int AcdemyDeatilItem::lineY() const {
    return int(std::trunc(y() + getHeight() / 2));
}

void AcdemyDeatilItem::initilize() {
    JSkillIcon::initilize();
    if (!_row) return;
    // The name the desktop's control input presses it by.
    setName("researchNode" + std::to_string(_row->id));
    // A research without a database-name text shows its key.
    const std::string title = TypeTexts::dbName(_row->name);
    setTitle(title.empty() ? _row->name : title);
    if (!_row->catalog.empty()) setUrl(_row->catalog + "/" + _row->icon + ".img");
    setValue(0);
    updateState();
}

// Level 3 of 10 gives ratio 0.3 and "3/10"; 12 of 10 fills the gauge at 1 but still reads "12/10".
// A maximum of 0 gives ratio 0 instead of a division by zero.
void AcdemyDeatilItem::setValue(uint32_t value) {
    if (!labelGauge()) return;
    const uint32_t most = maximum();
    labelGauge()->setRatio(most == 0 ? 0 : std::min(1.0, double(value) / most),
                           std::to_string(value) + "/" + std::to_string(most));
}

void AcdemyDeatilItem::updateState() {
    if (!_row) return;
    auto record = TechInfoData::getInstance().getItem(_row->id);
    _level = record ? record->level : 0;
    setValue(_level);
    // The mark is also taken off here, because the same node is refreshed repeatedly.
    if (_level == _row->maxlevel)
        getMaxLevel();
    else
        removeMaxLev();
}

void AcdemyDeatilItem::onClickHandler() {
    if (_onTap) _onTap(*this);
}

void AcdemyDeatilItem::dispose() {
    // The page's handler captures a raw page pointer, so it is dropped before the base is torn
    // down.
    _onTap = nullptr;
    JSkillIcon::dispose();
}

}  // namespace game
