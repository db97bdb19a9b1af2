/*
 * Fits the alliance ranking list into the standard alert dialog and drops the stored ranking when
 * the dialog is disposed.
 */
#include "game/module/activitys/view/AcitivityAliianceRankPage.h"

#include "game/customUI/others/Jline.h"
#include "game/data/datas/ActivityData.h"
#include "game/module/activitys/view/ActivityAllianceRankList.h"
#include "game/module/activitys/view/ActivityRowParts.h"

#include <algorithm>

namespace game {

void AcitivityAliianceRankPage::initDisplayContent() {
    _list = engine::ViewBaseSkin::create<ActivityAllianceRankList>(_renderWidth - 40, LIST_HEIGHT);
    _content2->addChild(_list);
    // The list's size is known before it measures itself: the render grows to it.
    _renderHeight = std::max(_renderHeight, LIST_HEIGHT + ActivityRowParts::DIALOG_CHROME);
}

// The base layout runs first, so that the position and the hidden line set here have the last
// word.
void AcitivityAliianceRankPage::advanceJudgeSizeLayout() {
    AlertDefaultRender::advanceJudgeSizeLayout();
    if (_lineTop) _lineTop->setVisible(false);
    _content2->setX(ActivityRowParts::DIALOG_SIDE);
}

void AcitivityAliianceRankPage::refresh() {
    if (_list) _list->showStore();
}

void AcitivityAliianceRankPage::dispose() {
    // A repeated dispose stops here; otherwise it would clear a ranking gathered since the first
    // one.
    if (isDisposed()) return;
    ActivityData::getInstance().clearAllianceRank();
    if (_list) _list->dispose();
    _list.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
