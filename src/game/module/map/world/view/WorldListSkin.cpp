/*
 * Runs the kingdom list panel from opening to closing. `initialize` builds the list, registers for
 * updates and sends the requests; the answers land in `ServerListData`, and `updateServerList`
 * copies them into rows. `dispose` undoes this.
 */
#include "game/module/map/world/view/WorldListSkin.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JList.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/CloseButton.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/module/map/world/logic/WorldListNetLogic.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/module/map/world/view/WorldListItem.h"
#include "game/module/map/world/view/WorldListMediator.h"

namespace game {

WorldListSkin::WorldListSkin() = default;

void WorldListSkin::initialize() {
    PanelBaseSkin::initialize();
    if (btn_back) btn_back->setVisible(false);
    _close = std::make_shared<CloseButton>();
    // At the stage's right edge: the frame's pieces reach past it.
    _close->setX(std::min(mShow->width(), engine::StageConstants::stageWidth) - _close->width() - 10);
    _close->setY(10);
    mShow->addChild(_close);
    _closeListener = _close->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        // Closing goes through the panel manager's event, and does nothing when there is no
        // dispatcher.
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false, PanelClass::of<WorldListMediator>());
    });

    const double width = containerViewWidth();
    centreContainer();
    // The lower bound of 1 keeps the sizes positive in a very small container.
    const double rowWidth = std::max(1.0, width - 20);
    _list = std::make_shared<engine::JList>(width, std::max(1.0, double(containerViewHeight())), [rowWidth] {
        return engine::JOpenListItem::create<WorldListItem>(rowWidth);
    });
    _list->setLerning(10);
    _container->addChild(_list);

    // Registered before the requests go out, so that their answers find this view listening.
    _registration = InterFaceRegistration(this);
    WorldListNetLogic::getServerList();
    WorldListNetLogic::getKvKInfo();
    // While this is set, a start or end of the war makes the registered hook ask for the list
    // again.
    ServerListData::getInstance().needUpdate = true;
}

void WorldListSkin::updateServerList(uint32_t sAction) {
    if (sAction != ServerListActionType::ACTION_CLIENT_QUERY_LIST || !_list) return;
    std::vector<std::any> rows;
    // Each row holds its own copy of the kingdom, typed as `WorldListItem::setData` expects to
    // cast it back.
    for (const ServerListVo& kingdom : ServerListData::getInstance().getList()) rows.emplace_back(kingdom);
    _list->setDatas(std::move(rows));
}

void WorldListSkin::dispose() {
    // Unregistering comes first, so no update arrives while the list is being taken down.
    _registration.reset();
    ServerListData::getInstance().needUpdate = false;
    _closeListener = rt::ScopedListener();
    if (_list) _list->dispose();
    _list.reset();
    _close.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
