/*
 * Shows the pop-up for a VIP level reached. open() packs level and gain into parameters that
 * showRender() unpacks; it then stacks frame, title, info text, privilege list and close button.
 * The order counts: drawLines() reads the render size and the place of the info text, so the
 * base's showRender() and the info text come before it.
 */
#include "game/module/vip/view/VIPHintSuspender.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/panel/PanelTexts.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {
namespace {

constexpr double SIDE = 40;
constexpr double TITLE_Y = 30;
constexpr double TITLE_SIZE = 34;
constexpr double TEXT_SIZE = 18;
constexpr double DOT_WIDTH = 24;
constexpr uint32_t WHITE = 0xFFFFFF;
// Kept free above the frame's bottom edge.
constexpr double BOTTOM_ROOM = 30;

// After which privilege lines of a level a separator stands.
std::vector<uint32_t> separatorsOf(uint32_t level) {
    // The numbers count privilege lines alone, without separators, and must ascend for
    // groupedLines() to place them rightly. A level outside 1 to 10 gets one unbroken group.
    switch (level) {
        case 1:
            return {1, 6, 7};
        case 2:
            return {1, 6, 8};
        case 3:
        case 4:
            return {1, 6, 9};
        case 5:
            return {1, 6, 9, 10};
        case 6:
        case 7:
        case 8:
            return {1, 6, 9, 11};
        case 9:
            return {1, 6, 9, 12};
        case 10:
            return {1, 6, 9, 14};
        default:
            return {};
    }
}

std::shared_ptr<engine::JTextField> text(double width, double height, const std::string& value, double size,
                                         rt::HAlign align) {
    auto field = std::make_shared<engine::JTextField>(width, height, value, WHITE);
    field->setFontSize(size);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

}  // namespace

std::vector<VIPHintSuspender::Line> VIPHintSuspender::groupedLines(uint32_t level) {
    std::vector<Line> lines;
    for (auto& line : VIPLogic::getInstance().createCatchMeet(level)) lines.emplace_back(std::move(line));
    size_t k = 0;
    for (uint32_t after : separatorsOf(level)) {
        // k counts the separators already put in, each of which has moved the later lines down by
        // one. Level 1 has 1, 6 and 7, which become the positions 1, 7 and 9. When there are too
        // few lines, min() puts the separator at the end, as inserting beyond it would be
        // undefined.
        const size_t at = std::min(lines.size(), size_t(after) + k++);
        lines.insert(lines.begin() + std::ptrdiff_t(at), std::nullopt);
    }
    return lines;
}

void VIPHintSuspender::open(uint32_t level, uint32_t gained) {
    // The two keys must match those showRender() reads.
    Suspend::showRender<VIPHintSuspender>(engine::RenderParams{{"index", level}, {"dayNum", gained}});
}

VIPHintSuspender::VIPHintSuspender() = default;
VIPHintSuspender::~VIPHintSuspender() = default;

void VIPHintSuspender::showRender(const std::any& data) {
    const auto* params = engine::RenderParams::from(data);
    // Clamped while still a double, because casting a negative or too large double to an integer
    // is undefined: -3 becomes 0. Without parameters the level is 0 too.
    const auto level = uint32_t(std::clamp(params ? params->number("index") : 0, 0.0, double(UINT32_MAX)));
    const auto gained = uint32_t(std::clamp(params ? params->number("dayNum") : 0, 0.0, double(UINT32_MAX)));
    _level = level;
    _gained = gained;
    setName("vipLevelUp");  // for the desktop's control input
    auto top = engine::SkinAssets::image("img_vipBg1");
    const double width = std::max(1.0, top->width());
    // A stage 960 high gives a frame of 860, but the frame is at least as high as its top piece.
    const double height = std::max(top->height(), engine::StageConstants::stageHeight - STAGE_MARGIN);
    SuspendRender::showRender(engine::RenderParams{{"width", width}, {"height", height}});
    if (_alertBg) _alertBg->setVisible(false);
    drawFrame(height);
    _title = text(width, TITLE_SIZE + 12, "VIP" + std::to_string(level), TITLE_SIZE, rt::HAlign::Center);
    _title->setY(TITLE_Y);
    addChild(_title);
    _info = text(width - 2 * SIDE, TEXT_SIZE + 10,
                 fillTemplate(TypeTexts::word("vip.vipLevUpInfo"), {std::to_string(gained)}), TEXT_SIZE,
                 rt::HAlign::Center);
    _info->setX(SIDE);
    _info->setY(_title->y() + _title->height() + 6);
    addChild(_info);
    drawLines(level, width - 2 * SIDE);
    // Added last, so that the button lies above the frame and the scrolling list.
    _close = std::make_shared<CloseButton>();
    _close->setName("vipLevelUp:close");
    _close->setX(width - _close->width());
    addChild(_close);
    _closeListener =
        _close->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { dispatchClose(); });
}

