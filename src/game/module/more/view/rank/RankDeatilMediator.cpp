/*
 * Opens one ranking in full: it builds the titled panel, empties the store and then sends the
 * query. The answer reaches the skin through its own registration, not through this class.
 */
#include "game/module/more/view/rank/RankDeatilMediator.h"

#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/logic/RankNetLogic.h"
#include "game/module/more/logic/RankText.h"
#include "game/module/more/view/rank/RankDeatilSkin.h"

namespace game {

// Index 0 is ranking 1: the title and the skin take the id, index + 1, while requestedRanking()
// takes the index itself.
RankDeatilMediator::RankDeatilMediator(bool isUser, uint32_t index)
    : TitledFrameMediator(RankText::rankingName(isUser, index + 1),
                          engine::SkinBase::create<RankDeatilSkin>(index + 1)),
      _isUser(isUser),
      _index(index) {
    // Lines of a ranking opened earlier must be gone before the new one is asked.
    RankTopListData::getInstance().removeAll();
    RankNetLogic::queryRankTopList(RankText::requestedRanking(isUser, index));
}

std::shared_ptr<RankDeatilSkin> RankDeatilMediator::skin() const {
    return std::dynamic_pointer_cast<RankDeatilSkin>(_panel);
}

}  // namespace game
