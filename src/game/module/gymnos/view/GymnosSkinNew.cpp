/*
 * Builds the recruiting panel and carries a pull from the button to its result. initialize lays
 * out the fixed parts and asks for the tavern state; the first answer, in updateGymnons, adds what
 * depends on it: prices, the featured general and the countdown. A paid pull goes through pull,
 * which may ask for confirmation, and send, which locks the buttons before the request. The
 * outcome returns to updateGymnons2, which hands it to the overlay or, for 0, clears the overlay
 * away. The overlay is kept for the panel's whole life and used for every result.
 */
#include "game/module/gymnos/view/GymnosSkinNew.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/TavernData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/gymnos/logic/GymnosNetLogic.h"
#include "game/module/gymnos/view/GymnosEntry.h"
#include "game/module/gymnos/view/GymnosShowGeneralsView.h"
#include "game/utils/NumbUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr const char* BACKGROUND = "hero/HeroBg.img";
constexpr double SIDE = 20;
constexpr double HEADLINE_TOP = 6, HEADLINE_HEIGHT = 34;
constexpr double TIPS_TOP = 40, TIPS_WIDTH = 200, TIPS_HEIGHT = 84;
constexpr double BUTTON_BOTTOM = 28;  // room under the buttons for their bottom line
constexpr double LINE_HEIGHT = 25;
constexpr double LINE_GAP = 1;  // between the lines inside a button
constexpr double ICON_SIZE = 28;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;
constexpr uint32_t HEADLINE_COLOUR = 0xFFE27A;

// A size of 0 keeps the font size the field chooses itself. The text takes no touches, so a tap on
// a word over a button still reaches the button.
std::shared_ptr<engine::JTextField> line(double width, const std::string& text, double size = 0,
                                         uint32_t colour = TEXT_COLOUR) {
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, width), LINE_HEIGHT, text, colour);
    if (size > 0) field->setFontSize(size);
    field->setTouchable(false);
    return field;
}

bool coins() {
    return TavernData::getInstance().moneyType == TavernData::MONEY_COINS;
}

// Must follow the same rule as the overlay's price, or the same pull would be priced in two
// notations.
std::string priceWords(uint32_t price) {
    return coins() ? NumbUtils::numbToString(price) : std::to_string(price);
}

uint32_t tokens() {
    return ItemInfoData::getInstance().getItemNumByType(GymnosNetLogic::RECRUIT_TOKEN);
}

}  // namespace

GymnosSkinNew::GymnosSkinNew() {
    showBg = true;
}

GymnosSkinNew::~GymnosSkinNew() = default;

// Brings back both questions, which a yes in the dialog had switched off.
void GymnosSkinNew::loginOutReset() {
    confirmOne = confirmTen = true;
}

