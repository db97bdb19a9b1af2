#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ICheckPointResultData.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class Jline;
class WarResultAlertListItem;

// The list of campaign battle reports, oldest first, on the game's dialog
// look: the title ribbon, a description, and between two lines the virtual
// list of report rows, so that every report can be scrolled to however many
// wait. Its green button drops them all; the close button at the top right
// only closes it.
class WarResultAlertListPage : public AlertDefaultRender, public ICheckPointResultData {
public:
    static constexpr const char* ID = "WarResultAlertListPage";
    static constexpr double ROW_HEIGHT = 110;
    // The rows made up front; the others are reused as they scroll.
    static constexpr uint32_t ROWS = 5;
    // The band under the list: the second line, then the green button in it.
    static constexpr double FOOT_HEIGHT = 120;
    static constexpr double BUTTON_WIDTH = 200, BUTTON_HEIGHT = 60;

    WarResultAlertListPage();

    std::string renderId() const override { return ID; }
    void advanceJudgeSizeLayout() override;
    void updateCheckPointResultData() override;
    // The green button.
    void clearAll();

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    // The rows the list holds now, in the order of their reports.
    std::vector<std::shared_ptr<WarResultAlertListItem>> rows() const;
    const std::shared_ptr<Jline>& listTop() const { return _listTop; }
    const std::shared_ptr<Jline>& listBottom() const { return _listBottom; }
    const std::shared_ptr<GreenButton>& clearButton() const { return _clear; }

    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<Jline> _listTop;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<Jline> _listBottom;
    std::shared_ptr<GreenButton> _clear;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
