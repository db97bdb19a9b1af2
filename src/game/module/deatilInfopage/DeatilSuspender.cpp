/*
 * Opens a detail dialog through JAlert and fills it with one of two pages. open() packs its
 * arguments into named parameters, and showRender() unpacks them, lets the base class build the
 * titled frame, then fits the page into the space left. The keys written in open() and read in
 * showRender() must therefore stay the same.
 */
#include "game/module/deatilInfopage/DeatilSuspender.h"

#include <algorithm>

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/customUI/others/Jline.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/deatilInfopage/barracksPage/DeatilBarrackInfoPage.h"
#include "game/module/deatilInfopage/generalpage/DeatilInfoPage.h"
#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"

namespace game {
namespace {

constexpr double INSET_X = 23;
constexpr double INSET_Y = 26;

}  // namespace

void DeatilSuspender::open(double width, double height, uint32_t level, uint32_t subject, uint32_t whichPage,
                           uint32_t bot) {
    engine::JAlert::showRender<DeatilSuspender>(engine::RenderParams{{"renderWidth", width},
                                                                     {"renderHeight", height},
                                                                     {"buildLev", level},
                                                                     {"indexType", subject},
                                                                     {"whichPage", whichPage},
                                                                     {"bot", bot}});
}

void DeatilSuspender::showRender(const std::any& data) {
    const engine::RenderParams* params = engine::RenderParams::from(data);
    const auto number = [params](const char* key) {
        // Parameters of another kind read as 0. Negative numbers are raised to 0 first, since
        // converting a negative double to an unsigned integer is undefined.
        return params ? uint32_t(std::max(0.0, params->number(key))) : 0u;
    };
    const uint32_t level = number("buildLev"), subject = number("indexType"), which = number("whichPage"),
                   bot = number("bot");
    auto row = BuildDetailLogic::getInstance().getBuildDetailsCfgVo(subject, bot);
    // The base class gets only the title and whichever sizes were given, so an absent size is not
    // passed on as 0.
    engine::RenderParams base{{"title", row ? TypeTexts::dbName(row->name) : std::string()}};
    if (params)
        for (const char* key : {"renderWidth", "renderHeight"})
            if (params->has(key)) base.set(key, params->number(key));
    AlertDefaultRender::showRender(base);
    // An unknown subject or another page number, WAREHOUSE_PAGE included, leaves the dialog open
    // with no page in it.
    if (!row || (which != GENERAL_PAGE && which != BARRACKS_PAGE)) return;
    // The base call above has to come first, as the page starts 4 below the line it may have made.
    const double top = _lineTop ? _lineTop->y() + _lineTop->height() + 4 : INSET_Y;
    // A dialog 600 wide leaves 554 for the page; the floor of 1 keeps a tiny dialog from giving a
    // negative size.
    const double width = std::max(1.0, _renderWidth - 2 * INSET_X);
    const double height = std::max(1.0, _renderHeight - INSET_Y - top);
    std::shared_ptr<engine::JScrollContainer> page;
    if (which == GENERAL_PAGE)
        page = std::make_shared<DeatilInfoPage>(width, height, subject, level, bot);
    else
        page = std::make_shared<DeatilBarrackInfoPage>(width, height, subject, level, bot);
    page->setX(INSET_X);
    page->setY(top);
    addChild(page);
    _page = page;
}

void DeatilSuspender::dispose() {
    _page.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
