#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "game/interfaces/ICheckPointResultData.h"

namespace rt {
class Sprite;
}

namespace game {

class WarResultAlertListItem;

// The list of campaign battle reports, oldest first. Its green button drops
// them all; the close button at the top right only closes it.
class WarResultAlertListPage : public AlertRender, public ICheckPointResultData {
public:
    static constexpr const char* ID = "WarResultAlertListPage";
    static constexpr double ROW_HEIGHT = 110;

    WarResultAlertListPage();

    void showRender(const std::any& data) override;
    void updateCheckPointResultData() override;
    // The green button.
    void clearAll();
    const std::vector<std::shared_ptr<WarResultAlertListItem>>& rows() const { return _rows; }

    void dispose() override;

private:
    std::shared_ptr<rt::Sprite> _list;
    std::vector<std::shared_ptr<WarResultAlertListItem>> _rows;
    std::vector<std::shared_ptr<WarResultAlertListItem>> _retired;
};

}  // namespace game
