#include "game/module/mainUI/view/HotButton.h"

#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/pay/view/HotBuyAlertRender.h"
#include "game/net/session/PusherConfig.h"
#include "game/utils/TouchUtils.h"
#include "runtime/display/Image.h"

namespace game {

namespace {
constexpr const char* TAP = "hotButtonTap";
}

HotButton::HotButton() : MovieClipButton(EFFECT) {
    setName("hotButton");  // for the desktop's control input
    // Hidden, and taking no room: the column lays the button out by what it draws.
    caption()->setVisible(false);
    caption()->removeFromParent();
    // The plate stands where the caption would, its text 2 below its top.
    _plate = engine::SkinAssets::image("img_hotSaleBg");
    _plate->setTouchable(false);
    _plate->setX(-_plate->width() / 2);
    _plate->setY(caption()->y() - _plate->height());
    addChild(_plate);
    auto text = HudSupport::label(_plate->width(), _plate->height() - 2, HudSupport::word("buy.ads.hot"), 16);
    text->setHAlign(rt::HAlign::Center);
    text->setX(_plate->x());
    text->setY(_plate->y() + 2);
    addChild(text);
    setVisible(false);
}

void HotButton::initialize() {
    TouchUtils::addEventListener(
        TAP, [this](rt::Event&) { onTap(); },
        std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    _registration = InterFaceRegistration(this);
}

void HotButton::updateGift() {
    if (!PusherConfig::CLIENT_CHARGE) {
        setVisible(false);
        stop();
        return;
    }
    // An emptied list keeps the button as it was.
    if (PayGiftData::getInstance().listGift().empty()) return;
    setVisible(true);
    play();
}

void HotButton::dataDispose() {
    setVisible(false);
    stop();
}

void HotButton::onTap() {
    if (NoobData::isInNoob) return;
    engine::JAlert::showRender<HotBuyAlertRender>();
}

void HotButton::dispose() {
    _registration.reset();
    TouchUtils::removeEventListener(TAP, {}, std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    MovieClipButton::dispose();
}

}  // namespace game
