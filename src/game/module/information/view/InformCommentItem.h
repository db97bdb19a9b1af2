#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JIcon;
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class UserCommentReadReceiveVo;

// One comment of a player's board: the writer's portrait with the alliance
// emblem, the VIP and rank emblems beside the name, the text, its age and
// the view, delete and reply buttons. Its data is a comment id of the board
// store. Delete is offered on the viewer's own board, reply on comments of
// others.
class InformCommentItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 200;
    static constexpr double BUTTON_HEIGHT = 40;
    static constexpr const char* VIEW_BUTTON = "commentViewButton";
    static constexpr const char* DELETE_BUTTON = "commentDeleteButton";
    static constexpr const char* REPLY_BUTTON = "commentReplyButton";

    explicit InformCommentItem(double width);
    ~InformCommentItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& commentText() const { return _comment; }
    const std::shared_ptr<engine::JTextField>& ageText() const { return _age; }
    const std::shared_ptr<engine::JIcon>& portrait() const { return _portrait; }
    const std::shared_ptr<engine::JImage>& vipEmblem() const { return _vip; }
    const std::shared_ptr<engine::JImage>& rankEmblem() const { return _rank; }
    const std::shared_ptr<engine::JImage>& allianceEmblem() const { return _allianceIcon; }
    const std::shared_ptr<GreenButton>& viewButton() const { return _view; }
    const std::shared_ptr<GreenButton>& deleteButton() const { return _delete; }
    const std::shared_ptr<GreenButton>& replyButton() const { return _reply; }

    void dispose() override;

private:
    std::shared_ptr<UserCommentReadReceiveVo> comment() const;
    void onView();
    void onDelete();
    void onReply();

    double _width;
    std::shared_ptr<engine::JIcon> _portrait;
    std::shared_ptr<engine::JImage> _allianceIcon, _vip, _rank;
    std::shared_ptr<engine::JTextField> _name, _comment, _age;
    std::shared_ptr<GreenButton> _view, _delete, _reply;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
