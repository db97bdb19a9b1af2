/*
 * Shows one recharge tier as a framed card with its gold, bonus, gift and price. initUI builds and
 * places the controls once; setData looks up the tier by id and fills them from it and from the
 * static gift and pay tables, falling back to clear when there is no such tier. Only the id is
 * kept, so a click on the buy button pays for the tier as it is held at that moment.
 */
#include "game/module/pay/view/MoneyBuyPageListItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/RowPicture.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/platform/PlatformLogic.h"
#include "game/utils/InternationalMoneyUtils.h"
#include "game/utils/NumbUtils.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PICTURE_X = 20;
constexpr double PICTURE_SIZE = 110;
constexpr double GOLD_X = 160;
constexpr double GOLD_SCALE = 2;
constexpr double LINE_HEIGHT = 36;
constexpr double GIFT_Y = 165;
constexpr double DIVIDER_Y = 232;
constexpr double COUNT_WIDTH = 80;
constexpr uint32_t DIVIDER_COLOUR = 0x8A7650;
// Texts on the parchment frame.
constexpr uint32_t TEXT_COLOUR = 0x49200C;
constexpr uint32_t BONUS_COLOUR = 0xA0281E;

// Forces a square whatever the picture's proportions. It runs from the complete callbacks, so each
// newly loaded picture is brought to the same size.
void fit(engine::JImage& picture, double size) {
    picture.setWidth(size);
    picture.setHeight(size);
}

}  // namespace

MoneyBuyPageListItem::MoneyBuyPageListItem(double width, double height) : _width(width), _height(height) {}

void MoneyBuyPageListItem::initUI() {
    engine::JOpenListItem::initUI();
    addChild(engine::SkinAssets::s9("s9_hotPayBg", _width, _height));
    const double frameWidth = std::max(1.0, _width - 2 * FRAME_INSET);
    const double left = FRAME_INSET;
    // Anchors the frame to the bottom of the card with half an inset below it, so extra height
    // goes above the frame. On a card too short for that the frame starts at 0.
    const double top = std::max(0.0, _height - FRAME_HEIGHT - FRAME_INSET / 2);
    _frame = engine::SkinAssets::s9("s9_payBg", frameWidth, FRAME_HEIGHT);
    _frame->setX(left);
    _frame->setY(top);
    addChild(_frame);

    _picture = std::make_shared<engine::JImage>();
    _picture->setX(left + PICTURE_X);
    _picture->setY(top + (TOP_HEIGHT - PICTURE_SIZE) / 2);
    _picture->setCompleteFun([this] { fit(*_picture, PICTURE_SIZE); });
    addChild(_picture);
    _gold = std::make_shared<NumbClip>();
    _gold->setMoneyBo(true);
    _gold->setX(left + GOLD_X);
    _gold->setY(top + 30);
    addChild(_gold);
    _bonus = engine::JTextField::line(std::max(1.0, frameWidth - GOLD_X), LINE_HEIGHT, 24, BONUS_COLOUR);
    _bonus->setHAlign(rt::HAlign::Left);
    _bonus->setX(left + GOLD_X);
    _bonus->setY(top + 90);
    _bonus->setVisible(false);
    addChild(_bonus);

    _giftPicture = std::make_shared<engine::JImage>();
    _giftPicture->setX(left + PICTURE_X);
    _giftPicture->setY(top + GIFT_Y);
    _giftPicture->setCompleteFun([this] { fit(*_giftPicture, GIFT_SIZE); });
    addChild(_giftPicture);
    const double textX = left + PICTURE_X + GIFT_SIZE + 15;
    // In a frame 500 wide the count starts 500 - 20 - 80 = 400 from the frame's left edge, and the
    // gift text gets the width between its picture and that point.
    const double countX = left + frameWidth - PICTURE_X - COUNT_WIDTH;
    _giftText = engine::JTextField::line(std::max(1.0, countX - textX), LINE_HEIGHT, 22, TEXT_COLOUR);
    _giftText->setHAlign(rt::HAlign::Left);
    _giftText->setX(textX);
    _giftText->setY(top + GIFT_Y + (GIFT_SIZE - LINE_HEIGHT) / 2);
    addChild(_giftText);
    _giftCount = engine::JTextField::line(COUNT_WIDTH, LINE_HEIGHT, 22, TEXT_COLOUR);
    _giftCount->setHAlign(rt::HAlign::Right);
    _giftCount->setX(countX);
    _giftCount->setY(_giftText->y());
    _giftCount->setText(NO_GIFT_COUNT);
    addChild(_giftCount);
    auto divider = std::make_shared<rt::Quad>(std::max(1.0, frameWidth - 2 * PICTURE_X), 2, DIVIDER_COLOUR);
    divider->setX(left + PICTURE_X);
    divider->setY(top + DIVIDER_Y);
    addChild(divider);

    // The label's second line is blank, leaving the lower half of the button to the price laid
    // over it.
    _buy = std::make_shared<GreenButton>(TypeTexts::word("buy.moneyBuyPageListItem.des1") + "\n ",
                                         BUTTON_WIDTH, BUTTON_HEIGHT);
    _buy->setX(left + (frameWidth - BUTTON_WIDTH) / 2);
    _buy->setY(top + FRAME_HEIGHT - BUTTON_HEIGHT - 15);
    _buyListener = _buy->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBuy(); });
    addChild(_buy);
    _price = engine::JTextField::line(BUTTON_WIDTH, BUTTON_HEIGHT / 2, 22);
    _price->setHAlign(rt::HAlign::Center);
    // The price covers half of the button; not being touchable, it lets taps through to it.
    _price->setTouchable(false);
    _price->setX(_buy->x());
    _price->setY(_buy->y() + BUTTON_HEIGHT / 2);
    addChild(_price);
}

