/*
 * Lays out one category's researches on a grid and draws the links between them. initUI filters
 * and sorts the config rows, places a node for each and then calls updateAll, which rereads levels
 * and locks and redraws the links from nothing. _rows and _nodes run in parallel, so one index
 * names the same research in both. _lit is shared drawing state: updateAll sets it for each node,
 * drawLinks may change it, and segment reads it.
 */
#include "game/module/academy/view/AcdemyDeatilPage.h"

#include <algorithm>
#include <cmath>

#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/MyStaticData.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/view/AcdemyDeatialSuspend.h"
#include "game/module/academy/view/AcdemyDeatilItem.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double POPUP_HEIGHT = 520;
constexpr size_t BRANCHES = 3;
constexpr double QUARTER_TURN = 1.5707963267948966;

bool isCell(const std::vector<uint32_t>& piece) {
    return piece.size() == 2;
}

}  // namespace

AcdemyDeatilPage::AcdemyDeatilPage(double width, double height, uint32_t category)
    : engine::JScrollContainer(width, height), _category(category), _pageWidth(width), _pageHeight(height) {
    setHorizontalScrollPolicy(rt::ScrollPolicy::OFF);
}

// Repeats the removal done in dispose, so the manager keeps no pointer to a page destroyed without
// it.
AcdemyDeatilPage::~AcdemyDeatilPage() {
    NoobManager::getInstance().remove(this);
}

void AcdemyDeatilPage::initUI() {
    // Grid positions count from 1. A row or column of 0 is left out, as the unsigned "minus 1" in
    // the placement below would wrap round.
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->techTreeComm)
            if (entry.row->techtype == _category && entry.row->row > 0 && entry.row->col > 0)
                _rows.push_back(entry.row);
    // Row by row, so that a link's source stands before the node it leads to.
    std::stable_sort(_rows.begin(), _rows.end(), [](const auto& a, const auto& b) {
        // Position (1,3) sorts before (2,1). drawLinks relies on this order when it looks at the
        // next entry for a neighbour in the same row.
        return std::tie(a->row, a->col, a->id) < std::tie(b->row, b->col, b->id);
    });
    // Added before the nodes, so the lines lie beneath them.
    _lineLayer = std::make_shared<rt::Sprite>();
    _lineLayer->setTouchable(false);
    addChild(_lineLayer);
    // A node without a row, made only to learn the size that the margin and grid steps need.
    auto probe = engine::JUnit::create<AcdemyDeatilItem>(nullptr);
    const double w = probe->getWidth();
    const double h = probe->getHeight();
    probe->dispose();
    // With a page 600 wide and nodes 150 wide, the columns take 3 * 150 + 2 * 21 = 492, the margin
    // is 54, and the nodes start at 54, 225 and 396.
    _leftMargin = std::floor((_pageWidth - (3 * w + 2 * COLUMN_GAP)) / 2);
    for (const auto& row : _rows) {
        auto node =
            engine::JUnit::create<AcdemyDeatilItem>(row, [this](AcdemyDeatilItem& n) { openNode(n); });
        node->setX(_leftMargin + (w + COLUMN_GAP) * (row->col - 1));
        node->setY(double(row->row - 1) * (h + ROW_GAP));
        // The grid holds plain pointers owned through _nodes. If two researches share a cell,
        // emplace keeps the first, and links resolve to that one.
        _grid.emplace(std::pair{row->row, row->col}, node.get());
        _nodes.push_back(node);
        addChild(node);
    }
    updateAll();
    NoobManager::getInstance().add(this);
}

void AcdemyDeatilPage::updateAll() {
    clearLinks();
    for (const auto& node : _nodes) node->updateState();
    for (size_t i = 0; i < _nodes.size(); ++i) {
        _lit = AcademyLogic::judgePreLine(*_rows[i]);
        // The lock look is set before the links are drawn, since drawLinks may overwrite _lit.
        _nodes[i]->setGuy(!_lit);
        drawLinks(i);
    }
}

