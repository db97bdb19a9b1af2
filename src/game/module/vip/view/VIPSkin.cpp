#include "game/module/vip/view/VIPSkin.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/datas/VIPData.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IVip.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/vip/logic/VIPNetLogic.h"
#include "game/module/vip/view/VIPDesPage.h"
#include "game/module/vip/view/VIPPage.h"
#include "game/module/vip/view/VipTurnpageMediator.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"

namespace game {
namespace {

constexpr double BUTTON_WIDTH = 200;
constexpr double BUTTON_HEIGHT = 56;
constexpr double SIDE = 30;
// On a short stage the upper page scrolls, leaving the status rows this much room.
constexpr double LOWER_ROOM = 100;

void addPanel(const std::shared_ptr<engine::Mediator>& panel) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
}

}  // namespace

VIPSkin::VIPSkin() = default;

void VIPSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle("VIP");
    // The content column stands in the middle of the panel.
    centreContainer();
    // The pages fill themselves when built; before the first reply it fills them.
    if (!VIPData::getInstance().vip())
        VIPNetLogic::requestVip();
    else
        InterFaceManager::getInstance().update(&IVip::update);
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    const double room = std::max(1.0, height - BAR_HEIGHT);
    _page = std::make_shared<VIPPage>(width, room);
    _page->onTile = [this](int position) { onTile(position); };
    _container->addChild(_page);
    auto bar = engine::SkinAssets::s9("s9_commbg", width, BAR_HEIGHT);
    bar->setY(height - BAR_HEIGHT);
    const double whole = _page->contentHeight();
    if (whole + LOWER_ROOM <= room) {
        // The upper page shows its whole content; the lower one scrolls in what is left.
        _page->setSize(width, whole);
        _desPage = std::make_shared<VIPDesPage>(width, room - whole);
        _desPage->setY(whole);
        _container->addChild(_desPage);
    } else {
        // A stage too short for both (960 x 640): the lower page follows the level grid inside the upper
        // page, whole, and the two scroll as one, so that neither covers the other.
        _desPage = std::make_shared<VIPDesPage>(width, 1);
        _desPage->setSize(width, _desPage->contentHeight());
        _desPage->setY(whole);
        _page->addChild(_desPage);
    }
    _container->addChild(bar);
    const double buttonY = bar->y() + (BAR_HEIGHT - BUTTON_HEIGHT) / 2;
    _addPoints = std::make_shared<RedButton>(TypeTexts::word("vip.addVipPoint"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _addPoints->setName("vipAddPoint");
    _addPoints->setX(SIDE);
    _addPoints->setY(buttonY);
    _container->addChild(_addPoints);
    _activate = std::make_shared<GreenButton>(TypeTexts::word("vip.openVip"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _activate->setName("vipOpen");
    _activate->setX(width - SIDE - BUTTON_WIDTH);
    _activate->setY(buttonY);
    _container->addChild(_activate);
    _addListener =
        _addPoints->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onAddPoints(); });
    _activateListener =
        _activate->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onActivate(); });
    NoobManager::getInstance().add(this);
}

void VIPSkin::onAddPoints() {
    UseItemHeader header;
    header.type = UseItemHeader::AMOUNT;
    header.param = TypeTexts::word("vip.vipExpDes") + ":{0}/";
    header.key = "vipExp";
    addPanel(engine::Mediator::create<UseItemMediator>(POINTS_SORT, 0u, std::nullopt,
                                                       UseItemMediator::UseFunc{}, header));
}

void VIPSkin::onActivate() {
    UseItemHeader header;
    header.type = UseItemHeader::AMOUNT;
    header.param = TypeTexts::word("vip.vipItem.vipEndTime") + "{0}";
    header.key = "vipEndTime";
    header.isTime = true;
    auto panel = engine::Mediator::create<UseItemMediator>(TIME_SORT, 0u, std::nullopt,
                                                           UseItemMediator::UseFunc{}, header);
    // The step ends before the item panel opens, so that the next step finds that panel.
    NoobManager::getInstance().finishStep(STEP);
    addPanel(panel);
}

void VIPSkin::onTile(int position) {
    auto pager = engine::Mediator::create<VipTurnpageMediator>();
    pager->setVipIndex(position);
    addPanel(pager);
}

bool VIPSkin::startStep(const std::string& style) {
    if (!_activate || !_activate->stage()) return false;
    NoobView::showArrowRect(_activate->getBounds(_activate->stage()), style);
    return true;
}

void VIPSkin::dispose() {
    NoobManager::getInstance().remove(this);
    _addListener.reset();
    _activateListener.reset();
    // The lower page first, taken out: it may stand inside the upper one.
    if (_desPage) {
        _desPage->removeFromParent();
        _desPage->dispose();
    }
    if (_page) _page->dispose();
    _page.reset();
    _desPage.reset();
    _addPoints.reset();
    _activate.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
