/*
 * Fills a dialog for one item type with its picture, owned count, name, description and a list of
 * ways to obtain it. showRender stores the parameters, lets the base class show the dialog and
 * then fills the fields made by initDisplayContent from the item's table row. The buy button of a
 * shop row leads to onBuy, which closes the dialog and then runs the callback that came with the
 * parameters.
 */
#include "game/customUI/suspend/ItemDefaultRender.h"

#include <algorithm>
#include <string>

#include "engine/display/JButton.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JOpenListItem.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/AlertRenderSteps.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double LABEL_GAP = 10;
constexpr double LABEL_END = 5;
constexpr double DES_SMALLER = 6;
constexpr double LABEL_HEIGHT = 36;
constexpr int SHOP_BUTTON_PADDING = 10;
constexpr double MORE_ROWS_HEIGHT = 20;
const char* const SHOP_SOURCE = "5";

// Keeps empty parts: "1_5" gives "1" and "5", "1__5" has an empty part between them, and an empty
// text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// One way to obtain the item: the source's text on a plate, and for the shop
// a buy button when the dialog has an action.
class SourceRow : public engine::JOpenListItem {
public:
    SourceRow(double width, std::function<void()> action, bool shopButton)
        : _width(width), _action(std::move(action)), _shopButton(shopButton) {}

    void initUI() override {
        engine::JOpenListItem::initUI();
        _bg = engine::SkinAssets::s9("s9_bgNongchangshuju");
        _bg->setWidth(_width);
        title()->addChild(_bg);
        _label = std::make_shared<engine::JTextField>(_width, _bg->height(), "",
                                                      engine::JTextField::DEFAULT_COLOR, true);
        title()->addChild(_label);
        _button = std::make_shared<GreenButton>();
        _button->setIconPading(SHOP_BUTTON_PADDING);
        _button->setIcon(engine::SkinAssets::image("img_add"));
        // Placed only after padding and icon are set, because the position depends on the button's
        // size.
        _button->setX(_width - _button->width());
        _button->setY((_bg->height() - _button->height()) / 2);
        _button->setVisible(false);
        title()->addChild(_button);
        _buttonListener = _button->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) {
            // Called through a copy, since buying closes the dialog, and disposing this row clears
            // _action.
            if (auto action = _action) action();
        });
    }

    void setData(const std::any& value) override {
        engine::JOpenListItem::setData(value);
        // The pointer form of any_cast gives null for data of another type instead of throwing, so
        // such a row just stays blank.
        const std::string* code = std::any_cast<std::string>(&value);
        // Only a single digit from 1 to 5 is accepted; "7" or "12" gives an empty label and no
        // button. The test also guards the later uses of code, which may be null.
        bool known = code && code->size() == 1 && (*code)[0] >= '1' && (*code)[0] <= '5';
        _label->setText(known ? TypeTexts::word("itemDorp.itemDorpFrom" + *code) : std::string());
        _button->setVisible(known && *code == SHOP_SOURCE && _shopButton);
    }

    const std::shared_ptr<engine::JTextField>& label() const { return _label; }
    const std::shared_ptr<GreenButton>& button() const { return _button; }

    void dispose() override {
        if (isDisposed()) return;
        _buttonListener.reset();
        _action = nullptr;
        for (const rt::DisplayObjectPtr& part :
             {rt::DisplayObjectPtr(_bg), rt::DisplayObjectPtr(_label), rt::DisplayObjectPtr(_button)})
            if (part) part->removeFromParent(true);
        engine::JOpenListItem::dispose();
    }

private:
    double _width;
    std::function<void()> _action;
    bool _shopButton;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JTextField> _label;
    std::shared_ptr<GreenButton> _button;
    rt::ScopedListener _buttonListener;
};

}  // namespace

ItemDefaultRender::ItemDefaultRender() = default;
ItemDefaultRender::~ItemDefaultRender() = default;

void ItemDefaultRender::showRender(const std::any& data) {
    const engine::RenderParams* given = engine::RenderParams::from(data);
    // Works on a copy, so setting the title leaves the caller's parameters unchanged. Without
    // parameters it starts from an empty set.
    engine::RenderParams params = given ? *given : engine::RenderParams{};
    params.set("title", TypeTexts::word("itemDorp.dropTitle"));
    // A negative number becomes 0, as casting it to an unsigned type would be undefined.
    _itemType = static_cast<uint32_t>(std::max(0.0, params.number("itemType")));
    if (const Call* call = params.as<Call>("call")) _call = *call;
    if (const auto* callParam = params.as<std::vector<std::any>>("callParam")) _callParam = *callParam;

    AlertDefaultRender::showRender(params);

    std::shared_ptr<const ItemCfgVo> row = ItemCfgLogic::getItemCfgVoByVimmoId(_itemType);
    // An item type without a table row leaves the dialog with its title, but the item's texts,
    // picture and sources are not filled in.
    if (!row) return;
    _name->setText(TypeTexts::dbName(row->name));
    _des->setText(TypeTexts::dbName(row->des));
    _cell->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    _count->setText(TypeTexts::word("shopBag.owner") + ":" +
                    std::to_string(ItemInfoData::getInstance().getItemNumByType(_itemType)));

    // The sources are codes joined by underscores, so "2_5" makes two rows. An empty text or "0"
    // means there are none, and the list gets no data.
    if (row->from.empty() || row->from == "0") return;
    std::vector<std::any> sources;
    for (const std::string& code : split(row->from, '_')) sources.emplace_back(code);
    _list->setDatas(std::move(sources));
    _list->setVisibeRect();
    // The list has only now received its rows, so the dialog's size has to be worked out again.
    advanceJudgeSizeLayout();
}