void AcdemyDeatilPage::clearLinks() {
    for (const auto& image : _segmentImages) image->removeFromParent();
    for (const auto& image : _dotImages) image->removeFromParent();
    _segmentImages.clear();
    _dotImages.clear();
    _segments.clear();
    _dots.clear();
    _idlePieces = 0;
}

AcdemyDeatilItem* AcdemyDeatilPage::at(uint32_t row, uint32_t col) const {
    const auto found = _grid.find({row, col});
    return found == _grid.end() ? nullptr : found->second;
}

bool AcdemyDeatilPage::unlocked(uint32_t row, uint32_t col) const {
    const AcdemyDeatilItem* node = at(row, col);
    return node && node->config() && AcademyLogic::judgePreLine(*node->config());
}

// Draws the links that end at one node, with a layout chosen by the number of its pieces. Three
// pieces share two horizontal rails at yA and yB; any other count gives a straight line on a
// shared row or column, and otherwise an elbow.
void AcdemyDeatilPage::drawLinks(size_t index) {
    const AcdemyDeatilItem& to = *_nodes[index];
    const auto pieces = _rows[index]->lines();
    const size_t count = pieces.size();
    const bool mid = to.col() == 2;
    // Of neighbouring three-piece nodes in a row, only the last draws the short middle line
    // between the rails.
    const bool nextInRow = index + 1 < _rows.size() && _rows[index + 1]->row == to.row() &&
                           _rows[index + 1]->lines().size() == BRANCHES;
    const double tx = to.lineX(), ty = to.lineY();
    for (size_t n = 0; n < count; ++n) {
        if (!isCell(pieces[n])) {
            ++_idlePieces;
            continue;
        }
        const uint32_t r = pieces[n][0], c = pieces[n][1];
        // The new flag stays in force for this node's remaining pieces too, not just for this one.
        if (r == to.row() && AcademyLogic::sameRowTechCfgVo(r, c, _category)) _lit = unlocked(r, c);
        const AcdemyDeatilItem* from = at(r, c);
        if (!from) continue;
        const double fx = from->lineX(), fy = from->lineY();
        // For a source centred at y 100 and 80 high, yA is 100 + 40 + 21 = 161, yB is 202 and yC
        // is 199. Starting at yC lets the line into the node overlap the lower rail by 3.
        const double yA = fy + from->getHeight() / 2 + COLUMN_GAP;
        const double yB = yA + COLUMN_GAP + 20;
        const double yC = yA + COLUMN_GAP + 17;
        // From row 2, a node in row 4 is far and one in row 3 is not.
        const bool far = to.row() > from->row() + 1;
        const bool shared = from->row() == to.row() || from->col() == to.col();
        if (count == BRANCHES) {
            segment(fx, fy, fx, yA);
            dot(fx, yA, _lit);
            if (n != 1) {
                segment(fx, yA, tx, yA);
                if (!mid) segment(fx, yB, tx, yB);
            }
            if (n == 1 && !nextInRow) segment(fx, yA, fx, yB);
            if (!mid) dot(fx, yB, _lit);
            if (n == 0) segment(tx, yC, tx, ty);
            continue;
        }
        // One piece between neighbours on a row or a column is the same straight segment.
        if (shared) {
            segment(fx, fy, tx, ty);
            continue;
        }
        // Only far links of this one category are lowered: a source 80 high moves the bend down by
        // 120, from 161 to 281.
        const double drop = far && _category == DROP_CATEGORY ? std::trunc(1.5 * from->getHeight()) : 0;
        const double y = yA + drop;
        // False only for a middle-column node with a neighbour at its left or right in the same
        // row.
        const bool free = !(mid && (at(to.row(), 1) || at(to.row(), 3)));
        if (!(far && free)) segment(fx, fy, fx, y);
        dot(fx, y, _lit || (mid && unlocked(to.row(), from->col())));
        segment(fx, y, tx, y);
        // Only the first piece draws the line down into the node; the others stop at its column.
        if (n == 0) {
            if (fx != tx) dot(tx, y, _lit);
            segment(tx, y, tx, ty);
        }
    }
}

