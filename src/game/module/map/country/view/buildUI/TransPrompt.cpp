/*
 * Asks the player to confirm a move to a map target, paid with an item or, when none is held, with
 * gold. showRender() builds everything once from the parameters, looks up the held count and the
 * shop price, and stores the caller's callback. onButton() first refuses a purchase without a
 * known price, then runs that callback at most once and closes. The prompt itself takes no item or
 * gold; that is left to the callback.
 */
#include "game/module/map/country/view/buildUI/TransPrompt.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "game/module/map/country/view/buildUI/MonsterDrops.h"
#include "game/utils/TimeToMoney.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double PAD = 30, BUTTON_HEIGHT = 70;
constexpr uint32_t DARK = 0x49200C;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

std::shared_ptr<engine::JTextField> text(double width, double height, const std::string& value, double x,
                                         double y, double size = 22) {
    auto field = std::make_shared<engine::JTextField>(width, height, value, DARK);
    field->setFontSize(size);
    field->setHAlign(rt::HAlign::Left);
    field->setX(x);
    field->setY(y);
    field->setTouchable(false);
    return field;
}

}  // namespace

TransPrompt::TransPrompt() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = 420;
}

void TransPrompt::showRender(const std::any& data) {
    // The button marks a finished build, so a second call neither adds the content twice nor
    // replaces the callback.
    if (_button) return;
    const engine::RenderParams empty;
    const engine::RenderParams* params = engine::RenderParams::from(data);
    // Missing parameters are treated as an empty set, so the code below needs no null checks on
    // them.
    if (!params) params = &empty;
    // At the minimum of 380 the button starts at 280 and the line above it at 264, still below the
    // description, which ends at 240. A requested 330 therefore becomes 380.
    _renderHeight = std::max(380.0, params->number("renderHeight", 420));
    _closeListener = MapAlertFrame::build(*this, WIDTH, _renderHeight, [this] { close(); });
    auto title = std::make_shared<TitleRed>(params->text("title"), WIDTH / 2, WIDTH / 2);
    title->setX(WIDTH / 4);
    title->setY(16);
    title->setTouchable(false);
    addChild(title);

    const auto* point = params->as<rt::Point>("point");
    const uint32_t kingdom = uint32_t(params->number("curServerGroup"));
    std::string target = word("map.word112") + " " + word("Z_KXY") + ":" + std::to_string(kingdom);
    // The cast drops the fraction: a point of 12 and 34 adds " :12 :34" instead of numbers with
    // six decimals.
    if (point) target += " :" + std::to_string(int64_t(point->x)) + " :" + std::to_string(int64_t(point->y));
    _target = text(WIDTH - 2 * PAD, 36, target, PAD, 76);
    _target->setHAlign(rt::HAlign::Center);
    addChild(_target);
    auto line = std::make_shared<Jline>(WIDTH - 2 * PAD);
    line->setX(PAD);
    line->setY(120);
    addChild(line);

    const uint32_t itemType = uint32_t(params->number("type"));
    auto store = MyStaticData::current();
    // Without the static data or the item's row the name and description stay empty, but the
    // prompt still works.
    std::shared_ptr<const ItemCfgVo> row = store ? store->item.get(itemType) : nullptr;
    std::shared_ptr<GoodsVo> goods = ShopInfoData::getInstance().getGoodsVoByData(
        uint32_t(params->number("BuyType")), itemType, uint32_t(params->number("effect1")),
        uint32_t(params->number("effect2")), 1);
    _cell = engine::JUnit::create<ItemUnit>();
    _cell->setX(PAD);
    _cell->setY(136);
    _cell->setUrl(MonsterDrops::address(itemType));
    addChild(_cell);
    const uint32_t held = ItemInfoData::getInstance().getItemNumByType(itemType);
    _have = text(_cell->width() + 40, 30, word("ChangeNameView.have") + std::to_string(held), PAD - 20,
                 136 + _cell->height() + 4, 18);
    _have->setHAlign(rt::HAlign::Center);
    addChild(_have);
    const double textX = PAD + _cell->width() + 20;
    _name = text(WIDTH - textX - PAD, 32, row ? TypeTexts::dbName(row->name) : std::string(), textX, 136);
    addChild(_name);
    _des = text(WIDTH - textX - PAD, 70, row ? TypeTexts::dbName(row->des) : std::string(), textX, 170, 18);
    _des->setVAlign(rt::VAlign::Top);
    addChild(_des);

    const double buttonY = _renderHeight - BUTTON_HEIGHT - 30;
    auto bottom = std::make_shared<Jline>(WIDTH - 2 * PAD);
    bottom->setX(PAD);
    bottom->setY(buttonY - 16);
    addChild(bottom);
    // Without the goods in the shop there is no price to show (0 would read as free), and the button
    // refuses: the server decides what the item or the gold pays, but not for a price the player never saw.
    if (held == 0 && goods) _price = goods->nPrice();
    const std::string label =
        held > 0 ? word("useItem.useItem")
                 : word("ChangeNameView.buttonDes") + "\n" + (_price ? std::to_string(*_price) : word("no"));
    // Fixed when the prompt is built; a later change in the held count alters neither the label
    // nor this check.
    _needsPrice = held == 0;
    _button = std::make_shared<GreenButton>(label, WIDTH / 2, BUTTON_HEIGHT);
    if (held == 0)
        if (auto gold = engine::SkinAssets::image("img_gold_s")) {
            // The icon ends 24 left of the button's middle and is centred in its lower half, next
            // to the price line: at 25 high it stands at 35 + (35 - 25) / 2 = 40.
            gold->setX(WIDTH / 4 - gold->width() - 24);
            gold->setY(BUTTON_HEIGHT / 2 + (BUTTON_HEIGHT / 2 - gold->height()) / 2);
            gold->setTouchable(false);
            _button->addChild(gold);
        }
    MapAlertFrame::wire(_button, WIDTH / 4, buttonY, *this, _listeners, [this] { onButton(); });

    // The callback comes in one of two forms, plain or taking a tile. The second is bound to a
    // copy of the tile, so the parameters need not outlive this call; without a tile there is no
    // action and the button merely closes.
    if (const auto* call = params->as<std::function<void()>>("closeFunc")) {
        _action = *call;
    } else if (const auto* withTile = params->as<std::function<void(const rt::Point&)>>("closeFunc")) {
        const auto* tile = params->as<rt::Point>("closeParams");
        if (*withTile && tile) _action = [call = *withTile, at = *tile] { call(at); };
    }
}

void TransPrompt::onButton() {
    // A refusal leaves the prompt open and the action in place.
    if (_needsPrice && TimeToMoney::refuseWithoutPrice(_price, TimeToMoney::NO_GOODS_PRICE)) return;
    // Moved to a local before the call, so neither a second press nor a press from within the
    // callback can run it again, and dispose() during the call does not destroy the function being
    // run.
    std::function<void()> action = std::move(_action);
    _action = {};
    if (action) action();
    close();
}

void TransPrompt::dispose() {
    if (isDisposed()) return;
    // Drops the callback with everything it captured, even if the button was never pressed.
    _action = {};
    _closeListener.reset();
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
