/*
 * Fills a framed panel with one row for each help page of a kind. The rows get positions, not
 * explanations, and look the explanation up themselves by position and kind.
 */
#include "game/module/more/view/explain/ExplainSkin.h"

#include <algorithm>
#include <vector>

#include "engine/display/JList.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/module/more/logic/ExplainLogic.h"
#include "game/module/more/view/explain/ExplainFrame.h"
#include "game/module/more/view/explain/ExplainListItem.h"

namespace game {

void ExplainSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    centreContainer();
    const double bgWidth = std::max(1.0, width - 40);
    const double bgHeight = double(containerViewHeight()) + 25;
    _bg = ExplainFrame::place(*_container, width, double(containerViewHeight()), true);
    // A view 640 wide gives a frame of 600 and a list of 560 at x 40.
    const double pageWidth = std::max(1.0, bgWidth - 40);
    _list = std::make_shared<engine::JList>(pageWidth, std::max(1.0, bgHeight - 50),
                                            engine::rowClass<ExplainListItem>(pageWidth, _kind));
    _list->setGap(0);
    _list->setX(_bg->x() + 20);
    // The frame starts at -25, so the list starts at 0; being 50 shorter than the frame, it leaves
    // 25 free at the bottom too.
    _list->setY(_bg->y() + 25);
    _container->addChild(_list);
    std::vector<std::any> positions;
    const size_t count = ExplainLogic::getInstance().getExplainCfgVo(_kind).size();
    // The positions must go in as uint32_t: the row casts to exactly that type and would stay
    // empty on a size_t.
    for (uint32_t position = 0; position < count; ++position) positions.emplace_back(position);
    _list->setDatas(std::move(positions));
    setConnerUp();
}

void ExplainSkin::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    _bg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
