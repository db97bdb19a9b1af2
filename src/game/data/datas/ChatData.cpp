#include "game/data/datas/ChatData.h"

#include "game/data/type/ChatType.h"

namespace game {

ChatObject& ChatData::chatObject(uint32_t roomId, uint32_t type) {
    return _lists[std::to_string(roomId) + "_" + std::to_string(type)];
}

std::vector<std::shared_ptr<ChatVo>>& ChatData::getListData(uint32_t roomId, uint32_t type) {
    return chatObject(roomId, type).list;
}

void ChatData::update(const std::shared_ptr<ChatVo>& vo, bool isPush, uint32_t page, uint32_t counts) {
    if (!vo || vo->nId == 0) return;
    ChatObject& object = chatObject(vo->roomId, vo->type);
    if (isPush) {
        if (object.list.size() >= MAX) object.list.erase(object.list.begin());
        object.list.push_back(vo);
        object.hasNoData = false;
    } else if (object.list.size() < MAX) {
        object.list.insert(object.list.begin(), vo);
        object.hasNoData = false;
    }
    object.page = page;
    if (counts != 0) object.counts = counts;
    if (isPush && vo->type != ChatType::WOD && vo->type != currentType) ++object.unRead;
}

void ChatData::dataDispose() {
    sending = false;
    _lists.clear();
}

}  // namespace game
