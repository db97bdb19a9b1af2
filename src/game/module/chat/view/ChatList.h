#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenList.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class ChatVo;

// The lines of the chat channel on screen, the newest at the bottom. The
// list holds no lines of its own: the panel hands it the store's list at
// every refresh. Pulling the content more than PULL_DISTANCE past its top
// shows the load-more label; letting go there asks the channel's next
// older page (`canAskMore`; 0 asks nothing, as in world chat). Setting the
// channel also tells the store which channel is on screen.
class ChatList : public engine::JOpenList {
public:
    static constexpr double PULL_DISTANCE = 100;
    static constexpr double LABEL_HEIGHT = 30;
    static constexpr const char* NAME = "chatList";

    ChatList(double width, double height);
    ~ChatList() override;

    uint32_t type() const { return _type; }
    void setType(uint32_t value);
    int32_t roomId() const { return _roomId; }
    void setRoomId(int32_t value) { _roomId = value; }
    uint32_t fId() const { return _fId; }
    void setFId(uint32_t value) { _fId = value; }
    uint32_t canAskMore() const { return _canAskMore; }
    // While there is a page to ask, the list can be pulled even when its lines do not fill it.
    void setCanAskMore(uint32_t value);

    // Shows these lines, sized to the list's own width and height.
    void setLines(const std::vector<std::shared_ptr<ChatVo>>& lines);
    // Lays the rows out and scrolls to the end, so that the newest line stands at the bottom.
    void goBottom();
    // No channel (the store hears of it), nothing to ask, no room; the rows wait as spare rows.
    void clear(bool dispose = false, bool save = false) override;
    void dispose() override;

    // The load-more label is on show.
    bool labelShown() const;
    const std::shared_ptr<engine::JTextField>& loadMoreLabel() const { return _label; }

protected:
    void updateDrag() override;

private:
    void onScrollComplete();
    void hideLabel();
    void askNextPage();

    double _width, _height;
    uint32_t _type = 0;
    int32_t _roomId = 0;
    uint32_t _fId = 0;
    uint32_t _canAskMore = 0;
    bool _wantMore = false;
    std::shared_ptr<engine::JTextField> _label;
    rt::ScopedListener _complete;
};

}  // namespace game
