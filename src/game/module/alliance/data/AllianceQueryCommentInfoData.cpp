/*
 * Appends a comment to the board's list, creating the list on first use.
 */
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"

namespace game {

void AllianceQueryCommentInfoData::upDate(const std::shared_ptr<AllianceQueryCommentReceiveVo>& vo) {
    if (!_list) _list.emplace();
    _list->push_back(vo);
}

}  // namespace game
