#include "game/module/academy/view/AcdemyDeatilItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/logic/AcademyLogic.h"

namespace game {

namespace {

// The tree stands on the panel's dark background.
constexpr uint32_t TITLE_COLOR = 0xFEE9BC;

}  // namespace

AcdemyDeatilItem::AcdemyDeatilItem(std::shared_ptr<const TechTreeCommCfgVo> row,
                                   std::function<void(uint32_t)> onTap)
    : _row(std::move(row)), _onTap(std::move(onTap)) {}

uint32_t AcdemyDeatilItem::techId() const {
    return _row ? _row->id : 0;
}

void AcdemyDeatilItem::initilize() {
    JSkillIcon::initilize();
    if (!_row) return;
    setTitle(TypeTexts::dbName(_row->name));
    if (titleLabel()) titleLabel()->setColor(TITLE_COLOR);
    setUrl(_row->catalog + "/" + _row->icon + ".img");
    updateState();
}

void AcdemyDeatilItem::updateState() {
    if (!_row) return;
    auto record = TechInfoData::getInstance().getItem(_row->id);
    const uint32_t level = record ? record->level : 0;
    const uint32_t most = std::max<uint32_t>(_row->maxlevel, 1);
    if (labelGauge())
        labelGauge()->setRatio(std::min(1.0, double(level) / most),
                               std::to_string(level) + "/" + std::to_string(_row->maxlevel));
    setGuy(!AcademyLogic::judgePreLine(*_row));
    if (_row->maxlevel > 0 && level >= _row->maxlevel)
        getMaxLevel();
    else
        removeMaxLev();
}

void AcdemyDeatilItem::onClickHandler() {
    if (_onTap && _row) _onTap(_row->id);
}

void AcdemyDeatilItem::dispose() {
    _onTap = nullptr;
    JSkillIcon::dispose();
}

}  // namespace game