// Cuts the ends to whole numbers and records the line even when no picture is found, so _segments
// can be longer than _segmentImages. Callers pass lines along one axis only.
void AcdemyDeatilPage::segment(double x1, double y1, double x2, double y2) {
    const Segment line{int(std::trunc(x1)), int(std::trunc(y1)), int(std::trunc(x2)), int(std::trunc(y2)),
                       _lit};
    if (line.x1 == line.x2 && line.y1 == line.y2) return;
    _segments.push_back(line);
    auto image = engine::SkinAssets::image(_lit ? "img_keji" : "img_keji_");
    if (!image) return;
    const double thickness = image->width();
    if (line.x1 == line.x2) {
        image->setHeight(std::abs(line.y2 - line.y1));
        // Centres the picture on the line: a thickness of 9 starts 4 to the left.
        image->setX(line.x1 - std::trunc(thickness / 2));
        image->setY(std::min(line.y1, line.y2));
    } else {
        // Turned a quarter: its height runs along x, its width across y.
        image->setHeight(std::abs(line.x2 - line.x1));
        // The negative turn makes the height run right from x and the width run upwards from y, so
        // y is moved down by half the thickness: at y 161 and thickness 9, the picture spans 156
        // to 165.
        image->setRotation(-QUARTER_TURN);
        image->setX(std::min(line.x1, line.x2));
        image->setY(line.y1 + std::trunc(thickness / 2));
    }
    _lineLayer->addChild(image);
    _segmentImages.push_back(image);
}

// Takes its own flag because a junction may be lit where the lines are not. The picture goes on
// the page itself, above the nodes, and must therefore let taps through.
void AcdemyDeatilPage::dot(double x, double y, bool lit) {
    const Dot point{int(std::trunc(x)), int(std::trunc(y)), lit};
    _dots.push_back(point);
    auto image = engine::SkinAssets::image(lit ? "img_CircleNoNum" : "img_CircleNum");
    if (!image) return;
    image->setX(point.x - std::trunc(image->width() / 2));
    image->setY(point.y - std::trunc(image->height() / 2));
    image->setTouchable(false);
    addChild(image);
    _dotImages.push_back(image);
}

void AcdemyDeatilPage::openNode(AcdemyDeatilItem& node) {
    engine::RenderParams params{{"width", _pageWidth - _pageWidth / 8},
                                {"height", POPUP_HEIGHT},
                                {"name", node.title()},
                                {"techId", double(node.techId())},
                                {"catalog", node.catalog()},
                                {"iconNum", node.iconStr()},
                                {"guy", node.guy()},
                                {"backTouchable", true}};
    Suspend::showRender<AcdemyDeatialSuspend>(params);
    // The step ends only when startStep armed it and the first node is opened; scrolling, locked
    // by that step, is then given back.
    if (_noobArmed && !_nodes.empty() && &node == _nodes.front().get()) {
        _noobArmed = false;
        setVerticalScrollPolicy(rt::ScrollPolicy::AUTO);
        NoobManager::getInstance().finishStep("step_204");
    }
}

bool AcdemyDeatilPage::startStep(const std::string& style) {
    if (_nodes.empty()) return false;
    if (_shaded) {
        // A highlight over the cover would leave nothing to tap: the player is told what opens the
        // category and the tutorial lets go.
        HintView::hint(AcademyLogic::techTypeCondition(_category));
        return false;
    }
    const auto& first = _nodes.front();
    if (first->stage()) NoobView::showArrowRect(first->getBounds(first->stage()), style);
    // Keeps the first node in place under its highlight until it is opened.
    setVerticalScrollPolicy(rt::ScrollPolicy::OFF);
    _noobArmed = true;
    return true;
}

void AcdemyDeatilPage::dispose() {
    // Leaves the tutorial first, so no step can reach a page whose nodes are going.
    NoobManager::getInstance().remove(this);
    clearLinks();
    for (const auto& node : _nodes) node->dispose();
    _nodes.clear();
    _grid.clear();
    _rows.clear();
    _lineLayer.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
