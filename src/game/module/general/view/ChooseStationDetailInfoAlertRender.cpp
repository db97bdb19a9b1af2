/*
 * Opens the general picker in station mode and supplies its lists. open() passes a function that
 * does nothing, since the rows send the station requests themselves, along with the type id of the
 * stationed general. The overrides decide which generals are listed, in what order, and that a
 * pick ends with the picker closing.
 */
#include "game/module/general/view/ChooseStationDetailInfoAlertRender.h"

#include <functional>

#include "engine/display/JAlert.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoListItem.h"
#include "game/net/core/LanguageText.h"

namespace game {

void ChooseStationDetailInfoAlertRender::open() {
    std::function<void(uint32_t)> fun = [](uint32_t) {};
    engine::JAlert::showRender<ChooseStationDetailInfoAlertRender>(
        engine::RenderParams{{"renderWidth", WIDTH},
                             {"renderHeight", heightOnStage()},
                             {"fun", fun},
                             {"generalsId", double(GeneralsListData::getInstance().stationGeneralId())}});
}

void ChooseStationDetailInfoAlertRender::showRender(const std::any& data) {
    ChooseMilitaryDetailInfoAlertRender::showRender(data);
    // The count is taken once, when the picker is shown; updateChoose() does not refresh it.
    if (_owner)
        _owner->setText(languageText("general.canStationGeneral") +
                        std::to_string(GeneralLogic::stationGeneralList().size()));
}

std::vector<uint32_t> ChooseStationDetailInfoAlertRender::listSortedBy(const std::string& key) const {
    const auto sort = sortOf(key);
    // A key without a sort function falls back to the list in the order GeneralLogic gives.
    return sort ? GeneralLogic::getStationListBySortFunc(sort) : GeneralLogic::stationGeneralList();
}

uint32_t ChooseStationDetailInfoAlertRender::rowMode() const {
    return ChooseMilitaryDetailInfoListItem::STATION;
}

void ChooseStationDetailInfoAlertRender::updateChoose(std::optional<std::vector<uint32_t>> list) {
    // Only a missing list is replaced by the station list; an empty one is shown as empty.
    const std::vector<uint32_t> ids = list ? *list : GeneralLogic::stationGeneralList();
    if (_chooseList) _chooseList->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
}

void ChooseStationDetailInfoAlertRender::closeCurrent(uint32_t dataId, int) {
    if (_fun) {
        auto fun = _fun;
        fun(dataId);
    }
    close();
}

}  // namespace game
