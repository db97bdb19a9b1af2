#include "game/module/activitys/view/AcitivityAliianceRankPage.h"

#include "game/customUI/others/Jline.h"
#include "game/data/datas/ActivityData.h"
#include "game/module/activitys/view/ActivityAllianceRankList.h"

namespace game {

void AcitivityAliianceRankPage::initDisplayContent() {
    _list = engine::ViewBaseSkin::create<ActivityAllianceRankList>(_renderWidth - 40, LIST_HEIGHT);
    _content2->addChild(_list);
}

void AcitivityAliianceRankPage::advanceJudgeSizeLayout() {
    AlertDefaultRender::advanceJudgeSizeLayout();
    if (_lineTop) _lineTop->setVisible(false);
}

void AcitivityAliianceRankPage::dispose() {
    if (isDisposed()) return;
    ActivityData::getInstance().clearAllianceRank();
    if (_list) _list->dispose();
    _list.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
