#include "game/module/academy/view/AcdemyDeatilSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JScrollContainer.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/core/ViewManager.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/academy/view/AcademyUplevMeditor.h"
#include "game/module/academy/view/AcdemyDeatilItem.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double TOP = 100;
constexpr double ROW_GAP = 20;
constexpr double COVER_ALPHA = 0.5;

void openResearch(uint32_t techId) {
    auto panel = engine::Mediator::create<AcademyUplevMeditor>();
    panel->setTechId(techId);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

}  // namespace

AcdemyDeatilSkin::AcdemyDeatilSkin() : PanelBaseSkin("spr_MainBase") {}

void AcdemyDeatilSkin::initialize() {
    PanelBaseSkin::initialize();
    InterFaceManager::getInstance().add(this);
}

void AcdemyDeatilSkin::setType(uint32_t category) {
    setTitle(TypeTexts::word("techTreeType00" + std::to_string(category)));
    if (_built) return;
    _built = true;
    _type = category;
    buildTree();
}

void AcdemyDeatilSkin::buildTree() {
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    _page = std::make_shared<engine::JScrollContainer>(width, height);
    _container->addChild(_page);
    auto data = MyStaticData::current();
    if (data) {
        const double column = width / COLUMNS;
        for (const auto& entry : data->techTreeComm) {
            const auto& row = entry.row;
            if (row->techtype != _type || row->row == 0 || row->col == 0 || row->col > uint32_t(COLUMNS))
                continue;
            auto node = engine::JUnit::create<AcdemyDeatilItem>(row, openResearch);
            node->setX(std::floor(column * (row->col - 1) + (column - node->getWidth()) / 2));
            node->setY(double(row->row - 1) * (node->getHeight() + ROW_GAP));
            _page->addChild(node);
            _nodes.push_back(node);
        }
    }
    if (_noOpen) {
        _cover = std::make_shared<rt::Quad>(width, height, 0x000000);
        _cover->setAlpha(COVER_ALPHA);
        _container->addChild(_cover);
    }
}

void AcdemyDeatilSkin::update(uint32_t) {
    if (!_built) return;
    for (const auto& node : _nodes) node->updateState();
}

void AcdemyDeatilSkin::dispose() {
    InterFaceManager::getInstance().remove(this);
    for (const auto& node : _nodes) node->dispose();
    _nodes.clear();
    if (_page) _page->dispose();
    _page.reset();
    _cover.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
