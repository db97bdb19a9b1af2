#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

// A list of main-task rows with its empty text (`tempWord409`), shown
// exactly while the list has no rows. Rows of live tasks (by task id) when
// `type` is 1, else rows of "task" rows (by config id).
class BaseTaskList : public engine::ViewBaseSkin {
public:
    BaseTaskList(double width, double height, uint32_t type = 1);

    void setdata(const std::vector<std::any>& values);

    uint32_t type() const { return _type; }
    const std::shared_ptr<engine::JList>& list() const { return _itemList; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _empty; }

    void dispose() override;

protected:
    uint32_t _type;
    std::shared_ptr<engine::JList> _itemList;
    std::shared_ptr<engine::JTextField> _empty;
};

}  // namespace game
