/*
 * Builds the picker and carries a choice back to its opener. `showRender` reads the opener's
 * parameters, lays out the parts from top to bottom, fills the list and registers with the
 * tutorial. A sort key travels from the sort list through `onRankHandler` and `listSortedBy` to
 * `updateChoose`; a chosen row calls `closeCurrent`, which runs the opener's callback and closes.
 * The virtual steps between let a derived picker change the source, order and mode of the rows.
 */
#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRender.h"

#include <algorithm>
#include <cstdlib>

#include "engine/configs/StageConstants.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/others/Jline.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRenderList.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoListItem.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double MARGIN = 30, SORT_Y = 80, SORT_BUTTON = 60, OWNER_HEIGHT = 30, ROW_GAP = 0;
constexpr uint32_t MAX_ROWS = 5;
constexpr uint32_t OWNER_COLOUR = 0x49200C;
// Room above and below the picker for its corner's close button and the stage's margin.
constexpr double STAGE_MARGIN = 60;

}  // namespace

ChooseMilitaryDetailInfoAlertRender::ChooseMilitaryDetailInfoAlertRender() = default;

// A stage 900 high gives 840, and one of 980 or more gives the full 920. A stage height of 60 or
// less also gives 920, so the result is never zero or negative.
double ChooseMilitaryDetailInfoAlertRender::heightOnStage() {
    const double stage = engine::StageConstants::stageHeight;
    return stage > STAGE_MARGIN ? std::min(HEIGHT, stage - STAGE_MARGIN) : HEIGHT;
}

ChooseMilitaryDetailInfoAlertRender::~ChooseMilitaryDetailInfoAlertRender() {
    // The manager was given a plain pointer, so it has to be removed before the object goes, even
    // when `dispose` was not called.
    NoobManager::getInstance().remove(this);
}

void ChooseMilitaryDetailInfoAlertRender::showRender(const std::any& data) {
    engine::RenderParams params;
    if (const auto* given = engine::RenderParams::from(data)) {
        // The parameters are copied so that the title can be added without changing the opener's
        // data.
        params = *given;
        if (const auto* fun = given->as<std::function<void(uint32_t)>>("fun")) _fun = *fun;
        _preselected = static_cast<uint32_t>(given->number("generalsId"));
    }
    params.set("title", languageText("chooseMilitary.ownerGeneral"));
    AlertDefaultRender::showRender(params);
    if (_lineTop) _lineTop->setVisible(false);

    const double width = _renderWidth - 2 * MARGIN;
    // The callbacks capture a plain `this`; the weak pointer lets them do nothing once the picker
    // is gone.
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    _sortList = std::make_shared<ChooseMilitaryDetailInfoAlertRenderList>(
        width, SORT_BUTTON, [this, weak](const std::string& key) {
            if (!weak.expired()) onRankHandler(key);
        });
    _sortList->setX(MARGIN);
    _sortList->setY(SORT_Y);

    _owner = std::make_shared<engine::JTextField>(width, OWNER_HEIGHT, "", OWNER_COLOUR);
    _owner->setHAlign(rt::HAlign::Left);
    _owner->setX(MARGIN);
    _owner->setY(SORT_Y + SORT_BUTTON + 5);
    _owner->setText(languageText("chooseMilitary.attackGeneral") +
                    std::to_string(GeneralLogic::OkStateGeneralList().size()));
    addChild(_owner);

    _separator = std::make_shared<Jline>(width);
    _separator->setX(MARGIN);
    _separator->setY(_owner->y() + OWNER_HEIGHT + 5);
    addChild(_separator);

    // The owner line starts at 145 and the separator at 180, so the list starts at 188. With a
    // render height of 920 that leaves 702 for it; the clamp keeps a very low picker from asking
    // for a negative height.
    const double listY = _separator->y() + 8;
    _chooseList = std::make_shared<engine::JList>(
        width, std::max(0.0, _renderHeight - listY - MARGIN),
        [this, width, weak, mode = rowMode()] {
            // Rows take `_preselected` when they are created, so it has to be read from the
            // parameters before the list is filled.
            return engine::JOpenListItem::create<ChooseMilitaryDetailInfoListItem>(
                width, ChooseMilitaryDetailInfoListItem::ROW_HEIGHT, mode, _preselected,
                [this, weak](uint32_t id, int at) {
                    if (!weak.expired()) closeCurrent(id, at);
                });
        },
        MAX_ROWS);
    _chooseList->setGap(static_cast<int>(ROW_GAP));
    _chooseList->setX(MARGIN);
    _chooseList->setY(listY);
    addChild(_chooseList);
    updateChoose();
    // Over the list: it opens over it.
    addChild(_sortList);
    // Registered once the list is filled, because `startStep` points at its first row.
    NoobManager::getInstance().add(this);
}