void VIPHintSuspender::drawFrame(double height) {
    _frame = std::make_shared<rt::Sprite>();
    _frame->setTouchable(false);
    auto top = engine::SkinAssets::image("img_vipBg1");
    auto bottom = engine::SkinAssets::image("img_vipBg3");
    // The bottom piece does not climb over the top one: with a top of 200, a bottom of 150 and a
    // height of 300 it stands at 200, not 150, and the frame ends at 350.
    bottom->setY(std::max(top->height(), height - bottom->height()));
    _frame->addChild(top);
    for (double y = top->height(); y < bottom->y();) {
        auto middle = engine::SkinAssets::image("img_vipBg2");
        // A middle piece without height would leave y where it is, and the loop would not end.
        if (middle->height() < 1) break;
        middle->setY(y);
        // The last copy is cut to what is left above the bottom piece.
        middle->setHeight(std::min(middle->height(), bottom->y() - y));
        // Advances by the cut height, so the copies end at the bottom piece: a space of 300 takes
        // pieces of 120, 120 and 60.
        y += middle->height();
        _frame->addChild(middle);
    }
    _frame->addChild(bottom);
    // Index 0 puts the frame behind whatever the pop-up already holds.
    addChildAt(_frame, 0);
}

void VIPHintSuspender::drawLines(uint32_t level, double width) {
    _lines = std::make_shared<rt::Sprite>();
    _lines->setTouchable(false);
    double y = 0;
    for (const Line& line : groupedLines(level)) {
        if (!line) {
            auto rule = std::make_shared<Jline>(width);
            rule->setY(y + SEPARATOR_SPACE);
            _lines->addChild(rule);
            // A separator takes its own height and 5 on either side: a rule 2 high moves the next
            // line down by 12.
            y += rule->height() + 2 * SEPARATOR_SPACE;
            continue;
        }
        auto dot = engine::SkinAssets::image("img_vipdian");
        // Centred in its line: a dot 10 high starts 10 below the line's top.
        dot->setY(y + (LINE_HEIGHT - dot->height()) / 2);
        _lines->addChild(dot);
        auto name = text(width / 2, LINE_HEIGHT, line->first, TEXT_SIZE, rt::HAlign::Left);
        name->setX(DOT_WIDTH);
        name->setY(y);
        _lines->addChild(name);
        auto value = text(width / 2 - DOT_WIDTH, LINE_HEIGHT, line->second, TEXT_SIZE, rt::HAlign::Right);
        // The value begins where the name's field ends, at half the width plus 24, and is that
        // much narrower, so its right edge meets the list's.
        value->setX(width / 2 + DOT_WIDTH);
        value->setY(y);
        _lines->addChild(value);
        y += LINE_HEIGHT;
    }
    // The lines scroll inside the frame when the stage is too short for them.
    const double top = _info->y() + _info->height() + 10;
    // A frame of 860 with the list starting at 120 leaves 860 - 120 - 30 = 710. At least one
    // line's height is kept.
    const double room = std::max(LINE_HEIGHT, renderHeight() - top - BOTTOM_ROOM);
    _scroll = std::make_shared<engine::JScrollContainer>(width, room);
    _scroll->setX((renderWidth() - width) / 2);
    _scroll->setY(top);
    _scroll->addChild(_lines);
    addChild(_scroll);
}

void VIPHintSuspender::dispose() {
    // The listener's callback captures this, so it goes first; the base is disposed once the
    // page's own references are released.
    _closeListener.reset();
    _frame.reset();
    _title.reset();
    _info.reset();
    _lines.reset();
    _scroll.reset();
    _close.reset();
    SuspendRender::dispose();
}

}  // namespace game
