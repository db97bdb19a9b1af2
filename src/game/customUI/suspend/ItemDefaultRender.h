#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class ItemUnit;
class Jline;

// The dialog of one item type: its cell, name, description, how many the
// player owns, and the ways to obtain it, the shop one with a buy button when
// the caller gives an action. Parameters: "itemType" (u32), and optionally
// "call" (a Call) with "callParam" (a std::vector<std::any>, handed to it).
// The title is always the drop title.
class ItemDefaultRender : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "ItemDefaultRender";
    static constexpr double DETAIL_HEIGHT = 160;
    using Call = std::function<void(const std::vector<std::any>& callParam)>;

    ItemDefaultRender();
    ~ItemDefaultRender() override;

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    // The frame's layout, 20 higher for a list of more than one row.
    void advanceJudgeSizeLayout() override;
    void dispose() override;

    const std::shared_ptr<ItemUnit>& cell() const { return _cell; }
    const std::shared_ptr<engine::JTextField>& nameLabel() const { return _name; }
    const std::shared_ptr<engine::JTextField>& desLabel() const { return _des; }
    const std::shared_ptr<engine::JTextField>& countLabel() const { return _count; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    double contentWidth() const { return _contentWidth; }

protected:
    void initDisplayContent() override;

private:
    // The click of the shop row's button: the dialog closes, then the action runs.
    void onBuy();

    uint32_t _itemType = 0;
    Call _call;
    std::vector<std::any> _callParam;
    double _contentWidth = 0;
    std::shared_ptr<ItemUnit> _cell;
    std::shared_ptr<engine::JTextField> _count, _name, _des;
    std::shared_ptr<Jline> _line;
    std::shared_ptr<engine::JOpenList> _list;
};

}  // namespace game
