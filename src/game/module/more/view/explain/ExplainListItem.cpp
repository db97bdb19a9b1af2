/*
 * Shows one help page as a list row and opens that page on a tap. The row's data is only a
 * position; with the row's kind it finds the explanation in ExplainLogic. initUI() builds the
 * parts that stay, while setData() refills the caption and makes a new icon, after clear() has
 * taken away those of the previous page.
 */
#include "game/module/more/view/explain/ExplainListItem.h"

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/more/logic/ExplainLogic.h"
#include "game/module/more/view/MoreRowParts.h"
#include "game/module/more/view/explain/ExplainDesMediator.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

// The sample's help icons are 80 square.
constexpr double ICON_SIZE = 80;

}  // namespace

void ExplainListItem::initUI() {
    engine::JOpenListItem::initUI();
    auto ground = engine::SkinAssets::image(engine::GameConfig::WIDTH_HEIGHT_RATIO == "43" ? "img_ItemBg43"
                                                                                           : "img_ItemBg");
    ground->setWidth(_w);
    // The ground picture sets the row height in place of the default 100. Caption, arrow and icon
    // are sized or centred by it, so this must come before them.
    _height = ground->height();
    _title->addChild(ground);
    _caption = MoreRowParts::text(_w, _height, 24, MoreRowParts::LIGHT, rt::HAlign::Center);
    _title->addChild(_caption);
    auto arrow = engine::SkinAssets::image("img_jiantou");
    arrow->setX(_w - 50 - arrow->width());
    arrow->setY((_height - arrow->height()) / 2);
    arrow->setTouchable(false);
    _title->addChild(arrow);
}

// Any value but a uint32_t, or a position without an explanation, leaves the row empty: it returns
// before the base class is given the value.
void ExplainListItem::setData(const std::any& value) {
    const auto* position = std::any_cast<uint32_t>(&value);
    const auto row = position ? ExplainLogic::getInstance().explainCfgVo(*position, _kind) : nullptr;
    // The row is filled anew; one without its explanation opens none.
    clear();
    if (!row) return;
    engine::JOpenListItem::setData(value);
    _caption->setText(TypeTexts::dbName(row->name));
    // A row without a picture folder or number keeps its caption and has no icon.
    if (row->catalog.empty() || row->icon == 0) return;
    _icon = engine::JUnit::create<engine::JIcon>();
    _icon->setTouchable(false);
    _icon->setX(30);
    // With a row 100 high the icon stands at y 10, leaving 10 above and below.
    _icon->setY((_height - ICON_SIZE) / 2);
    _icon->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    _title->addChild(_icon);
}

void ExplainListItem::clear() {
    // The icon is made anew for each filling, so the old one is taken off the row here, or icons
    // would pile up.
    if (_icon) _icon->removeFromParent(true);
    _icon.reset();
    if (_caption) _caption->setText("");
    engine::JOpenListItem::clear();
}

// Reads the position back from the stored data and sends the new panel out as an ADD_PANEL event.
// The pointer is cast to the base Mediator because an event's data must be read back as the type
// it was stored with.
void ExplainListItem::onClick() {
    const auto* position = std::any_cast<uint32_t>(&data());
    if (!position) return;
    auto detail = engine::Mediator::create<ExplainDesMediator>(*position, _kind);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(detail));
}

void ExplainListItem::dispose() {
    _icon.reset();
    _caption.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
