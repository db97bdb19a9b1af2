#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace engine {
class JIcon;
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class ChatRoomListVo;

// A fixed entry of the side page: its icon name, title, description (or
// none), arrow and tap function (called with the row's position plus one
// in the room list, with 1 or 2 in the friends list).
struct FriendsEntry {
    std::string icon;
    std::string title;
    std::string des;
    bool arrow = false;
    std::function<void(uint32_t)> onClickFunc;
};

// A row of the side page's lists: a fixed entry (`FriendsEntry`) or a room
// (`std::shared_ptr<ChatRoomListVo>`), with an unread badge hidden at 0.
// The friends entry (position 0 of the upper list) opens onto the friend
// list; the two invitation entries call their function instead of opening.
class FriendsItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 90;

    explicit FriendsItem(double viewWidth, std::function<void(uint32_t)> tapRoom = nullptr);

    void setData(const std::any& value) override;
    void initUI() override;
    void open() override;
    void onClick() override;
    void clear() override;
    void dispose() override;
    // The title, and while open the friend list or its empty text.
    double getHeight() const override;

    uint32_t unReadCount() const { return _unReadCount; }
    void setUnReadCount(uint32_t value);
    uint32_t roomId() const { return _roomId; }
    const std::shared_ptr<engine::JTextField>& titleName() const { return _titleName; }
    const std::shared_ptr<engine::JTextField>& des() const { return _des; }
    const std::shared_ptr<engine::JIcon>& icon() const { return _icon; }
    const std::shared_ptr<rt::Image>& arrow() const { return _arrow; }
    const std::shared_ptr<rt::Image>& badge() const { return _badge; }
    const std::shared_ptr<engine::JTextField>& badgeText() const { return _badgeText; }
    const std::function<void(uint32_t)>& onClickFunc() const { return _onClickFunc; }
    // The friend list of the friends entry, and its text while empty.
    const std::shared_ptr<engine::JOpenList>& friendList() const { return _friendList; }
    const std::shared_ptr<engine::JTextField>& noFriend() const { return _noFriend; }

private:
    void showEntry(const FriendsEntry& entry);
    void showRoom(const ChatRoomListVo& room);
    void openFriends();

    double _w;
    std::function<void(uint32_t)> _tapRoom;
    std::function<void(uint32_t)> _onClickFunc;
    uint32_t _unReadCount = 0;
    uint32_t _roomId = 0;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _titleName;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<rt::Image> _arrow;
    std::shared_ptr<rt::Image> _badge;
    std::shared_ptr<engine::JTextField> _badgeText;
    std::shared_ptr<engine::JOpenList> _friendList;
    std::shared_ptr<engine::JTextField> _noFriend;
};

}  // namespace game
