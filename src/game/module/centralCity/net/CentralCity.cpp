/*
 * Writes the rename request and handles its reply. The reply's action and result arrive already
 * read from the header; the handler frees the rename button, stops at a refusal, and otherwise
 * reads the name, stores it and then tells the views.
 */
#include "game/module/centralCity/net/CentralCity.h"

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IChangeName.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

CentralCitySendVo::CentralCitySendVo() : SendVo(Protocol::CentralCityChangeName) {}

void CentralCitySendVo::fields(SendFields& out) const {
    // The calls set the order of the fields on the wire. The second field goes out as a literal 0,
    // whatever the member holds.
    out.s("action", action).s("sesult", 0).sz("name", name, NAME_WIDTH);
}

void CentralCityReceice::body(uint16_t action, uint16_t result, WireReader& in) {
    // Released before the body is read: a reply cut short still answers the request.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::RENAME);
    // A refusal may carry its result alone: it is read before the name.
    if (result != 0) {
        showResultError(Protocol::CentralCityChangeName, result, true);
        return;
    }
    CentralCityReceiveVo vo = FieldsRead::record<CentralCityReceiveVo>(in);
    // The record's field list covers the name alone, so both header values are copied in by hand.
    vo.action = action;
    vo.result = result;
    // Stored before the views are told, so a view that looks up the city during its update finds
    // the new name.
    if (CityData::cityDataFull) CityData::cityDataFull->cityName = vo.name;
    InterFaceManager::getInstance().update(&IChangeName::update, vo.name);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                               PanelClass::named("game::AllianceSubManageMediator"));
    ReplyView::show("rename toast", [] { HintView::hint(languageText("tempWord237")); });
}

}  // namespace game
