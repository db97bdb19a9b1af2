#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class ChatRoomOperateVo;

// A row of the management page: a member group (its title and members) or
// an action (its title and what it does).
struct ChatManageRow {
    std::string title;
    // An action row: run at once, the row closing itself again.
    std::function<void()> action;
    // A group row: its members, and what a tap on one does (member id, identity).
    std::vector<std::shared_ptr<ChatRoomOperateVo>> members;
    std::function<void(uint32_t, uint32_t)> onMember;
    // The title part's name, for the control input.
    std::string name;
};

// The row of the management page's list: its title on "img_chatListBg"
// ("img_chatListBg43" at the 4:3 class) with an arrow; a group opens onto
// its members, or `chat.noPlayer`.
class ChatManageItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 60;

    explicit ChatManageItem(double width) : _w(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void open() override;
    void dispose() override;
    // The title, and while open the members or `chat.noPlayer`.
    double getHeight() const override;

    const std::shared_ptr<engine::JTextField>& titleText() const { return _titleText; }
    const std::shared_ptr<engine::JOpenList>& memberList() const { return _members; }
    const std::shared_ptr<engine::JTextField>& noPlayer() const { return _noPlayer; }

private:
    const ChatManageRow* row() const;

    double _w;
    std::shared_ptr<engine::JTextField> _titleText;
    std::shared_ptr<engine::JOpenList> _members;
    std::shared_ptr<engine::JTextField> _noPlayer;
};

// A member of an open group: its frame, portrait at half size and name; a
// tap calls the function with the member's id and identity.
class ChatManageListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 100;

    ChatManageListItem(double width, std::function<void(uint32_t, uint32_t)> onTap)
        : _w(width), _onTap(std::move(onTap)) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;
    void dispose() override;

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }

private:
    double _w;
    std::function<void(uint32_t, uint32_t)> _onTap;
    std::shared_ptr<rt::Sprite> _portrait;
    std::shared_ptr<engine::JTextField> _name;
};

}  // namespace game
