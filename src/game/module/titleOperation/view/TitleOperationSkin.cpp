#include "game/module/titleOperation/view/TitleOperationSkin.h"

#include <algorithm>

#include "game/customUI/others/ExplainBg.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/titleOperation/logic/TitleOperationNetLogic.h"
#include "game/module/titleOperation/view/TitleOperationPage.h"

namespace game {

namespace {

constexpr double INSET = 20;
constexpr double RISE = 25;

}  // namespace

void TitleOperationSkin::initialize() {
    TitleOperationNetLogic::quertTitle();
    PanelBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    _bg = std::make_shared<ExplainBg>(uint32_t(std::max(1.0, width - 2 * INSET)), uint32_t(height + RISE));
    _bg->setIsRectBo(true);
    _bg->setX(INSET);
    _bg->setY(-RISE);
    _container->addChild(_bg);
    const double innerWidth = std::max(1.0, width - 4 * INSET);
    _ribbon = std::make_shared<TitleRed>(TypeTexts::word("designation.designationCountry"), innerWidth,
                                         innerWidth / 2);
    _ribbon->setX(2 * INSET);
    _ribbon->setY(0);
    _container->addChild(_ribbon);
    _page = engine::ViewBaseSkin::create<TitleOperationPage>(
        innerWidth, std::max(1.0, height - RIBBON_HEIGHT - 20), _playerId);
    _page->setX(2 * INSET);
    _page->setY(RIBBON_HEIGHT + 10);
    _container->addChild(_page);
    setConnerUp();
}

void TitleOperationSkin::dispose() {
    if (_page) _page->dispose();
    _page.reset();
    _ribbon.reset();
    _bg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
