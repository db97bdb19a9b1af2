#pragma once

#include <any>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class AllianceQueryCommentReceiveVo;
class CommentUint;

// One comment of an alliance's board: the writer's icon (the alliance's
// emblem for a comment carrying initials, else the portrait), the name line,
// the text and its age. Its data is a position in the board store. A tap on
// the icon opens that alliance's profile or the writer's page; the comment
// itself offers nothing.
class AllianceCommentContentListItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 130;
    static constexpr const char* ICON_NAME = "allianceCommentIcon";
    // The row width, given by the list that makes the row.
    explicit AllianceCommentContentListItem(double width);
    ~AllianceCommentContentListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    const std::shared_ptr<CommentUint>& icon() const { return _icon; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& commentText() const { return _comment; }
    const std::shared_ptr<engine::JTextField>& ageText() const { return _age; }
    // Opens the profile of the comment's alliance or the writer's page.
    void onIconTap();

    void dispose() override;

private:
    std::shared_ptr<AllianceQueryCommentReceiveVo> comment() const;

    double _width;
    std::shared_ptr<CommentUint> _icon;
    std::shared_ptr<engine::JTextField> _name, _comment, _age;
    rt::ScopedListener _iconListener;
};

}  // namespace game
