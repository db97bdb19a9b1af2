/*
 * Fills the pop-up of one research and leads on to its details or to its research panel. Parts are
 * placed from top to bottom, and the space left under the node is shared out between the value
 * boxes, a line and the buttons. The level reached, the maximum and the rate flag of the
 * configuration choose the boxes, and whether there is a button to research further. That button
 * fills a research panel from the stored record, opens it if the next level is configured, closes
 * the pop-ups and ends an armed tutorial step.
 */
#include "game/module/academy/view/AcdemyDeatialSuspend.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TechItemVo.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/view/AcademyUplevMeditor.h"
#include "game/module/academy/view/AcdemyDeatilItem.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double MARGIN = 25;
constexpr double RIBBON_Y = 12;
constexpr double BOX_HEIGHT = 70;
constexpr double BUTTON_WIDTH = 180, BUTTON_HEIGHT = 60;
constexpr double LINE_HEIGHT = 4;
constexpr double BOX_RAISE = 10;
constexpr uint32_t RATE_SHOWN = 1;
// Texts on the light pop-up background, and on the dark value boxes.
constexpr uint32_t DARK = 0x49200C, LIGHT = 0xFEE9BC;

// Null when the skin has no such image, so callers test the result before placing it.
std::shared_ptr<rt::DisplayObject> separator(double width) {
    auto line = engine::SkinAssets::image("img_smallline");
    if (line) line->setWidth(width);
    return line;
}

}  // namespace

AcdemyDeatialSuspend::AcdemyDeatialSuspend() {
    _suspendId = "AcdemyDeatialSuspend";
}

void AcdemyDeatialSuspend::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    // Without render parameters nothing is built beyond the base, and the tutorial is not joined.
    if (!params) return;
    // Clamped before the cast, because converting a double outside the range of uint32_t is
    // undefined: -1 becomes 0.
    _techId = uint32_t(std::clamp(params->number("techId"), 0.0, double(UINT32_MAX)));
    auto common = AcademyLogic::getTechTreeCommCfgVo(_techId);
    auto record = TechInfoData::getInstance().getItem(_techId);
    // A research without a record counts as level 0.
    _level = record ? record->level : 0;
    const double left = viewRectX() + MARGIN;
    // Kept at 1 or more, so a view narrower than both margins gives no negative width; a view of
    // 500 gives 450.
    const double width = std::max(1.0, viewRectWidth() - 2 * MARGIN);

    _ribbon = std::make_shared<TitleRed>(TypeTexts::word("tech.techOne"), width, width / 2);
    _ribbon->setX(left);
    _ribbon->setY(viewRectY() + RIBBON_Y);
    addChild(_ribbon);
    double y = _ribbon->y() + _ribbon->height() + 6;
    if (auto line = separator(width)) {
        line->setX(left);
        line->setY(y);
        addChild(line);
        y += LINE_HEIGHT + 6;
    }

    _node = engine::JUnit::create<AcdemyDeatilItem>(common);
    _node->setGuy(params->flag("guy", false));
    _node->setX(left);
    _node->setY(y);
    addChild(_node);
    const double textX = left + _node->getWidth() + 15;
    // Takes the width left beside the node and the node's height; without a configuration row it
    // stays empty.
    _description =
        std::make_shared<engine::JTextField>(std::max(1.0, left + width - textX), _node->getHeight(),
                                             common ? TypeTexts::dbName(common->des) : "", DARK);
    _description->setFontSize(18);
    _description->setHAlign(rt::HAlign::Left);
    _description->setVAlign(rt::VAlign::Top);
    _description->setX(textX);
    _description->setY(y);
    addChild(_description);

    const double nodeBottom = _node->y() + _node->getHeight();
    const double bottom = viewRectY() + viewRectHeight();
    // Shares what is left under the node among four gaps. With 294 free, (294 - 134) / 4 = 40: the
    // boxes start at 40 - 10 = 30 below the node, the line at 140 and the buttons at 184, which
    // end at 244 and leave 50.
    const double gap = std::trunc((bottom - nodeBottom - (BOX_HEIGHT + BUTTON_HEIGHT + LINE_HEIGHT)) / 4);
    const double boxY = nodeBottom + gap - BOX_RAISE;
    const bool rate = common && common->showrate == RATE_SHOWN;
    // Without a configuration row the maximum is 0, so level 0 already counts as complete and no
    // research button is made.
    const uint32_t maximum = common ? common->maxlevel : 0;
    const std::string total = TypeTexts::word("tech.totalAdd") + AcademyLogic::getAddRata(_techId, _level);
    // Two boxes with 20 between them: a width of 450 gives 215 each, the second starting at left +
    // 235.
    const double boxWidth = (width - 20) / 2;
    // At the maximum a single centred box says so, with the total added if rates are shown. Below
    // it, total and next value stand side by side, or no box appears when rates are not shown.
    if (_level >= maximum) {
        std::string text = TypeTexts::word("tech.allHave");
        if (rate) text += "\n" + total;
        _nextText = addBox(text, left + (width - boxWidth) / 2, boxY, boxWidth);
    } else if (rate) {
        _totalText = addBox(total, left, boxY, boxWidth);
        _nextText =
            addBox(TypeTexts::word("tech.nextLev") + AcademyLogic::getAddRata(_techId, _level + 1, true),
                   left + width - boxWidth, boxY, boxWidth);
    }
    // Counts the box height even when no box was added, so the line and the buttons keep their
    // place in all cases.
    const double lineY = boxY + BOX_HEIGHT + gap;
    if (auto line = separator(width)) {
        line->setX(left);
        line->setY(lineY);
        addChild(line);
    }
    const double buttonY = lineY + LINE_HEIGHT + gap;
    _infoBtn = std::make_shared<PurpleButton>(TypeTexts::word("tech.info"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _infoBtn->setY(buttonY);
    _infoBtn->setName("researchInfoButton");
    _infoBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onInfo(); });
    addChild(_infoBtn);
    // At the maximum the info button stands alone in the middle and _devBtn stays null, which
    // startStep checks.
    if (_level >= maximum) {
        _infoBtn->setX(left + (width - BUTTON_WIDTH) / 2);
    } else {
        // The buttons are centred on the quarter points: with left 25 and width 450 they start at
        // 25 + 112.5 - 90 = 47.5 and at 25 + 337.5 - 90 = 272.5.
        _infoBtn->setX(left + width / 4 - BUTTON_WIDTH / 2);
        _devBtn = std::make_shared<GreenButton>(TypeTexts::word("tech.dev"), BUTTON_WIDTH, BUTTON_HEIGHT);
        _devBtn->setX(left + width * 3 / 4 - BUTTON_WIDTH / 2);
        _devBtn->setY(buttonY);
        _devBtn->setName("researchDevButton");
        _devBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onDev(); });
        addChild(_devBtn);
    }
    // Joined last, when it is settled whether there is a button for the step to point at.
    NoobManager::getInstance().add(this);
}

