/*
 * Fills the default alert with an item cell, the owned count, a name, a description and a confirm
 * button, and runs the caller's function on confirmation. showRender looks up the shop goods from
 * the parameters, and the owned count together with "buyOnly" decides between the use label and
 * the priced one. The price it keeps is what onConfirm checks against the player's cash before it
 * calls the function and closes. The layout runs top down, each part placed from the measured size
 * of those before it.
 */
#include "game/customUI/alert/UseItenPrompt.h"

#include <algorithm>
#include <string>

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/utils/TimeToMoney.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

namespace {

constexpr double LABEL_GAP = 10;
constexpr double LABEL_HEIGHT = 36;
constexpr double COUNT_HEIGHT = 30;
// Taken off the default font size for the label height, so the description reads smaller than the
// name.
constexpr double DES_SMALLER = 6;
constexpr double SIDE = 40;
constexpr double CONFIRM_HEIGHT = 70;
constexpr double CONFIRM_SHIFT = 20;

// Reads a numeric parameter as an unsigned integer. It clamps before the cast because converting
// an out-of-range double is undefined: -5 becomes 0.
uint32_t whole(const engine::RenderParams& params, const char* key) {
    return static_cast<uint32_t>(std::clamp(params.number(key), 0.0, 4294967295.0));
}

}  // namespace

UseItenPrompt::UseItenPrompt() = default;
UseItenPrompt::~UseItenPrompt() = default;

void UseItenPrompt::showRender(const std::any& data) {
    AlertDefaultRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    // The base has already shown its own part by now; only the item content is left out.
    if (!params) return;
    _type = whole(*params, "type");
    std::shared_ptr<GoodsVo> goods = ShopInfoData::getInstance().getGoodsVoByData(
        whole(*params, "BuyType"), _type, whole(*params, "effect1"), whole(*params, "effect2"));
    // Without goods only a prompt that names the item itself still shows (with no price).
    if (!goods && !params->has("noGoodsName")) return;
    if (const CloseFunc* func = params->as<CloseFunc>("closeFunc")) _closeFunc = *func;
    if (const std::any* closeParam = params->get("closeParam")) _closeParam = *closeParam;
    // Null without goods: the name then comes from "noGoodsName", the description stays empty and
    // the picture is looked up by type.
    std::shared_ptr<const ItemCfgVo> row = goods ? goods->staticVo() : nullptr;
    const bool buy = params->flag("buyOnly", false);

    _cell = engine::JUnit::create<ItemUnit>();
    _content2->addChild(_cell);
    uint32_t owned = ItemInfoData::getInstance().getItemNumByType(_type);
    double cellWidth = _cell->width(), cellHeight = _cell->height();
    _count = std::make_shared<engine::JTextField>(
        cellWidth, COUNT_HEIGHT, TypeTexts::word("ChangeNameView.have") + std::to_string(owned));
    _count->setY(cellHeight);
    _content2->addChild(_count);

    double labelX = cellWidth + LABEL_GAP;
    // With a render 600 wide and a cell of 100, the labels start at 110 and are 600 - 130 - 40 =
    // 430 wide; the floor of 0 covers a render too narrow for them.
    double labelWidth = std::max(0.0, _renderWidth - (labelX + SIDE / 2) - SIDE);
    _name = std::make_shared<engine::JTextField>(
        labelWidth, LABEL_HEIGHT, row ? TypeTexts::dbName(row->name) : params->text("noGoodsName"));
    _name->setX(labelX);
    _des = std::make_shared<engine::JTextField>(labelWidth, LABEL_HEIGHT);
    _des->setFontSize(engine::JTextField::defaultFontSize(LABEL_HEIGHT) - DES_SMALLER);
    // Lets the height follow the text, which the line below relies on when it takes its position
    // from this label.
    _des->setAutoSize(rt::AutoSize::Vertical);
    _des->setVAlign(rt::VAlign::Top);
    _des->setText(row ? TypeTexts::dbName(row->des) : "");
    _des->setX(labelX);
    _des->setY(LABEL_HEIGHT);
    for (const auto& label : {_name, _des}) {
        label->setHAlign(rt::HAlign::Left);
        _content2->addChild(label);
    }

    double lineWidth = std::max(0.0, _renderWidth - SIDE);
    _line = std::make_shared<Jline>(lineWidth);
    // Goes under the lower of the two columns: a count ending at 130 and a description from 36 to
    // 186 put the line at 196.
    _line->setY(std::max(_count->y() + COUNT_HEIGHT, _des->y() + _des->height()) + LABEL_GAP);
    _content2->addChild(_line);

    double buttonWidth = _renderWidth / 2;
    // The second line of the label is the room of the price; without goods there is none, and the label
    // stands in the middle of the button.
    std::string label = owned == 0 || buy ? TypeTexts::word("ChangeNameView.buttonDes") + (goods ? "\n " : "")
                                          : TypeTexts::word("shopBag.useItem");
    _button = std::make_shared<GreenButton>(label, buttonWidth, CONFIRM_HEIGHT);
    // For a render 600 wide the line is 560 and the button 300, so the button starts at 130 - 20 =
    // 110.
    _button->setX((lineWidth - buttonWidth) / 2 - CONFIRM_SHIFT);
    _button->setY(_line->y() + _line->height() + LABEL_GAP);
    // In the other cases the price keeps its initial 0, and that is the amount onConfirm checks.
    if ((owned == 0 || buy) && goods) {
        _price = goods->nPrice();
        _money = std::make_shared<MoneyText>(buttonWidth * 2 / 3);
        _money->setValue(_price);
        // A sixth on the left and two thirds of width centre the price: 50 and 200 on a button of
        // 300. It starts at half height, in the room kept by the label's second line.
        _money->setX(buttonWidth / 6);
        _money->setY(CONFIRM_HEIGHT / 2);
        _button->content()->addChild(_money);
    }
    _button->setName("useItemConfirm");  // for the desktop's control input
    _content2->addChild(_button);
    _buttonListener =
        _button->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onConfirm(); });

    // The item's own picture, from its row of the item table when no goods name it.
    std::shared_ptr<const ItemCfgVo> pictured = row ? row : ItemCfgLogic::getItemCfgVoByVimmoId(_type);
    if (pictured) _cell->setUrl(pictured->catalog + "/" + std::to_string(pictured->icon) + ".img");
    advanceJudgeSizeLayout();
}

void UseItenPrompt::onConfirm() {
    if (TimeToMoney::cheakNowCashNotEnough(_price)) return;
    // Taken first: closing disposes the prompt.
    CloseFunc func = _closeFunc;
    std::any closeParam = _closeParam;
    // The caller's function runs before close and may itself end the prompt, so this reference
    // keeps the object valid for the close call that follows.
    auto keepAlive = shared_from_this();
    if (func) func(closeParam);
    close();
}

void UseItenPrompt::dispose() {
    if (isDisposed()) return;
    // Goes first so that a trigger can no longer reach onConfirm during the teardown.
    _buttonListener.reset();
    _closeFunc = nullptr;
    _closeParam.reset();
    AlertDefaultRender::dispose();
    // The parts are let go only after the base has disposed, so they stay alive while it tears
    // down.
    _cell.reset();
    _count.reset();
    _name.reset();
    _des.reset();
    _line.reset();
    _button.reset();
    _money.reset();
}

}  // namespace game
