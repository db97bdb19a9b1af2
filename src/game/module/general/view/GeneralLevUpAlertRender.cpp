#include "game/module/general/view/GeneralLevUpAlertRender.h"

#include "engine/display/RenderParams.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/interfaceCore/InterFaceManager.h"

namespace game {

void GeneralLevUpAlertRender::showRender(const std::any& data) {
    if (const auto* params = engine::RenderParams::from(data)) {
        _generalId = static_cast<uint32_t>(params->number("generalId"));
        _lev = static_cast<uint32_t>(params->number("lev"));
        _type = static_cast<uint32_t>(params->number("type"));
    }
    InterFaceManager::getInstance().add(this);
}

void GeneralLevUpAlertRender::updateGeneralsList() {
    auto general = GeneralsListData::getInstance().getListVo(_generalId);
    if (!general) return;
    _lev = general->sLev;
    _star = general->sStar;
}

GeneralLevUpAlertRender::~GeneralLevUpAlertRender() {
    InterFaceManager::getInstance().remove(this);
}

void GeneralLevUpAlertRender::dispose() {
    InterFaceManager::getInstance().remove(this);
    AlertRender::dispose();
}

}  // namespace game