// Returns the text field, not the box behind it, and places the text even when the skin has no box
// image. The text is inset by 5 on both sides, hence width - 10 at x + 5.
std::shared_ptr<engine::JTextField> AcdemyDeatialSuspend::addBox(const std::string& text, double x, double y,
                                                                 double width) {
    if (auto box = engine::SkinAssets::s9("s9_bgNongchangshuju", width, BOX_HEIGHT)) {
        box->setX(x);
        box->setY(y);
        addChild(box);
    }
    auto field = std::make_shared<engine::JTextField>(width - 10, BOX_HEIGHT, text, LIGHT);
    field->setFontSize(18);
    field->setTouchable(false);
    field->setX(x + 5);
    field->setY(y);
    addChild(field);
    return field;
}

void AcdemyDeatialSuspend::onInfo() {
    // Sized from the stage, not from this pop-up: a stage of 640 by 960 gives 580 by 860.
    DeatilSuspender::open(engine::StageConstants::stageWidth - 60, engine::StageConstants::stageHeight - 100,
                          _level, _techId, DeatilSuspender::GENERAL_PAGE, 1);
}

void AcdemyDeatialSuspend::onDev() {
    // Read again at the tap and not taken from _level, so a level gained while the pop-up was open
    // counts.
    auto stored = TechInfoData::getInstance().getItem(_techId);
    TechItemVo record = stored ? *stored : TechItemVo{};
    // Written in both cases, because a research without a record starts from an empty one that
    // does not carry its id.
    record.id = _techId;
    auto panel = engine::Mediator::create<AcademyUplevMeditor>();
    panel->setTechItemData(record);
    if (AcademyLogic::getTechLevelData(_techId, record.level + 1)) {
        // std::any keeps the exact type it is given, so the cast makes the event carry a pointer
        // to the base Mediator and not to this panel's class.
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                   std::static_pointer_cast<engine::Mediator>(panel));
    } else {
        // This panel is not handed to the view manager, so it is disposed here, which drops its
        // listeners and stops its time bar.
        panel->dipsose();
    }
    // Copied to a local because closing all pop-ups can dispose this one; after closeAll no member
    // is read.
    const bool finish = _noobArmed;
    _noobArmed = false;
    Suspend::closeAll();
    if (finish) NoobManager::getInstance().finishStep("step_205");
}

bool AcdemyDeatialSuspend::startStep(const std::string& style) {
    // At the maximum level there is no button to point at, so the step is refused and stays
    // unarmed.
    if (!_devBtn) return false;
    // The arrow needs the stage for its rectangle; off the stage the step is armed without one.
    if (_devBtn->stage()) NoobView::showArrowRect(_devBtn->getBounds(_devBtn->stage()), style);
    _noobArmed = true;
    return true;
}

void AcdemyDeatialSuspend::dispose() {
    // A repeated call ends here, so the node and the base are not disposed twice.
    if (isDisposed()) return;
    // Leaves the tutorial before the parts are released, since the manager was given a plain
    // pointer to this pop-up.
    NoobManager::getInstance().remove(this);
    if (_node) _node->dispose();
    _node.reset();
    _ribbon.reset();
    _description.reset();
    _totalText.reset();
    _nextText.reset();
    _infoBtn.reset();
    _devBtn.reset();
    SuspendRender::dispose();
}

}  // namespace game
