#include "game/module/hero/view/HeroInfoDetailPage.h"

#include <charconv>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/utils/WaitHint.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

// Dark on the pop-over's light background.
constexpr uint32_t TEXT_COLOR = 0x49200C;

std::shared_ptr<engine::JTextField> cell(double width, double height, const std::string& value,
                                         rt::HAlign align) {
    auto field = std::make_shared<engine::JTextField>(width, height, value, TEXT_COLOR);
    field->setFontSize(20);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

}  // namespace

HeroInfoDetailPage::HeroInfoDetailPage(double width, double height)
    : JScrollContainer(width, height), _width(width) {
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        std::weak_ptr<bool> alive = _alive;
        _start = juggler->delayCall(
            [this, alive] {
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
    if (plainNumber) return std::to_string(int64_t(std::trunc(power)));
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, power);
    return std::string(buffer, written.ptr) + "%";
}

void HeroInfoDetailPage::update() {
    if (_built) return;
    _built = true;
    auto content = std::make_shared<rt::Sprite>();
    const double rowWidth = _width - 2 * MARGIN;
    double y = 0;
    for (uint32_t typeId : HeroLogic::getTypeVec()) {
        const HeroLogic::IncreGroup group = HeroLogic::getHeroIncreData(typeId);
        auto title = std::make_shared<TitleRed>(group.title, rowWidth, rowWidth / 2);
        title->setX(MARGIN);
        title->setY(y);
        content->addChild(title);
        _lines.push_back(group.title);
        y += title->height() + 6;
        const double top = y;
        for (size_t i = 0; i < group.lines.size(); ++i) {
            const HeroLogic::IncreLine& line = group.lines[i];
            if (i % 2 == 0) {
                auto band = std::make_shared<TitleYellow>(rowWidth, ROW_HEIGHT);
                band->setX(MARGIN);
                band->setY(y);
                band->setTouchable(false);
                content->addChild(band);
            }
            const std::string value = valueText(line.power, line.showV != 0);
            auto name = cell(_width / 2 - MARGIN - 10, ROW_HEIGHT, line.name, rt::HAlign::Right);
            name->setX(MARGIN);
            name->setY(y);
            content->addChild(name);
            auto shown = cell(_width / 2 - MARGIN - 10, ROW_HEIGHT, value, rt::HAlign::Left);
            shown->setX(_width / 2 + 10);
            shown->setY(y);
            content->addChild(shown);
            _lines.push_back(line.name + " " + value);
            y += ROW_HEIGHT;
        }
        if (y > top) {
            auto line = std::make_shared<Jline>(y - top);
            line->setRotation(M_PI / 2);
            line->setX(_width / 2 + 2);
            line->setY(top);
            content->addChild(line);
        }
        y += 10;
    }
    addChild(content);
}

void HeroInfoDetailPage::dispose() {
    if (_start)
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_start);
    _start.reset();
    _alive.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
