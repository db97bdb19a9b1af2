#include "game/module/hero/view/HeroBgPage.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/logic/HeroNetLogic.h"
#include "game/module/hero/view/HeroSingleMode.h"
#include "game/module/hero/view/IconSuspend.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

// The state in which the hero's portrait may not change.
constexpr uint32_t NO_PORTRAIT_CHANGE_STATE = 6;

}  // namespace

HeroBgPage::HeroBgPage(bool own, double width, double height, const std::string& backgroundUrl)
    : _own(own), _bgW(width), _bgH(height) {
    _bg = std::make_shared<engine::JImage>();
    _bg->setTouchable(false);
    _bg->setCompleteFun([this] {
        const auto& image = _bg->image();
        if (!image || image->width() <= 0 || image->height() <= 0) return;
        _bgW = image->width();
        _bgH = image->height();
        placeBody();
        dispatchEventWith(CHANGE);
    });
    addChild(_bg);
    _bg->setUrl(backgroundUrl);
    if (!_own) return;
    _change = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_changeHeroBtnBg"));
    _change->setName("btn_changeHero");
    addChild(_change);
    _changeTap = _change->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onChange(); });
    placeBody();
}

HeroBgPage::~HeroBgPage() = default;

void HeroBgPage::createHero(uint32_t portraitId) {
    clearHero();
    _body = std::make_shared<HeroSingleMode>(portraitId);
    addChildAt(_body, 1);
    _bodyReady = _body->addEventListener(HeroSingleMode::CHANGE, [this](rt::Event&) { placeBody(); });
    _body->createHero();
    _bodyMode = _body->modeId();
}

void HeroBgPage::clearHero() {
    _bodyReady.reset();
    if (_body) {
        _body->removeFromParent();
        _body->dispose();
    }
    _body.reset();
    _bodyMode = 0;
}

void HeroBgPage::placeBody() {
    const double x = _bgW / 2 + BODY_X, y = _bgH - BODY_ABOVE_BOTTOM;
    // The head of the figure at its own size.
    double head = y;
    if (_body) {
        _body->setX(x);
        _body->setY(y);
        _body->setScaleX(1);
        _body->setScaleY(1);
        if (_body->playing()) head = _body->getBounds(this).y;
        // The figure stands on its feet at (x, y): drawn smaller, its head comes down to the room's top.
        if (_figureTop && head < *_figureTop && y > *_figureTop && y > head) {
            const double scale = (y - *_figureTop) / (y - head);
            _body->setScaleX(scale);
            _body->setScaleY(scale);
        }
    }
    // The button does not wait for the figure: without it the portrait could never change.
    // Once the figure plays, the button stands above the head of the figure at its own size (what
    // the host lays out above a smaller one stays clear), but not above what the host shows of the
    // page: short stages would cut it.
    if (_change) {
        const double top = _body && _body->playing() ? head : y - _change->height();
        _change->setX(x - BODY_X - _change->width() / 2);
        _change->setY(std::max(_visibleTop, top - BUTTON_ABOVE_BODY));
    }
}

void HeroBgPage::setVisibleTop(double value) {
    _visibleTop = std::max(0.0, value);
    placeBody();
}

void HeroBgPage::setFigureTop(double value) {
    _figureTop = value;
    placeBody();
}

void HeroBgPage::onChange() {
    const double width = 0.8 * engine::StageConstants::stageWidth;
    IconSuspend::OnComplete chosen = [](uint32_t portraitId) {
        if (CityData::player && CityData::player->hero.state == NO_PORTRAIT_CHANGE_STATE) {
            engine::JAlert::show(TypeTexts::word("iconSus.tips"), TypeTexts::word("iconSus.tipDes"),
                                 engine::JAlert::OK);
            return;
        }
        HeroNetLogic::heroChangeIcon(portraitId);
    };
    engine::JAlert::showRender<IconSuspend>(
        engine::RenderParams{{"renderWidth", width},
                             {"renderHeight", 0.3 * engine::StageConstants::stageHeight},
                             {"type", HeroLogic::HERO_ICON_TYPE},
                             {"pageH", 150.0},
                             {"nameTitle", TypeTexts::word("information.chooseIcon")},
                             {"onComplete", chosen}});
}

void HeroBgPage::dispose() {
    clearHero();
    _changeTap.reset();
    _change.reset();
    if (_bg) _bg->dispose();
    _bg.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
