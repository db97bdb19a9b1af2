#pragma once

#include <any>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace rt {
class Scale9Image;
}
namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

// One line of the comment dialog: the writer's portrait beside a speech
// bubble holding the comment and its age. The viewer's own lines are
// mirrored, the portrait at the right. Its data is a comment id of the
// dialog store.
class InformCommentWriteListItem : public engine::JOpenListItem {
public:
    explicit InformCommentWriteListItem(double width);
    ~InformCommentWriteListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    bool mirrored() const { return _mirrored; }
    const std::shared_ptr<engine::JIcon>& portrait() const { return _portrait; }
    const std::shared_ptr<rt::Scale9Image>& bubble() const { return _bubble; }
    const std::shared_ptr<engine::JTextField>& commentText() const { return _text; }
    const std::shared_ptr<engine::JTextField>& ageText() const { return _age; }

private:
    void layout(bool mirrored, double bubbleHeight);

    double _width;
    double _baseHeight = 0;
    bool _mirrored = false;
    std::shared_ptr<engine::JIcon> _portrait;
    std::shared_ptr<rt::Scale9Image> _bubble;
    std::shared_ptr<engine::JTextField> _text, _age;
};

}  // namespace game