void GymnosSkinNew::initialize() {
    BuildingBaseSkin::initialize();
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    _bg = std::make_shared<engine::JImage>();
    _bg->setTouchable(false);
    _container->addChild(_bg);
    // Cuts off whatever part of the picture reaches beyond the panel.
    _container->setClipRect(rt::Rectangle{0, 0, width, height});
    if (engine::Pools::resource) _bg->setUrl(BACKGROUND);
    for (bool right : {false, true}) {
        auto ribbon = engine::SkinAssets::image("img_titleGeneralBg");
        if (!ribbon) continue;
        ribbon->setTouchable(false);
        ribbon->setY(HEADLINE_TOP);
        if (right) {
            ribbon->setScaleX(-1);  // mirrored
            // A scale of -1 draws the ribbon to the left of its position, so it is placed at the
            // right edge to end up inside the panel.
            ribbon->setX(width);
        }
        _container->addChild(ribbon);
    }
    _headline = line(width, TypeTexts::word("gymnos.mustGetDes"), 22, HEADLINE_COLOUR);
    _headline->setY(HEADLINE_TOP + 2);
    _container->addChild(_headline);
    _tips = std::make_shared<engine::JTextField>(TIPS_WIDTH, TIPS_HEIGHT, "", TEXT_COLOUR);
    _tips->setFontSize(TIPS_FONT_SIZE);
    _tips->setHAlign(rt::HAlign::Left);
    _tips->setVAlign(rt::VAlign::Top);
    _tips->setTouchable(false);
    _tips->setX(SIDE);
    _tips->setY(TIPS_TOP);
    _container->addChild(_tips);
    // Has to come before the featured tile, whose room is measured down to the buttons.
    buildButtons(width, height);
    _featured = engine::JUnit::create<GeneralItem>();
    // The tile stands on its pedestal between the headline and the buttons, smaller where room is short.
    const double top = HEADLINE_TOP + HEADLINE_HEIGHT;
    // The headline ends at 40 and 4 are left free. With the buttons at 332 the room is 288, so a
    // tile 320 high is scaled to 0.9.
    const double room = std::max(1.0, _oneBtn->y() - top - 4);
    const double scale = std::min(1.0, room / std::max(1.0, _featured->height()));
    _featured->setScaleX(scale);
    _featured->setScaleY(scale);
    const double tileWidth = _featured->width() * scale, tileHeight = _featured->height() * scale;
    if (auto pedestal = engine::SkinAssets::image("img_generalOutBg")) {
        pedestal->setTouchable(false);
        pedestal->setScaleX(scale);
        pedestal->setScaleY(scale);
        pedestal->setX((width - pedestal->width() * scale) / 2);
        pedestal->setY(top + tileHeight - pedestal->height() * scale / 2);
        // Added before the tile, so the tile stands in front of it.
        _container->addChild(pedestal);
    }
    _featured->setX((width - tileWidth) / 2);
    _featured->setY(top);
    // The general is read at the tap, not now, because it is not known until the first answer.
    _featuredListener = _featured->addEventListener(
        engine::JUnit::TRIGGERED, [this](rt::Event&) { GymnosEntry::openCard(_featuredGeneral); });
    _container->addChild(_featured);

    _overlay = std::make_shared<GymnosShowGeneralsView>();
    _overlay->initialize();
    // Needs an initialized overlay, as it moves the overlay's children. The overlay is not on the
    // display list yet; updateGymnons2 puts it there.
    _overlay->setBgPos(_container->y(), width);
    _overlay->callBack = [this](uint32_t count) { pull(count); };

    // Registered before the query goes out, so that its answer finds this panel.
    _registration = InterFaceRegistration(this);
    GymnosNetLogic::query1();
}

void GymnosSkinNew::buildButtons(double width, double height) {
    _oneBtn = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_btnOne"));
    _tenBtn = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_btnTen"));
    // For the desktop's control input.
    _oneBtn->setName("gymnosOneButton");
    _tenBtn->setName("gymnosTenButton");
    // Equal gaps left of, between and right of the buttons.
    const double gap = std::max(0.0, (width - _oneBtn->width() - _tenBtn->width()) / 3);
    // The taller button sets the common top, which leaves the bottom line its room under both.
    const double top = height - BUTTON_BOTTOM - std::max(_oneBtn->height(), _tenBtn->height());
    _oneBtn->setX(gap);
    _tenBtn->setX(2 * gap + _oneBtn->width());
    for (const auto& button : {_oneBtn, _tenBtn}) {
        button->setY(top);
        // Both buttons and the overlay's again button share this flag, so one lock or release
        // covers the three.
        button->setCdFlag(CdFlag::RECRUIT);
        button->setCoolDown(1);
        _container->addChild(button);
    }
    // The third line of each button: the single pull's countdown, the ten pull's label.
    _oneText = line(_oneBtn->width(), "59:59", 16);
    _oneText->setX(_oneBtn->x());
    // Two lines of 25 with their gaps come to 53 below the button's top, just under the word and
    // the price that fillButtons adds later.
    _oneText->setY(top + 2 * (LINE_HEIGHT + LINE_GAP) + LINE_GAP);
    _container->addChild(_oneText);
    _tenLabel = line(_tenBtn->width(), TypeTexts::word("gymnos.tenTimes"), 16);
    _tenLabel->setX(_tenBtn->x());
    _tenLabel->setY(_oneText->y());
    _container->addChild(_tenLabel);
    _tenBottom = line(_tenBtn->width(), TypeTexts::word("gymnos.mustGet"), 0, HEADLINE_COLOUR);
    _tenBottom->setX(_tenBtn->x());
    _tenBottom->setY(top + _tenBtn->height());
    _container->addChild(_tenBottom);
    // The single pull goes through onOne because it can be free; the ten pull always costs.
    _oneListener = _oneBtn->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onOne(); });
    _tenListener = _tenBtn->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { pull(10); });
}

