#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/database/vo/MoreInfomationCfgVo.h"

namespace game {

// The entries of the "more" menu: one per row of `moreInfomation`, in table
// order. A row whose `className` names one of the menu's panels opens it
// wherever the row stands; the other rows open the panel at their position
// in the panel list (rankings, settings, game explanations, error report,
// own information page, search, gift code, daily sign-in); a row past the
// list without such a name opens nothing.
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

private:
    MoreLogic() = default;
};

}  // namespace game
