/*
 * Shows one march of the embassy store with a portrait, three texts and a button that passes the
 * march id to the callback. initUI builds the fixed parts and leaves the row blank; setData blanks
 * it again and fills it only if the store holds the march. _id ties these together: it is empty
 * whenever no march is shown, and the button then does nothing.
 */
#include "game/module/embassy/view/EmbassyListItem.h"

#include <algorithm>

#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/logic/HeroLogic.h"

namespace game {

namespace {

constexpr double PAD = 12;
constexpr double ICON_SIZE = 96;
constexpr double BUTTON_WIDTH = 120;
constexpr double BUTTON_HEIGHT = 50;

// The minimum width covers narrow rows, where the width left beside the icon and button can fall
// to zero or below.
std::shared_ptr<engine::JTextField> text(double w, double h, double size) {
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, w), h, "", 0xFFFFFF);
    field->setFontSize(size);
    field->setHAlign(rt::HAlign::Left);
    field->setTouchable(false);
    return field;
}

}  // namespace

EmbassyListItem::EmbassyListItem(double width, std::function<void(const std::string&)> onLook)
    : _width(width), _onLook(std::move(onLook)) {}

EmbassyListItem::~EmbassyListItem() = default;

void EmbassyListItem::initUI() {
    engine::JOpenListItem::initUI();
    // The background is 4 shorter than the row, which leaves a strip between neighbouring rows.
    _title->addChild(engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, HEIGHT - 4));
    const double textX = ICON_SIZE + 2 * PAD;
    // At width 600 the texts start at 120 and are 336 wide, ending at 456; the button starts at
    // 468, one PAD further on.
    const double textWidth = _width - textX - BUTTON_WIDTH - 2 * PAD;
    _name = text(textWidth, 30, 22);
    _name->setX(textX);
    _name->setY(6);
    _des = text(textWidth, 56, 17);
    _des->setX(textX);
    _des->setY(38);
    _army = text(textWidth, 28, 18);
    _army->setX(textX);
    _army->setY(96);
    for (const auto& part : {_name, _des, _army}) _title->addChild(part);
    _look = std::make_shared<GreenButton>(TypeTexts::word("embassy.look"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _look->setName(LOOK_BUTTON);
    _look->setX(_width - BUTTON_WIDTH - PAD);
    _look->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _title->addChild(_look);
    // The id is read when the button is pressed, not when the listener is added, so a row given
    // new data reports the march it shows now.
    _listeners.emplace_back(_look->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        if (!_id.empty() && _onLook) _onLook(_id);
    }));
    // This hides the button until setData finds a march.
    blank();
}

void EmbassyListItem::setData(const std::any& value) {
    // Blanking comes first because the steps below may stop early or add no portrait; the previous
    // march's id, texts and icon would otherwise remain.
    blank();
    engine::JOpenListItem::setData(value);
    const auto* id = std::any_cast<std::string>(&value);
    auto march = id ? MarchEmbassyData::getInstance().getVobyI64March(*id) : nullptr;
    if (!march) return;
    // The id is stored only after the march is found, which keeps it empty for an unknown one.
    _id = *id;
    // The portrait is optional: without a hero icon for this nLookface the texts and button still
    // appear. The icon is made anew each time, as blank() removes the old one.
    if (HeroLogic::getHeroIcon(march->nLookface)) {
        _icon = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_zhuangbeicao"));
        _icon->setTouchable(false);
        _icon->setX(PAD);
        _icon->setY((HEIGHT - ICON_SIZE) / 2);
        _icon->setUrl(HeroLogic::getHeroUrl(march->nLookface));
        _title->addChild(_icon);
    }
    // The city data may not be there yet; the target line then shows its label alone.
    const std::string city = CityData::cityDataFull ? CityData::cityDataFull->cityName : std::string();
    _name->setText(TypeTexts::word("embassy.add"));
    _des->setText(TypeTexts::word("embassy.ower") + march->sUserName + "\n" +
                  TypeTexts::word("embassy.target") + city);
    _army->setText(TypeTexts::word("embassy.army") + std::to_string(march->nParam3));
    _look->setVisible(true);
}

void EmbassyListItem::clear() {
    blank();
    engine::JOpenListItem::clear();
}

// Each part is checked for null, so this can run before initUI has made them.
void EmbassyListItem::blank() {
    _id.clear();
    if (_icon) _icon->removeFromParent(true);
    _icon.reset();
    for (const auto& part : {_name, _des, _army})
        if (part) part->setText("");
    if (_look) _look->setVisible(false);
}

void EmbassyListItem::dispose() {
    // The listeners go before the callback and button they use are released.
    _listeners.clear();
    _onLook = nullptr;
    _look.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
