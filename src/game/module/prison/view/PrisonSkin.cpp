/*
 * Fills the building panel's container with a framed background and the prisoner page on top, and
 * opens the detail for the level and type that `PrisonMediator` passes in.
 */
#include "game/module/prison/view/PrisonSkin.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/prison/view/PrisonContentPage.h"

namespace game {

namespace {

constexpr double MARGIN = 10;

}  // namespace

PrisonSkin::PrisonSkin() = default;

PrisonSkin::~PrisonSkin() = default;

void PrisonSkin::initialize() {
    BuildingBaseSkin::initialize();
    const uint32_t width = containerViewWidth(), height = containerViewHeight();
    _frame = std::make_shared<ExplainBg>(width, height);
    _frame->setIsRectBo(true);
    _container->addChild(_frame);
    // The page keeps 20 free on each side: a container 600 wide gives a page of 560 at x 20. The
    // lower bound of 1 keeps the size positive when the container is 40 or less.
    _page = std::make_shared<PrisonContentPage>(std::max(1.0, double(width) - 4 * MARGIN),
                                                std::max(1.0, double(height) - 4 * MARGIN));
    _page->setX(2 * MARGIN);
    _page->setY(2 * MARGIN);
    _container->addChild(_page);
}

void PrisonSkin::onHelp() {
    // Level and type are 0 until the setters have run.
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void PrisonSkin::dispose() {
    // The page is taken off and disposed before its frame and the base. The null checks let this
    // run even if `initialize` never did.
    if (_page) {
        _page->removeFromParent();
        _page->dispose();
    }
    _page.reset();
    if (_frame) _frame->dispose();
    _frame.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
