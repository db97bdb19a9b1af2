/*
 * Builds a scrolling sheet of hero bonuses once, a short delay after construction. The constructor
 * queues a call on the frame juggler, and that call hides the spinner and runs update(). Without a
 * juggler nothing is queued, and the sheet stays empty until update() is called directly.
 */
#include "game/module/hero/view/HeroInfoDetailPage.h"

#include <charconv>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "game/customUI/others/DetailBlocks.h"
#include "game/customUI/others/WaitHint.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Sprite.h"

namespace game {

HeroInfoDetailPage::HeroInfoDetailPage(double width, double height)
    : JScrollContainer(width, height), _width(width) {
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        std::weak_ptr<bool> alive = _alive;
        _start = juggler->delayCall(
            [this, alive] {
                // The flag expires with dispose() or the page itself, so it is tested before any
                // member is touched.
                if (alive.expired()) return;
                _start.reset();
                WaitHint::instance()->hide();
                update();
            },
            DELAY);
    }
}

HeroInfoDetailPage::~HeroInfoDetailPage() = default;

std::string HeroInfoDetailPage::valueText(double power, bool plainNumber) {
    // The fraction is cut, not rounded: 12.9 becomes "12" and -3.7 becomes "-3". As percent, 12.5
    // becomes "12.5%".
    if (plainNumber) return std::to_string(int64_t(std::trunc(power)));
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, power);
    return std::string(buffer, written.ptr) + "%";
}

void HeroInfoDetailPage::update() {
    // Later calls do nothing, so a second set of lines is never stacked over the first, and
    // changed bonuses need a new page.
    if (_built) return;
    _built = true;
    auto content = std::make_shared<rt::Sprite>();
    // Dark lines on the pop-over's light ground.
    const DetailStyle style{MARGIN, 0x49200C};
    double y = 0;
    for (uint32_t typeId : HeroLogic::getTypeVec()) {
        const HeroLogic::IncreGroup group = HeroLogic::getHeroIncreData(typeId);
        _lines.push_back(group.title);
        std::vector<DetailLine> lines;
        for (const HeroLogic::IncreLine& line : group.lines) {
            lines.push_back({line.name, valueText(line.power, line.showV != 0)});
            _lines.push_back(line.name + " " + lines.back().value);
        }
        // The returned y is where the next group starts.
        y = DetailBlocks::stack(*content, _width, y, group.title, lines, style);
    }
    addChild(content);
}

void HeroInfoDetailPage::dispose() {
    // Only a call still pending is removed, as the call clears _start when it runs.
    if (_start)
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_start);
    _start.reset();
    _alive.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
