#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"

namespace rt {
class Image;
}

namespace engine {
class JTextField;
}

namespace game {

// A friend of the side page's friend list: the online dot ("img_tipsGreen"
// while online, else "img_tipsRed") and the full name, over a separator
// line. A tap opens the private chat with the friend. Data: a
// `std::shared_ptr<ChatFriendVo>`.
class FriendsListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 56;

    explicit FriendsListItem(double width) : _w(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;

    const std::shared_ptr<rt::Image>& dot() const { return _dot; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }

private:
    double _w;
    std::shared_ptr<rt::Image> _dot;
    std::shared_ptr<engine::JTextField> _name;
};

}  // namespace game