// Hands the text field back through the reference, because the caller needs its measured width to
// centre the row and keeps the field.
std::shared_ptr<rt::Sprite> GymnosSkinNew::priceBlock(uint32_t price,
                                                      std::shared_ptr<engine::JTextField>& text) {
    auto block = std::make_shared<rt::Sprite>();
    block->setTouchable(false);
    if (auto icon = engine::SkinAssets::image(coins() ? "img_coin_s" : "img_Money")) {
        icon->setWidth(ICON_SIZE);
        icon->setHeight(ICON_SIZE);
        // The icon is taller than the line, 28 against 25, so it starts 1.5 above to stay centred.
        icon->setY((LINE_HEIGHT - ICON_SIZE) / 2);
        block->addChild(icon);
    }
    text = line(100, priceWords(price));
    text->setHAlign(rt::HAlign::Left);
    text->setX(ICON_SIZE + 4);
    block->addChild(text);
    return block;
}

// Waits for the first answer, since neither the prices nor the currency of the icon are known
// before it.
void GymnosSkinNew::fillButtons() {
    const TavernData& tavern = TavernData::getInstance();
    const double size = engine::JTextField::defaultFontSize(LINE_HEIGHT) + BUTTON_WORD_GROWTH;
    const auto fill = [&](const std::shared_ptr<engine::JButton>& button, uint32_t count, uint32_t price,
                          std::shared_ptr<rt::Sprite>& priceRow,
                          std::shared_ptr<engine::JTextField>& priceText) {
        auto block = std::make_shared<rt::Sprite>();
        block->setTouchable(false);
        auto word = line(button->width(), GymnosEntry::word("gymnos.btnWord", {std::to_string(count)}), size);
        block->addChild(word);
        priceRow = priceBlock(price, priceText);
        // Centred by what is seen, not by the field's fixed width of 100: on a button 200 wide
        // with a number of 48 the row starts at (200 - 28 - 4 - 48) / 2 = 60.
        priceRow->setX((button->width() - ICON_SIZE - 4 - priceText->textWidth()) / 2);
        priceRow->setY(LINE_HEIGHT + LINE_GAP);
        block->addChild(priceRow);
        block->setX(button->x());
        block->setY(button->y() + LINE_GAP);
        _container->addChild(block);
        return block;
    };
    // The ten pull's row is never hidden, so it needs no member; the single pull's row is kept
    // because tick switches it.
    std::shared_ptr<rt::Sprite> tenPrice;
    _oneBlock = fill(_oneBtn, 1, tavern.money1, _onePrice, _onePriceText);
    _tenBlock = fill(_tenBtn, 10, tavern.money10, tenPrice, _tenPriceText);
    if (auto badge = engine::SkinAssets::image("img_nineOff")) {
        badge->setTouchable(false);
        // Puts the badge's centre 8 to the right of and 8 below the block's corner, so most of a
        // larger badge sticks out.
        badge->setX(-badge->width() / 2 + 8);
        badge->setY(-badge->height() / 2 + 8);
        _tenBlock->addChild(badge);
    }
}

void GymnosSkinNew::updateGymnons() {
    refreshTips();
    // Later answers bring fresh tips only; building the rest again would stack a second set of
    // texts on the buttons and start another countdown.
    if (_ready) return;
    _ready = true;
    fillButtons();
    if (coins()) _overlay->changeIcon("img_coin_s");
    const TavernData& tavern = TavernData::getInstance();
    _featuredGeneral = GymnosEntry::show(*_featured, tavern.info ? tavern.info->idItemType : 0).value_or(0);
    // Run once by hand, so the placeholder time does not stand until the first second has passed.
    // It comes after fillButtons because it switches the price row made there.
    tick();
    if (auto bus = engine::Pools::eventDispatcher)
        _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { tick(); });
}

// Counts down in TavernData itself, which onOne reads to decide whether the pull is free. At 1 the
// text still shows that second, the value drops to 0 and the price row goes; the next tick writes
// the free word.
void GymnosSkinNew::tick() {
    TavernData& tavern = TavernData::getInstance();
    if (tavern.freeTime <= 0) {
        _oneText->setText(TypeTexts::word("gymnos.free"));
    } else {
        _oneText->setText(TimeUtils::convertStringToDate2(tavern.freeTime) +
                          TypeTexts::word("gymnos.afterFree"));
        --tavern.freeTime;
    }
    if (_onePrice) _onePrice->setVisible(tavern.freeTime > 0);
}

