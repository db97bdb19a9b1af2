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
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/view/AcademyUplevMeditor.h"
#include "game/module/academy/view/AcdemyDeatilItem.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double ROW_GAP = 20;
constexpr double COVER_ALPHA = 0.5;
constexpr double LINK_WIDTH = 4;
constexpr double DOT_SIZE = 12;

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
            _nodes.push_back(node);
        }
        buildLinks(column);
    }
    if (_noOpen) {
        _cover = std::make_shared<rt::Quad>(width, height, 0x000000);
        _cover->setAlpha(COVER_ALPHA);
        _container->addChild(_cover);
    }
}

void AcdemyDeatilSkin::buildLinks(double column) {
    const auto piece = [&](Link& link, double x, double y, double w, double h) {
        auto quad = std::make_shared<rt::Quad>(std::max(w, 1.0), std::max(h, 1.0), LINK_UNMET);
        quad->setX(std::floor(x));
        quad->setY(std::floor(y));
        quad->setTouchable(false);
        link.pieces.push_back(quad);
    };
    for (size_t i = 0; i < _nodes.size(); ++i) {
        const auto row = AcademyLogic::getTechTreeCommCfgVo(_nodes[i]->techId());
        if (!row) continue;
        // Into the middle of the node's top edge.
        const double toX = _nodes[i]->x() + JSkillIcon::SQUARE_X + JSkillIcon::SQUARE_SIZE / 2;
        const double toY = _nodes[i]->y();
        const double nodeHeight = _nodes[i]->getHeight();
        for (const auto& cell : row->lines()) {
            if (cell.size() < 2 || cell[0] == 0 || cell[1] == 0 || cell[1] > uint32_t(COLUMNS)) continue;
            // Out of the middle of the source node's bottom edge; a cell without a node draws nothing.
            const auto source = std::find_if(_nodes.begin(), _nodes.end(), [&](const auto& node) {
                auto sourceRow = AcademyLogic::getTechTreeCommCfgVo(node->techId());
                return sourceRow && sourceRow->row == cell[0] && sourceRow->col == cell[1];
            });
            if (source == _nodes.end()) continue;
            const double fromX = toX + column * (double(cell[1]) - row->col);
            const double fromY = (*source)->y() + nodeHeight;
            if (fromY >= toY) continue;  // a link leads down the tree only
            Link link{i, {}};
            const double half = LINK_WIDTH / 2;
            const double turn = toY - ROW_GAP / 2;
            piece(link, fromX - half, fromY, LINK_WIDTH, turn - fromY);
            piece(link, std::min(fromX, toX) - half, turn - half, std::abs(toX - fromX) + LINK_WIDTH,
                  LINK_WIDTH);
            piece(link, toX - half, turn, LINK_WIDTH, toY - turn);
            piece(link, toX - DOT_SIZE / 2, toY - DOT_SIZE / 2, DOT_SIZE, DOT_SIZE);
            _links.push_back(std::move(link));
        }
    }
    // The lines under the nodes, the dots on their edges over them.
    for (const Link& link : _links)
        for (size_t p = 0; p + 1 < link.pieces.size(); ++p) _page->addChild(link.pieces[p]);
    for (const auto& node : _nodes) _page->addChild(node);
    for (const Link& link : _links) _page->addChild(link.pieces.back());
    colourLinks();
}

void AcdemyDeatilSkin::colourLinks() {
    for (const Link& link : _links) {
        const auto row = AcademyLogic::getTechTreeCommCfgVo(_nodes[link.node]->techId());
        const uint32_t colour = row && AcademyLogic::judgePreLine(*row) ? LINK_MET : LINK_UNMET;
        for (const auto& piece : link.pieces) piece->setColor(colour);
    }
}

void AcdemyDeatilSkin::update(uint32_t) {
    if (!_built) return;
    for (const auto& node : _nodes) node->updateState();
    colourLinks();
}

void AcdemyDeatilSkin::dispose() {
    InterFaceManager::getInstance().remove(this);
    for (const auto& node : _nodes) node->dispose();
    _nodes.clear();
    _links.clear();
    if (_page) _page->dispose();
    _page.reset();
    _cover.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
