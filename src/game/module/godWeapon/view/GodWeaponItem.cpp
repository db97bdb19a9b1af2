#include "game/module/godWeapon/view/GodWeaponItem.h"

#include <string>
#include <string_view>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/ItemCfgLogic.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/type/TypeTexts.h"
#include "game/utils/CommUtil.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr int64_t RANK_NAMES_PARAM = 13;
constexpr double STRIP_HEIGHT = 34;

// The "_"-joined part at a position of a text, or "".
std::string partAt(const std::string& text, size_t position) {
    size_t start = 0;
    for (size_t i = 0; i < position; ++i) {
        start = text.find('_', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return text.substr(start, text.find('_', start) - start);
}

// The ranking's name: the key at the ranking's position in the display order.
std::string rankName(int32_t topType) {
    const std::string order = CommUtil::getParam(GodWeaponData::RANK_ORDER_PARAM);
    for (size_t i = 0;; ++i) {
        const std::string part = partAt(order, i);
        if (part.empty()) return {};
        if (part == std::to_string(uint32_t(topType)))
            return TypeTexts::dbName(partAt(CommUtil::getParam(RANK_NAMES_PARAM), i));
    }
}

}  // namespace

GodWeaponItem::GodWeaponItem(double width) : _width(width) {}

void GodWeaponItem::initUI() {
    engine::JOpenListItem::initUI();
    _title->addChild(std::make_shared<ExplainBg>(uint32_t(_width), uint32_t(HEIGHT - 4)));
    auto strip = engine::SkinAssets::s9("s9_redBlock", _width - 20, STRIP_HEIGHT);
    strip->setX(10);
    strip->setY(6);
    _title->addChild(strip);
    _rank = std::make_shared<engine::JTextField>(_width - 40, STRIP_HEIGHT, "", 0xFFF3D6);
    _rank->setFontSize(20);
    _rank->setHAlign(rt::HAlign::Left);
    _rank->setX(20);
    _rank->setY(6);
    _title->addChild(_rank);
    _icon = engine::JUnit::create<ItemUnit>();
    _icon->setX(20);
    _icon->setY(STRIP_HEIGHT + 6 + (HEIGHT - STRIP_HEIGHT - 6 - _icon->height()) / 2);
    _title->addChild(_icon);
    const double textX = _icon->x() + _icon->width() + 20;
    _name = std::make_shared<engine::JTextField>(_width - textX - 20, 30, "", 0xFFE27A);
    _name->setFontSize(22);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(textX);
    _name->setY(STRIP_HEIGHT + 14);
    _title->addChild(_name);
    _des = std::make_shared<engine::JTextField>(_width - textX - 20, 60, "", 0xFFFFFF);
    _des->setFontSize(18);
    _des->setHAlign(rt::HAlign::Left);
    _des->setX(textX);
    _des->setY(_name->y() + 36);
    _title->addChild(_des);
}

void GodWeaponItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    const auto* itemType = std::any_cast<int32_t>(&value);
    std::shared_ptr<TopEffectVo> line = itemType ? GodWeaponData::getInstance().getOne(*itemType) : nullptr;
    auto item = itemType ? ItemCfgLogic::getItemCfgVoByVimmoId(uint32_t(*itemType)) : nullptr;
    if (_rank) _rank->setText(line ? rankName(line->nTopType) : std::string());
    if (_name) _name->setText(item ? TypeTexts::dbName(item->name) : std::string());
    if (_des) _des->setText(item ? TypeTexts::dbName(item->des) : std::string());
    if (_icon) _icon->setUrl(item ? ItemCfgLogic::iconUrl(*item) : std::string());
}

void GodWeaponItem::dispose() {
    if (isDisposed()) return;
    _rank.reset();
    _icon.reset();
    _name.reset();
    _des.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
