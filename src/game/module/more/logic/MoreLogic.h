#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/database/vo/MoreInfomationCfgVo.h"

namespace game {

// The entries of the "more" menu: one per row of `moreInfomation`, in table
// order. A row opens the panel its `className` names, wherever the row stands;
// a row naming none of the menu's panels opens nothing.
class MoreLogic {
public:
    using Row = std::shared_ptr<const MoreInfomationCfgVo>;
    struct Entry {
        Row row;
        // Empty for a row that opens nothing.
        std::function<void()> open;
    };

    static MoreLogic& getInstance();

    std::vector<Row> moreInfomation() const;
    std::vector<Entry> moreInfomationArr() const;
    // The opener of a panel named as `className` names it; empty for any other name.
    static std::function<void()> openerNamed(const std::string& className);
    // The names the menu opens, in the order of its panel list: the one list a
    // row, a test or a picture of the menu takes its names from.
    static std::vector<std::string> panelNames();

private:
    MoreLogic() = default;
};

}  // namespace game