void ItemDefaultRender::initDisplayContent() {
    _contentWidth = std::max(0.0, double(viewRectWidth()) - 30);
    double w = _contentWidth;
    _cell = engine::JUnit::create<ItemUnit>();
    _content2->addChild(_cell);
    double cellWidth = _cell->width(), cellHeight = _cell->height();
    // The count takes the height the cell leaves of DETAIL_HEIGHT, so both together end where the
    // line begins.
    _count = std::make_shared<engine::JTextField>(cellWidth, DETAIL_HEIGHT - cellHeight);
    _count->setY(cellHeight);
    double labelX = cellWidth + LABEL_GAP;
    // With a content width of 400 and a cell of 80, the labels start at 90 and are 400 - 5 - 90 =
    // 305 wide. A very narrow dialog gives 0 instead of a negative width.
    double labelWidth = std::max(0.0, w - LABEL_END - labelX);
    _name = std::make_shared<engine::JTextField>(labelWidth, LABEL_HEIGHT);
    _name->setX(labelX);
    _des = std::make_shared<engine::JTextField>(labelWidth, DETAIL_HEIGHT - LABEL_HEIGHT);
    // Based on the default size for the name's height, not for this field's own box, and then made
    // 6 smaller.
    _des->setFontSize(engine::JTextField::defaultFontSize(LABEL_HEIGHT) - DES_SMALLER);
    _des->setWordWrap(true);
    _des->setVAlign(rt::VAlign::Top);
    _des->setX(labelX);
    _des->setY(LABEL_HEIGHT);
    for (const auto& label : {_count, _name, _des}) {
        label->setHAlign(rt::HAlign::Left);
        _content2->addChild(label);
    }
    _line = std::make_shared<Jline>(w);
    _line->setY(DETAIL_HEIGHT);
    _content2->addChild(_line);

    // Read once here, so _call must be set before this method runs. The rows need it as a separate
    // flag because the action below is never empty, even without a callback.
    bool shopButton = static_cast<bool>(_call);
    // The dialog owns the list, and the list's factory holds the action. A shared pointer in the
    // action would close that circle and keep the dialog from being freed.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    auto action = [self] {
        if (auto alive = std::static_pointer_cast<ItemDefaultRender>(self.lock())) alive->onBuy();
    };
    _list = std::make_shared<engine::JOpenList>(
        [w, action, shopButton] { return engine::JOpenListItem::create<SourceRow>(w, action, shopButton); });
    _list->setY(DETAIL_HEIGHT + _line->height());
    _content2->addChild(_list);
}

void ItemDefaultRender::advanceJudgeSizeLayout() {
    AlertDefaultRender::advanceJudgeSizeLayout();
    // _list is null before initDisplayContent and after dispose. The extra height is added after
    // the base layout and before the background is sized, so the background covers it too.
    if (_list && _list->shownCount() > 1) _renderHeight += MORE_ROWS_HEIGHT;
    AlertRenderSteps::sizeBackground(_bg, _renderWidth, _renderHeight);
}

void ItemDefaultRender::onBuy() {
    // Taken first: closing disposes the dialog.
    Call call = _call;
    std::vector<std::any> callParam = _callParam;
    // Closing may drop the last other reference to the dialog; this one keeps the object in
    // existence until the method returns.
    auto keepAlive = shared_from_this();
    close();
    if (call) call(callParam);
}

void ItemDefaultRender::dispose() {
    if (isDisposed()) return;
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_list), rt::DisplayObjectPtr(_line), rt::DisplayObjectPtr(_cell),
          rt::DisplayObjectPtr(_count), rt::DisplayObjectPtr(_name), rt::DisplayObjectPtr(_des)})
        if (part) part->removeFromParent(true);
    _list.reset();
    _line.reset();
    _cell.reset();
    _count.reset();
    _name.reset();
    _des.reset();
    // Releases whatever the callback and its arguments hold on to.
    _call = nullptr;
    _callParam.clear();
    AlertDefaultRender::dispose();
}

}  // namespace game
