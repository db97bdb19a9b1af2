/*
 * Lists the leaders of one kind of ranking. An overview message serves only as a signal: the lines
 * themselves come from the page list in RankTopListData, which both tabs share and which must be
 * filled by then.
 */
#include "game/module/more/view/rank/RankOverviewPage.h"

#include <vector>

#include "engine/display/JList.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/logic/RankText.h"
#include "game/module/more/view/rank/SingleRankListItemPage.h"
#include "runtime/app/Log.h"

namespace game {

RankOverviewPage::RankOverviewPage(double width, double height, bool isUser)
    : engine::ViewBaseSkin(width, height), _isUser(isUser) {}

void RankOverviewPage::initView() {
    // The tab bar calls this at every selection, so a second call must not build another list or
    // register again.
    if (_list) return;
    _list = std::make_shared<engine::JList>(
        _viewWidth, _viewHeight, engine::rowClass<SingleRankListItemPage>(_viewWidth - 40, _isUser));
    _list->setGap(0);
    _list->setLerning(int(LIST_X));
    addChild(_list);
    _registration = InterFaceRegistration(this);
}

// The page is registered for both kinds of overview, and _isUser decides which of the two it
// answers.
void RankOverviewPage::updateUser(const RankTopListReceiveVo&) {
    if (_isUser) showLines();
}

void RankOverviewPage::updateAllianceRank(const RankTopListReceiveVo&) {
    if (!_isUser) showLines();
}

void RankOverviewPage::showLines() {
    // Without a parent the page is not the tab on show, and the message is dropped.
    if (!_list || !parent()) return;
    std::vector<std::any> lines;
    for (const auto& line : RankTopListData::getInstance().pageList()) {
        const bool ofKind =
            _isUser ? RankText::isUserRanking(line->nRank) : RankText::isAllianceRanking(line->nRank);
        // The row casts its data to RankTopListData::Line, so the elements must go in as that
        // type.
        if (ofKind) lines.emplace_back(line);
    }
    // For the roads that drive the client from outside.
    rt::tracef("the {} rankings show {} leaders", _isUser ? "players'" : "alliances'", lines.size());
    // The vector is given away here, so its size has to be read before.
    _list->setDatas(std::move(lines));
}

void RankOverviewPage::dispose() {
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