// Null once the card is cleared, and also when the id is set but its tier is no longer held.
std::shared_ptr<PayDirectVo> MoneyBuyPageListItem::tier() const {
    return _hasTier ? PayDirectData::getInstance().getOnePayVo(_tierId) : nullptr;
}

void MoneyBuyPageListItem::setData(const std::any& value) {
    const auto* id = std::any_cast<uint32_t>(&value);
    auto vo = id ? PayDirectData::getInstance().getOnePayVo(*id) : nullptr;
    // Also covers data of the wrong type, and a card whose controls are not built yet. Clearing
    // here keeps a recycled card from showing its former tier under an unknown id.
    if (!vo || !_picture) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _hasTier = true;
    _tierId = *id;
    _buy->setName("moneyBuyBuy" + std::to_string(vo->idPay));  // for the desktop's control input
    // Laid out at scale 1, then shown large.
    _gold->setScaleX(1);
    _gold->setScaleY(1);
    _gold->setNumb(NumbUtils::numbToThousand(std::to_string(vo->nVas)));
    _gold->setScaleX(GOLD_SCALE);
    _gold->setScaleY(GOLD_SCALE);
    _bonus->setText(TypeTexts::word("buy.hotBuyItemAlert.des3") + std::to_string(vo->nAwardVas) +
                    TypeTexts::word("buy.ads.moneyName"));
    // A tier without a bonus hides the line instead of showing a 0.
    _bonus->setVisible(vo->nAwardVas != 0);
    _price->setText(InternationalMoneyUtils::priceText(vo->nPrice));
    auto data = MyStaticData::current();
    // Without its gift row a tier shows neither the gift nor its own picture.
    auto gift = data ? data->gift.get(vo->nAllianceGiftType) : nullptr;
    // Also taken when there is no static data at all, so data is not null in the lines after this
    // block.
    if (!gift) {
        showNoGift();
        return;
    }
    _giftPicture->setUrl(RowPicture::url(gift->catalog, gift->icon));
    _giftText->setText(TypeTexts::word("buy.moneyBuyPageListItem.des2") + TypeTexts::dbName(gift->name));
    _giftCount->setText(std::to_string(vo->nGiftCount));
    auto pay = data->pay.get(vo->idPay);
    // A missing pay row costs only the tier's own picture; the gift set above stays.
    _picture->setUrl(pay ? RowPicture::url(pay->catalog, pay->icon) : std::string());
}

void MoneyBuyPageListItem::onBuy() {
    // The server's pushes bring what the purchase changes.
    if (auto vo = tier()) PlatformLogic::payment(vo->idPay, vo->nPrice);
}

// Forgets the tier before anything else, so that tier and onBuy find nothing from here on.
// _picture stands for all the controls, since initUI builds them together; without it there is
// nothing to empty.
void MoneyBuyPageListItem::clear() {
    engine::JOpenListItem::clear();
    _hasTier = false;
    _tierId = 0;
    if (!_picture) return;
    _buy->setName("");
    _gold->setNumb("");
    _bonus->setText("");
    _bonus->setVisible(false);
    _price->setText("");
    showNoGift();
}

// Shared by clear and by setData for a tier without a gift row, where a recycled card would
// otherwise keep the pictures and gift of the tier before.
void MoneyBuyPageListItem::showNoGift() {
    _picture->setUrl("");
    _giftPicture->setUrl("");
    _giftText->setText("");
    _giftCount->setText(NO_GIFT_COUNT);
}

void MoneyBuyPageListItem::dispose() {
    // The handler captures this card, so it is dropped before the base class takes the card down.
    _buyListener.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
