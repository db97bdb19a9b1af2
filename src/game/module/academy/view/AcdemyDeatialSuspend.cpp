#include "game/module/academy/view/AcdemyDeatialSuspend.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/logic/AcademyLogic.h"

namespace game {

namespace {

constexpr double MARGIN = 30;
constexpr double TOP = 25;
constexpr double LINE_GAP = 8;
// Texts on the light pop-up background.
constexpr uint32_t DARK = 0x49200C, DARK_GREEN = 0x1E6B12;

}  // namespace

AcdemyDeatialSuspend::AcdemyDeatialSuspend() {
    _suspendId = "AcdemyDeatialSuspend";
}

void AcdemyDeatialSuspend::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (!params) return;
    _techId = uint32_t(std::max(0.0, params->number("techId")));
    _lineY = TOP;
    auto common = AcademyLogic::getTechTreeCommCfgVo(_techId);
    auto record = TechInfoData::getInstance().getItem(_techId);
    const uint32_t level = record ? record->level : 0;
    if (common)
        addLine(TypeTexts::dbName(common->name) + " " + TypeTexts::word("Z_LV") + std::to_string(level) +
                    "/" + std::to_string(common->maxlevel),
                DARK, 26);
    addLine(TypeTexts::word("academy.now") + " " + AcademyLogic::getAddRata(_techId, level), DARK, 22);
    if (AcademyLogic::getTechLevelData(_techId, level + 1))
        addLine(TypeTexts::word("academy.next") + " " + AcademyLogic::getAddRata(_techId, level + 1, true),
                DARK_GREEN, 22);
}

void AcdemyDeatialSuspend::addLine(const std::string& text, uint32_t colour, double size) {
    auto line = std::make_shared<engine::JTextField>(renderWidth() - 2 * MARGIN, size + 12, text, colour);
    line->setFontSize(size);
    line->setHAlign(rt::HAlign::Left);
    line->setTouchable(false);
    line->setX(MARGIN);
    line->setY(_lineY);
    _lineY += size + 12 + LINE_GAP;
    addChild(line);
    _lines.push_back(line);
}

void AcdemyDeatialSuspend::dispose() {
    if (isDisposed()) return;
    _lines.clear();
    SuspendRender::dispose();
}

}  // namespace game
