/*
 * Shows one research category as a list row and opens its tree panel on a tap. initUI builds the
 * pictures and texts once, setData fills them for a category, and clear empties them again for
 * reuse. The ground picture _bg doubles as the sign that the row is built: the size, the stripes
 * and the data all depend on it.
 */
#include "game/module/academy/view/AcdemyListItem.h"

#include <algorithm>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/TechTreeTypeCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double ICON_X = 20;
constexpr double TEXT_X = 150;
constexpr double STRIPE_ALPHA = 0.25;

}  // namespace

void AcdemyListItem::initUI() {
    engine::JOpenListItem::initUI();
    const bool wide = engine::GameConfig::WIDTH_HEIGHT_RATIO == "43";
    _bg = engine::SkinAssets::image(wide ? "img_ItemBg43" : "img_ItemBg");
    _title->addChild(_bg);
    _icon = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"));
    _icon->setX(ICON_X);
    // An icon taller than the ground is kept at the top edge instead of rising above it.
    _icon->setY(std::max(0.0, (_bg->height() - _icon->height()) / 2));
    _icon->setTouchable(false);
    _title->addChild(_icon);
    // A ground 600 wide leaves 600 - 150 - 20 = 430 for the words; the width never falls below 1.
    const double textWidth = std::max(1.0, _bg->width() - TEXT_X - 20);
    _name = std::make_shared<engine::JTextField>(textWidth, 36, "", 0xFFE27A, true);
    _name->setFontSize(26);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(TEXT_X);
    _name->setY(_bg->height() / 2 - 36);
    _condition = std::make_shared<engine::JTextField>(textWidth, 28, "", 0xFF0000);
    _condition->setFontSize(18);
    _condition->setHAlign(rt::HAlign::Left);
    _condition->setX(TEXT_X);
    _condition->setY(_bg->height() / 2 + 4);
    for (const auto& text : {_name, _condition}) {
        text->setTouchable(false);
        _title->addChild(text);
    }
    // An index set before the ground existed drew no stripes, so they are caught up here.
    showStripes();
}

void AcdemyListItem::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    showStripes();
}

void AcdemyListItem::showStripes() {
    if (!_bg) return;
    const bool odd = index() % 2 != 0;
    // Stops when the stripes already match the index: row 1 has them, rows 0 and 2 do not.
    // Repeated calls therefore add no second pair.
    if (odd == !_stripes.empty()) return;
    for (const auto& stripe : _stripes) stripe->removeFromParent();
    _stripes.clear();
    if (!odd) return;
    // Two halves over the row's ground, under its icon and words, faint enough to keep them readable.
    const double half = _bg->width() / 2;
    for (const char* name : {"s9_titleYellowLeft", "s9_titleYellowRight"}) {
        auto stripe = engine::SkinAssets::s9(name, half, _bg->height());
        if (!stripe) continue;
        // The count of stripes so far gives the place: the first stands at 0, the second at half
        // the width.
        stripe->setX(double(_stripes.size()) * half);
        stripe->setAlpha(STRIPE_ALPHA);
        stripe->setTouchable(false);
        // Inserted directly above the ground, which keeps both halves below the icon and texts
        // added earlier.
        _title->addChildAt(stripe, _title->getChildIndex(_bg.get()) + 1);
        _stripes.push_back(stripe);
    }
}

double AcdemyListItem::getWidth() const {
    return _bg ? _bg->width() : 0;
}

double AcdemyListItem::getHeight() const {
    return _bg ? _bg->height() : 0;
}

void AcdemyListItem::setData(const std::any& value) {
    // The pointer form of any_cast yields null for another type instead of throwing. The value
    // must hold exactly a uint32_t; a plain int counts as no category.
    const auto* category = std::any_cast<uint32_t>(&value);
    auto data = MyStaticData::current();
    auto row = category && data ? data->techTreeType.get(*category) : nullptr;
    // A category without its row shows an empty row that opens nothing.
    if (!row || !_bg) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _category = *category;
    // The name the desktop's control input presses it by.
    setName("academyCategory" + std::to_string(_category));
    _name->setText(TypeTexts::dbName(row->name));
    _icon->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    _closed = AcademyLogic::isTechTypeClosed(_category);
    _condition->setText(AcademyLogic::techTypeCondition(_category));
}

void AcdemyListItem::openTree(uint32_t category, bool noOpen) {
    // While such a panel is up, a further tap opens no second one.
    if (ViewManager::instance().isPop(engine::Mediator::classNameOf<AcdemyDeatilMediator>())) return;
    auto panel = engine::Mediator::create<AcdemyDeatilMediator>();
    // Must come before setType, which builds the tree and its cover from this flag.
    panel->setNoOpen(noOpen);
    panel->setType(category);
    // The event carries the panel as its base Mediator pointer; without a dispatcher nothing is
    // shown.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

void AcdemyListItem::clear() {
    _category = 0;
    _closed = false;
    setName("");
    // setData also calls this before initUI has run, when the texts and icon do not exist yet.
    if (_bg) {
        _name->setText("");
        _icon->setUrl("");
        _condition->setText("");
    }
    engine::JOpenListItem::clear();
}

void AcdemyListItem::onClick() {
    // Category 0 marks an empty row.
    if (_category == 0) return;
    // The closed state is asked for again at the tap, as it may have changed since setData stored
    // it.
    openTree(_category, AcademyLogic::isTechTypeClosed(_category));
}

void AcdemyListItem::dispose() {
    if (_icon) _icon->dispose();
    _icon.reset();
    // With the ground gone, the size reads 0 and clear leaves the released texts alone.
    _bg.reset();
    _stripes.clear();
    _name.reset();
    _condition.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
