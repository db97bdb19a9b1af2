#include "game/module/alliance/view/AllianceSubManageMediator.h"

#include "engine/display/SkinBase.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"

namespace game {

AllianceSubManageMediator::AllianceSubManageMediator(uint32_t pageType, std::string title,
                                                     uint32_t allianceId)
    : PanelMediator(engine::SkinBase::create<PanelBaseSkin>()),
      _pageType(pageType),
      _title(std::move(title)),
      _allianceId(allianceId) {}

void AllianceSubManageMediator::initialize() {
    PanelMediator::initialize();
    if (!_panel) return;
    if (!_title.empty()) _panel->setTitle(_title);
    if (_pageType != CHANGE_NAME_PAGE) return;
    _changeName = std::make_shared<AllianceSubManagerChangeNamePage>(double(_panel->containerViewWidth()),
                                                                     double(_panel->containerViewHeight()));
    _panel->container()->addChild(_changeName);
}

void AllianceSubManageMediator::dipsose() {
    if (_changeName) {
        _changeName->removeFromParent();
        _changeName->dispose();
    }
    _changeName.reset();
    PanelMediator::dipsose();
}

}  // namespace game
