#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRender.h"

namespace game {

// The station picker: the free and the stationed generals, each row in
// station mode (the stationed one withdraws, any other is stationed). A row
// sends its request itself; the picker then closes, and the roster's next
// update shows the new stationed general. Opened with {fun, generalsId: the
// stationed general's type id, renderWidth, renderHeight}.
class ChooseStationDetailInfoAlertRender : public ChooseMilitaryDetailInfoAlertRender {
public:
    static constexpr const char* RENDER_ID = "ChooseStationDetailInfoAlertRender";

    // Opens the picker over the store's stationed general.
    static void open();

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    // The march set-up's tutorial step is not this picker's.
    std::string noobId() const override { return ""; }

    void closeCurrent(uint32_t dataId, int index) override;
    // The station list in a sort key's order.
    std::vector<uint32_t> listSortedBy(const std::string& key) const override;
    // Stationing a general.
    uint32_t rowMode() const override;
    // Fills the list; none lists the station list by level.
    void updateChoose(std::optional<std::vector<uint32_t>> list = std::nullopt) override;
};

}  // namespace game
