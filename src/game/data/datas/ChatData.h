#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/chat/ChatObject.h"

namespace game {

// The chat messages, one capped list per conversation, keyed by room and
// channel ("0_1" world, "0_2" alliance, "17_3" room 17, "9_4" the private
// chat with player 9). A list comes into being, empty, when first named.
class ChatData : public IDataDispose, public DataStore<ChatData> {
public:
    static constexpr uint32_t MAX = 24;

    // Ignores a message whose sender id is 0. A live message (`isPush`) is
    // appended, the oldest dropped when the list is full; a history message
    // is put first, or dropped when the list is full. The list then takes
    // the page, and the total when it is not 0. A live message of a channel
    // other than the world that is not on screen counts as unread.
    void update(const std::shared_ptr<ChatVo>& vo, bool isPush, uint32_t page = 0, uint32_t counts = 0);

    std::vector<std::shared_ptr<ChatVo>>& getListData(uint32_t roomId, uint32_t type);
    bool hasNoData(uint32_t roomId, uint32_t type) { return chatObject(roomId, type).hasNoData; }
    uint32_t getUnreadNum(uint32_t type, uint32_t roomId = 0) { return chatObject(roomId, type).unRead; }
    void setUnreadNum(uint32_t type, uint32_t value, uint32_t roomId = 0) {
        chatObject(roomId, type).unRead = value;
    }

    // The channel on screen.
    uint32_t currentType = 0;
    // An alliance history query is in flight.
    bool sending = false;

    void dataDispose() override;

private:
    friend class DataStore<ChatData>;
    ChatData() = default;

    ChatObject& chatObject(uint32_t roomId, uint32_t type);

    std::map<std::string, ChatObject> _lists;
};

}  // namespace game
