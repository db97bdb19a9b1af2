/*
 * Builds the alliance statistics page after a short delay and stacks its three blocks in a scroll
 * container. initilize schedules build; build creates the blocks, registers the page and makes the
 * first fill through updateDetail, which also serves later replies. The _built flag keeps build to
 * one run and makes updateDetail ignore calls that come before the blocks exist.
 */
#include "game/module/alliance/view/hasJoinAlliance/detail/AllianceDetailContentPage.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JScrollContainer.h"
#include "game/customUI/others/WaitHint.h"
#include "game/module/alliance/view/hasJoinAlliance/detail/AllianceDetailContentDataPage.h"
#include "game/net/core/LanguageText.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double TOP_GAP = 10;
// The order must match AllianceDetailContentDataPage::Block, since one index picks both title and
// kind.
constexpr const char* TITLES[] = {"alliance.hasJoinAlliance.allianceDetail.power",
                                  "alliance.hasJoinAlliance.allianceDetail.data",
                                  "alliance.hasJoinAlliance.allianceDetail.rank"};

}  // namespace

AllianceDetailContentPage::~AllianceDetailContentPage() {
    if (_start) _start->cancel();
}

void AllianceDetailContentPage::initilize() {
    auto juggler = engine::StageConstants::frameJuggler();
    // Without a juggler nothing could run the delay, so the page is built at once.
    if (!juggler) return build();
    // Cancelled by dispose and by the destructor: a page gone first builds nothing.
    _start = juggler->delayCall(
        [this] {
            _start.reset();
            build();
        },
        BUILD_DELAY);
}

void AllianceDetailContentPage::build() {
    if (_built) return;
    _built = true;
    WaitHint::instance()->hide();
    const double width = std::max(1.0, _viewWidth);
    _scroll = std::make_shared<engine::JScrollContainer>(width, std::max(1.0, _viewHeight));
    _content = std::make_shared<rt::Sprite>();
    for (size_t i = 0; i < _blocks.size(); ++i) {
        _blocks[i] = std::make_shared<AllianceDetailContentDataPage>(width, languageText(TITLES[i]));
        _content->addChild(_blocks[i]);
    }
    _scroll->addChild(_content);
    addChild(_scroll);
    _registration = InterFaceRegistration(this);
    updateDetail(0);
}

// The type is ignored: a block that changes its height moves those below it, so all are filled and
// placed again. With heights of 100 and 200 the blocks stand at 10, 110 and 310.
void AllianceDetailContentPage::updateDetail(int32_t) {
    if (!_built) return;
    double y = TOP_GAP;
    for (size_t i = 0; i < _blocks.size(); ++i) {
        _blocks[i]->updataDetail(int(i));
        _blocks[i]->setY(y);
        y += _blocks[i]->currentH();
    }
}

void AllianceDetailContentPage::dispose() {
    // Only a call still pending is found here, as the callback empties _start before it builds.
    if (_start) {
        _start->cancel();
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_start);
    }
    _start.reset();
    _registration.reset();
    if (_scroll) {
        _scroll->removeFromParent();
        _scroll->dispose();
    }
    _scroll.reset();
    _content.reset();
    _blocks = {};
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
