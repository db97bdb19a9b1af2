#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/alert/AlertDefaultRender.h"

namespace game {

// The building (or technology) detail pop-up: a dialog titled with the
// detail page's name holding its page. Parameters: "renderWidth",
// "renderHeight", "buildLev", "indexType" (the subject), "whichPage" (1 the
// general page, 2 the barracks page) and "bot" (0 a building, 1 a technology). It shows what the
// tables hold when it opens.
class DeatilSuspender : public AlertDefaultRender {
public:
    static constexpr uint32_t GENERAL_PAGE = 1;
    static constexpr uint32_t BARRACKS_PAGE = 2;
    static constexpr uint32_t WAREHOUSE_PAGE = 3;

    // Opens it through the dialog manager.
    static void open(double width, double height, uint32_t level, uint32_t subject, uint32_t whichPage,
                     uint32_t bot = 0);

    std::string renderId() const override { return "DeatilSuspender"; }
    void showRender(const std::any& data) override;
    const rt::DisplayObjectPtr& page() const { return _page; }

    void dispose() override;

private:
    rt::DisplayObjectPtr _page;
};

}  // namespace game