void GymnosSkinNew::refreshTips() {
    const TavernData& tavern = TavernData::getInstance();
    // The numbers are unsigned, so a plain difference would wrap when more is used than allowed: 5
    // of 3 must give 0.
    const auto left = [](uint32_t used, uint32_t allowed) { return used < allowed ? allowed - used : 0u; };
    _tips->setText(
        TypeTexts::word("gymnos.tipsWord1") + "\n" +
        GymnosEntry::word("gymnos.tipsWord2", {"1", std::to_string(left(tavern.times1, tavern.times1max))}) +
        "\n" +
        GymnosEntry::word("gymnos.tipsWord2",
                          {"10", std::to_string(left(tavern.times10, tavern.times10max))}));
    // The allowances are shown only while coins are the currency, though the text is written in
    // either case.
    _tips->setVisible(coins());
}

void GymnosSkinNew::updateGymnons2(uint32_t count) {
    refreshTips();
    if (count == 0) {
        // Refused here or by the server: the overlay goes, ready to serve the next pull.
        if (_overlay->parent()) _overlay->removeFromParent();
        reopenAgain();
        return;
    }
    if (_overlay->parent()) {
        // The old tiles leave first and overClip then shows the new result itself; calling
        // showClip here would cut that short.
        _overlay->overClip();
        return;
    }
    // Above the panel, among the panels' layer, so that it covers the whole panel.
    if (auto* layer = mShow->parent())
        layer->addChild(_overlay);
    else
        mShow->addChild(_overlay);
    // An overlay closed by a tap on the ground also comes this way, as it has no parent any more.
    _overlay->showClip(count);
}

void GymnosSkinNew::onOne() {
    // A free pull has no price to confirm, so it passes by the question and the lock in send.
    if (TavernData::getInstance().freeTime <= 0) {
        GymnosNetLogic::recruitFree1();
        return;
    }
    pull(1);
}

void GymnosSkinNew::pull(uint32_t count) {
    // The reference picks the flag of this kind of pull, so agreeing to a single one does not
    // silence the question for ten. A count other than 1 is handled as the ten pull all the way
    // down.
    bool& ask = count == 1 ? confirmOne : confirmTen;
    if (!ask) {
        send(count);
        return;
    }
    const TavernData& tavern = TavernData::getInstance();
    const std::string currency = TypeTexts::word(coins() ? "money102" : "money998");
    const uint32_t held = tokens();
    const std::string text =
        count == 1 && held > 0
            ? GymnosEntry::word("gymnos.alert2", {std::to_string(held)})
            : GymnosEntry::word("gymnos.alert",
                                {std::to_string(count == 1 ? tavern.money1 : tavern.money10), currency});
    // The dialog may outlive the panel: it then still decides whether the pull goes out.
    std::weak_ptr<bool> alive = _alive;
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), text, engine::JAlert::YES | engine::JAlert::NO,
                         {}, [this, alive, count, &ask](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() != engine::JAlert::YES) {
                                 // Nothing is sent, so no answer will free the again button.
                                 if (alive.lock()) reopenAgain();
                                 return;
                             }
                             // Changes the flag itself, so the next pull of this kind goes out
                             // without asking.
                             ask = false;
                             send(count);
                         });
}

void GymnosSkinNew::send(uint32_t count) {
    // Every paid pull holds the buttons until its answer or its refusal here.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::RECRUIT);
    if (count == 1)
        GymnosNetLogic::recruit1();
    else
        GymnosNetLogic::recruitTen1();
}

void GymnosSkinNew::reopenAgain() {
    // A hidden button is left alone: the tiles are still on their way, and showAgain enables it
    // when they have arrived.
    if (_overlay && _overlay->btns() && _overlay->btns()->visible()) _overlay->btns()->setEnabled(true);
}

void GymnosSkinNew::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void GymnosSkinNew::dispose() {
    // Goes first, so that a dialog still open finds the panel gone and leaves the overlay's button
    // alone.
    _alive.reset();
    // Ends the answers and the ticks before the parts they write to are disposed of.
    _registration.reset();
    _tick.reset();
    _oneListener.reset();
    _tenListener.reset();
    _featuredListener.reset();
    if (_overlay) {
        // The overlay may hang in the layer above the panel, outside the panel's own children, so
        // it has to be removed by hand.
        _overlay->removeFromParent();
        _overlay->dispose();
    }
    _overlay.reset();
    for (const auto& button : {_oneBtn, _tenBtn})
        if (button) button->dispose();
    if (_featured) _featured->dispose();
    BuildingBaseSkin::dispose();
}

}  // namespace game
