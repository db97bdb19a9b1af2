/*
 * Shows one skill's picture, title and learned level, and supplies the points where connector
 * lines attach. initilize() sets the picture and title from the constructor's values, while
 * setId() looks up the level and can be repeated to refresh it. maximum has to be set before
 * setId(), which does not react to later changes of it.
 */
#include "game/module/skill/view/SkillDetailItem.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/type/TypeTexts.h"

namespace game {

namespace {

double whole(double value) {
    // Drops the fraction and stops at zero: 12.7 becomes 12 and -3.2 becomes 0.
    return std::max(0.0, std::trunc(value));
}

}  // namespace

SkillDetailItem::SkillDetailItem(std::string catalog, uint32_t iconNum, std::string title, OnClick onClick)
    : _catalog(std::move(catalog)),
      _iconNum(iconNum),
      _titleText(std::move(title)),
      _onClick(std::move(onClick)) {}

void SkillDetailItem::initilize() {
    JSkillIcon::initilize();
    if (!_titleText.empty()) setTitle(_titleText);
    if (!_catalog.empty()) setUrl(_catalog + "/" + std::to_string(_iconNum) + ".img");
}

void SkillDetailItem::setId(uint32_t value) {
    _id = value;
    auto learned = SkillInfoData::getInstance().getSkillVoByType(value);
    _level = learned ? learned->level : 0;
    // A maximum of 0 would divide by zero, so it gives an empty gauge. Level 3 of 5 gives 0.6 and
    // "3/5"; a level above the maximum fills the gauge, but the label keeps the real number.
    const double ratio = maximum == 0 ? 0 : std::min(1.0, double(_level) / double(maximum));
    if (labelGauge()) labelGauge()->setRatio(ratio, std::to_string(_level) + "/" + std::to_string(maximum));
    // The learned check matters when maximum is 0, as an unlearned skill's level 0 would match it.
    if (learned && _level == maximum)
        getMaxLevel();
    else
        removeMaxLev();
}

std::string SkillDetailItem::rowText(const std::string& key) {
    const std::string text = TypeTexts::dbName(key);
    return text.empty() ? key : text;
}

double SkillDetailItem::lineX() const {
    return whole(x() + getWidth() / 2);
}
double SkillDetailItem::lineY() const {
    return whole(y() + getHeight() / 2);
}
double SkillDetailItem::line1X() const {
    return whole(x() + getWidth() / 4);
}
double SkillDetailItem::line2X() const {
    return whole(x() + 3 * getWidth() / 4);
}

void SkillDetailItem::onClickHandler() {
    if (_onClick) _onClick(*this);
}

void SkillDetailItem::dispose() {
    _onClick = {};
    JSkillIcon::dispose();
}

}  // namespace game