void ChooseMilitaryDetailInfoAlertRender::onRankHandler(const std::string& key) {
    if (key == _sortType) return;
    _sortType = key;
    updateChoose(listSortedBy(key));
}

std::vector<uint32_t> ChooseMilitaryDetailInfoAlertRender::listSortedBy(const std::string& key) const {
    const auto sort = sortOf(key);
    return sort ? GeneralLogic::getOkListBySortFunc(sort) : GeneralLogic::OkStateGeneralList();
}

// Key "2" picks the first sort and "7" the sixth. Text that is not a number reads as 0 and so
// gives the default order.
GeneralLogic::Compare ChooseMilitaryDetailInfoAlertRender::sortOf(const std::string& key) {
    static const GeneralLogic::Compare sorts[] = {GeneralLogic::sort1, GeneralLogic::sort2,
                                                  GeneralLogic::sort3, GeneralLogic::sort4,
                                                  GeneralLogic::sort5, GeneralLogic::sort6};
    const int at = std::atoi(key.c_str());
    return at >= 2 && at <= 7 ? sorts[at - 2] : GeneralLogic::Compare{};
}

uint32_t ChooseMilitaryDetailInfoAlertRender::rowMode() const {
    return ChooseMilitaryDetailInfoListItem::CHOOSE;
}

void ChooseMilitaryDetailInfoAlertRender::updateChoose(std::optional<std::vector<uint32_t>> list) {
    // No list and an empty list differ: the first falls back to the free generals, the second
    // empties the picker.
    const std::vector<uint32_t> ids = list ? *list : GeneralLogic::OkStateGeneralList();
    if (_chooseList) _chooseList->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
}

void ChooseMilitaryDetailInfoAlertRender::closeCurrent(uint32_t dataId, int index) {
    if (_fun) {
        // The callback runs from a copy, because it may dispose the picker, which clears `_fun`
        // while it is still running.
        auto fun = _fun;
        fun(dataId);
    }
    // The tutorial arrow points at the first row, so choosing another row does not finish the
    // step.
    if (index == 0 && NoobData::index == CHOOSE_STEP) NoobManager::getInstance().finishStep("step_508");
    close();
}

std::string ChooseMilitaryDetailInfoAlertRender::noobId() const {
    return NoobData::index == CHOOSE_STEP ? "step_508" : "";
}

bool ChooseMilitaryDetailInfoAlertRender::startStep(const std::string& style) {
    // False tells the caller that the picker is not on the stage; once it is, the result is true
    // even if there was no row to point at.
    if (!stage()) return false;
    if (NoobData::index == CHOOSE_STEP && _chooseList)
        if (auto first =
                std::dynamic_pointer_cast<ChooseMilitaryDetailInfoListItem>(_chooseList->getItemByIndex(0));
            first && first->noobBtn())
            NoobView::showArrowRect(first->noobBtn()->getBounds(first->noobBtn()->stage()), style);
    return true;
}

void ChooseMilitaryDetailInfoAlertRender::dispose() {
    if (isDisposed()) return;
    NoobManager::getInstance().remove(this);
    // Lets go of whatever the opener's callback captured.
    _fun = nullptr;
    if (_sortList) _sortList->dispose();
    AlertDefaultRender::dispose();
}

}  // namespace game
