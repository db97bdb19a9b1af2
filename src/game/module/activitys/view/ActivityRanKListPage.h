#pragma once

#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"

namespace game {

class ActivityRanKListItemPage;

// Every rank band of the activity on view, lowest first rank at the top,
// one under another.
class ActivityRanKListPage : public engine::JScrollContainer {
public:
    static constexpr double GAP = 10;

    ActivityRanKListPage(double width, double height);

    const std::vector<std::shared_ptr<ActivityRanKListItemPage>>& bands() const { return _bands; }

    void dispose() override;

private:
    std::vector<std::shared_ptr<ActivityRanKListItemPage>> _bands;
};

}  // namespace game
