/*
 * Lays out a column of labels with a value beside each and a description below. The labels are
 * made once in the constructor, while update() discards the value fields and makes them anew from
 * VIPLogic, VIPData and the player record. While the activation runs, a one-second event calls
 * onTick(), which rewrites the first value and stops listening once the end time has passed.
 */
#include "game/module/vip/view/VIPDesPage.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/VIPData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/PlayerVo.h"
#include "game/data/vo/VipVo.h"

namespace game {
namespace {

constexpr double SIDE = 20;
constexpr double TEXT_SIZE = 18;
constexpr uint32_t LABEL_COLOR = 0xF2C230;
// The yellow band lies under the texts, so it is drawn faint.
constexpr double BAND_ALPHA = 0.3;

std::shared_ptr<engine::JTextField> field(double width, double height, const std::string& text,
                                          uint32_t color) {
    auto made = std::make_shared<engine::JTextField>(width, height, text, color);
    made->setFontSize(TEXT_SIZE);
    made->setHAlign(rt::HAlign::Left);
    made->setTouchable(false);
    return made;
}

double endMillis() {
    // Scaled by 1000 to compare with systemDate(): an end time of 5000 becomes 5000000. Without a
    // player the end is 0, which counts as past.
    return CityData::player ? double(CityData::player->vipEndTime) * 1000 : 0;
}

std::string endText() {
    return engine::TimerUtils::getDayAndTime(double(HeartBeat::getInstance().systemDate()), endMillis(),
                                             TypeTexts::word("vip.novipdes"));
}

}  // namespace

VIPDesPage::VIPDesPage(double width, double height) : engine::JScrollContainer(width, height), _width(width) {
    const auto names = VIPLogic::getInstance().vipItemArr();
    for (size_t i = 0; i < names.size(); ++i) {
        const double y = ROW_HEIGHT * double(i);
        if (i % 2 == 0) {
            auto band = std::make_shared<TitleYellow>(width, ROW_HEIGHT);
            band->setY(y);
            band->setTouchable(false);
            band->setAlpha(BAND_ALPHA);
            // Added before the row's name, since later children are drawn on top.
            addChild(band);
        }
        auto name = field(width / 2 - SIDE, ROW_HEIGHT, names[i], LABEL_COLOR);
        name->setX(SIDE);
        name->setY(y);
        addChild(name);
        _labels.push_back(name);
    }
    _description = field(width - 2 * SIDE, ROW_HEIGHT, TypeTexts::dbName("buildCommondes023"), VALUE_COLOR);
    _description->setWordWrap(true);
    _description->setVAlign(rt::VAlign::Top);
    _description->setAutoSize(rt::AutoSize::Vertical);
    _description->setX(SIDE);
    _description->setY(ROW_HEIGHT * double(names.size()) + SIDE / 2);
    addChild(_description);
    // Without a stored VIP state the value column stays empty until the first update().
    if (VIPData::getInstance().vip()) update();
    // Registered last, so that no update reaches a half-built page.
    _registration = InterFaceRegistration(this);
}

VIPDesPage::~VIPDesPage() = default;

void VIPDesPage::update() {
    // Dropping the old listener first leaves one at most, however often update() runs.
    _tick.reset();
    _counting = false;
    for (auto& value : _values) value->removeFromParent(true);
    _values.clear();
    auto& vip = VIPLogic::getInstance();
    auto record = VIPData::getInstance().vip();
    const bool running = endMillis() > double(HeartBeat::getInstance().systemDate());
    // The order must follow that of the labels from vipItemArr(), as the loop below pairs them by
    // index and stops at the shorter of the two.
    const std::string texts[] = {endText(), std::to_string(vip.vipLevel()),
                                 std::to_string(CityData::player ? CityData::player->vipExp : 0),
                                 std::to_string(record ? record->nParam5 : 0),
                                 std::to_string(record ? record->nParam4 : 0)};
    for (size_t i = 0; i < _labels.size() && i < std::size(texts); ++i) {
        // The fallback text given to getDayAndTime() doubles as the sign that no VIP time is left,
        // so the colour is chosen by comparing texts.
        const bool warn = i == 0 && texts[0] == TypeTexts::word("vip.novipdes");
        auto value = field(_width / 2 - SIDE, ROW_HEIGHT, texts[i], warn ? WARNING_COLOR : VALUE_COLOR);
        value->setX(_width / 2);
        value->setY(_labels[i]->y());
        addChild(value);
        _values.push_back(value);
    }
    if (running)
        if (auto bus = engine::Pools::eventDispatcher) {
            // The callback captures this, so the listener must not outlive the page; dispose()
            // resets it.
            _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onTick(); });
            _counting = true;
        }
}

void VIPDesPage::onTick() {
    // The text is written before the end check, so the tick that stops the counting has still
    // refreshed it.
    if (!_values.empty()) _values.front()->setText(endText());
    if (endMillis() < double(HeartBeat::getInstance().systemDate())) {
        _tick.reset();
        _counting = false;
    }
}

double VIPDesPage::contentHeight() const {
    // With five labels the description starts at 5 * 40 + 10 = 210, and its own height is added.
    // Once dispose() has cleared it, the labels' rows alone would count.
    return _description ? _description->y() + _description->height() : ROW_HEIGHT * double(_labels.size());
}

void VIPDesPage::dispose() {
    // Listener and registration go before the fields, so neither a tick nor a VIP update meets a
    // page being taken down.
    _tick.reset();
    _counting = false;
    _registration.reset();
    _labels.clear();
    _values.clear();
    _description.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
