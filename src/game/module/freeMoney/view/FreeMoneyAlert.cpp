#include "game/module/freeMoney/view/FreeMoneyAlert.h"

#include <memory>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/type/EventType.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

std::string allianceLine(const AllianceListRespondInfoVo& alliance) {
    return "[" + alliance.szInitials + "] " + alliance.szAllianceName + "  " + alliance.szLeaderName + "  " +
           std::to_string(alliance.sMemberCount);
}

}  // namespace

void FreeMoneyAlert::initDisplayContent() {
    const freeLogic& award = freeLogic::getInstance();
    const double width = _renderWidth - 80;
    double y = 0;
    auto line = [&](const std::string& text, double size, double height) {
        auto field = std::make_shared<engine::JTextField>(width, height, text, 0xFFFFFF);
        field->setFontSize(size);
        field->setTouchable(false);
        field->setY(y);
        _content2->addChild(field);
        y += height;
    };
    line(languageText("freeMoney.addTitle"), 24, TITLE_HEIGHT);
    line(languageText("freeMoney.addDes") + std::to_string(award.num) + award.name(), 18, ROW_HEIGHT);
    y += GAP;
    // A missing first page leaves the list empty.
    AllianceListRespondInfoData& list = AllianceListRespondInfoData::getInstance();
    if (const auto* ids = list.getData(0))
        for (int32_t id : *ids)
            if (auto alliance = list.getListRespondInfoVo(id)) line(allianceLine(*alliance), 18, ROW_HEIGHT);
    if (auto bus = engine::Pools::eventDispatcher)
        _closeListener = bus->addEventListener(EventType::CLOSE_FREEMONEY, [this](rt::Event&) { close(); });
}

void FreeMoneyAlert::dispose() {
    if (isDisposed()) return;
    _closeListener.reset();
    freeLogic::getInstance().NeedShowAlert = false;
    AllianceListRespondInfoData::getInstance().clear();
    NewAlertDefaultRender::dispose();
}

}  // namespace game
