/*
 * Lays out the read-only detail of one task: a framed block with picture and description, then a
 * ribbon with the rewards below it. initialize creates the parts and must run before type, which
 * fills them from the config row. The picture is either an icon or a building, and the one not in
 * use is hidden. Either can finish loading after the page is filled, so their completion callbacks
 * run placePicture again.
 */
#include "game/module/task/view/taskDefailPage.h"

#include <algorithm>

#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/view/mainTaskView/TaskRowParts.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 20, RIBBON_GAP = 40, LINES_GAP = 20;
// Keeps the block's height when a task has no description.
const std::string NO_DES(40, ' ');

}  // namespace

void taskDefailPage::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    centreContainer();
    _bg = engine::SkinAssets::s9("s9_bgSekuai", width, BLOCK_HEIGHT);
    _container->addChild(_bg);
    _bgRect = engine::SkinAssets::s9("s9_FrameRect", width - 20, BLOCK_HEIGHT - 20);
    _bgRect->setX(10);
    _bgRect->setY(10);
    _container->addChild(_bgRect);
    _taskIcon = TaskRowParts::icon(PICTURE);
    _taskIcon->setX(SIDE + 10);
    _taskIcon->setCompleteFun([this] { placePicture(); });
    _container->addChild(_taskIcon);
    _buildUnit = std::make_shared<BuildUnit>();
    _buildUnit->setTouchable(false);
    _buildUnit->setVisible(false);
    _container->addChild(_buildUnit);
    _buildListener =
        _buildUnit->addEventListener("build_unit_complete", [this](rt::Event&) { placePicture(); });
    _taskdes = TaskRowParts::text(width - PICTURE - 3 * SIDE - 20, 40, 20, 0xFFFFFF);
    _taskdes->setAutoSize(rt::AutoSize::Vertical);
    _taskdes->setWordWrap(true);
    _container->addChild(_taskdes);
    _titleYellow =
        std::make_shared<TitleRed>(TypeTexts::word("task.taskaward"), width, std::min(300.0, width / 2));
    _titleYellow->setY(BLOCK_HEIGHT + RIBBON_GAP);
    _titleYellow->setTouchable(false);
    _container->addChild(_titleYellow);
    _awardTexSprite = std::make_shared<rt::Sprite>();
    _awardTexSprite->setTouchable(false);
    _container->addChild(_awardTexSprite);
}

// A missing row returns before anything is touched, so the page keeps what it showed. Otherwise
// the old reward lines are removed first, or a second call would stack new ones on them.
void taskDefailPage::type(uint32_t configId) {
    auto row = CustomTaskDate::getCfgTaskVo(configId);
    if (!row || !_taskdes) return;
    setTitle(TypeTexts::dbName(row->name));
    _taskdes->setText(row->des.empty() ? NO_DES : TypeTexts::dbName(row->des));
    for (const auto& line : _lines) line->removeFromParent(true);
    _lines.clear();
    for (const CustomTaskDate::AwardEntry& entry : CustomTaskDate::GetAward(configId)) {
        auto line = TaskRowParts::text(containerViewWidth() - 2 * SIDE, LINE_HEIGHT, 18, 0xFFFFFF);
        line->setText(entry.name + ":  " + std::to_string(entry.num));
        // The count before the line is added gives its place: 0, 40, 80 and so on.
        line->setY(double(_lines.size()) * LINE_HEIGHT);
        _awardTexSprite->addChild(line);
        _lines.push_back(line);
    }
    const bool building = TaskRowParts::isBuildingPicture(*row);
    _taskIcon->setVisible(!building);
    _buildUnit->setVisible(building);
    if (building)
        _buildUnit->changeIcon(TaskRowParts::buildingType(*row), uint32_t(std::max(0, row->icon)));
    else
        _taskIcon->setUrl(TaskRowParts::pictureUrl(*row));
    placePicture();
    placeAwards();
}

void taskDefailPage::placePicture() {
    // _taskdes is created after the icon and the building, so once it is set both of them exist as
    // well.
    if (!_taskdes) return;
    double right = SIDE + 10 + PICTURE;
    if (_buildUnit->visible()) {
        const double w = _buildUnit->getWidth(), h = _buildUnit->getHeight();
        // The building is scaled to the width of 130: at 260 wide the scale is 0.5 and right is 20
        // + 10 + 130 = 160, the same as for an icon. In a 600 wide container the text then starts
        // at 180 and is 600 - 160 - 40 - 10 = 390 wide.
        const double scale = w > 0 ? PICTURE / w : 1;
        _buildUnit->setScaleX(scale);
        _buildUnit->setScaleY(scale);
        _buildUnit->setX(SIDE + 10);
        _buildUnit->setY((BLOCK_HEIGHT - h * scale) / 2);
        right = SIDE + 10 + w * scale;
    } else {
        _taskIcon->setY((BLOCK_HEIGHT - _taskIcon->height()) / 2);
    }
    _taskdes->setX(right + SIDE);
    _taskdes->setWidth(std::max(1.0, containerViewWidth() - right - 2 * SIDE - 10));
    // The width is set first because wrapping decides the height. A text 60 high is centred at 70;
    // one 180 high would land at 10 and is held at 20.
    _taskdes->setY(std::max(20.0, (BLOCK_HEIGHT - _taskdes->height()) / 2));
}

// Centres the lines as one column with a common left edge: text widths of 100 and 160 in a 600
// wide container put the sprite at (600 - 160) / 2 = 220.
void taskDefailPage::placeAwards() {
    double widest = 0;
    for (const auto& line : _lines) widest = std::max(widest, double(line->textWidth()));
    for (const auto& line : _lines) line->setWidth(widest + 4);
    _awardTexSprite->setX((containerViewWidth() - widest) / 2);
    _awardTexSprite->setY(_titleYellow->y() + _titleYellow->height() + LINES_GAP);
}

void taskDefailPage::dispose() {
    _buildListener.reset();
    // The callback captures this, so it is cleared in case the icon outlives the page.
    if (_taskIcon) _taskIcon->setCompleteFun(nullptr);
    if (_titleYellow) _titleYellow->dispose();
    _lines.clear();
    _bg.reset();
    _bgRect.reset();
    _taskIcon.reset();
    _buildUnit.reset();
    _taskdes.reset();
    _titleYellow.reset();
    _awardTexSprite.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
