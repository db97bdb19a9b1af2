/*
 * Builds one skill tree from the static rows of its class and draws the lines that join each node
 * to its parents. The constructor orders the rows, makes one node per row and files it by row and
 * column; drawAll then finds each parent through that grid. _rows and _nodes run in parallel, so
 * an index into one serves the other. _lit is shared state: it must be set before bar or joint
 * runs, since both take their picture and flag from it. The reset button opens a prompt whose
 * close callback sends the request.
 */
#include "game/module/skill/view/SkillTreePage.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/SkillCfgVo.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/logic/SkillLogic.h"
#include "game/module/hero/logic/SkillNetLogic.h"
#include "game/module/hero/logic/SkillStatic.h"
#include "game/module/skill/view/HeroDeatialSuspend.h"
#include "game/module/skill/view/SkillDetailItem.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double RESET_WIDTH = 210, RESET_HEIGHT = 70;
// The reset item's shop.
constexpr uint32_t RESET_SHOP = 1001;

// Drops the fraction and holds negatives at 0, so 12.7 gives 12 and -3.5 gives 0.
double whole(double value) {
    return std::max(0.0, std::trunc(value));
}

}  // namespace

SkillTreePage::SkillTreePage(double width, double height, uint32_t skillClass)
    : JScrollContainer(width, height), _width(width), _skillClass(skillClass) {
    auto des = std::make_shared<engine::JTextField>(width, DES_HEIGHT,
                                                    TypeTexts::word("heroAndSkill.skill.skillDes"), 0xFFFFFF);
    des->setFontSize(18);
    des->setTouchable(false);
    addChild(des);
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->skilltype)
            if (entry.row->skilltype == _skillClass) _rows.push_back(entry.row);
    // Without rows the page ends up with its description alone: no tree, no button and no
    // registration.
    if (_rows.empty()) {
        HintView::hint(TypeTexts::word("skill.error1"));
        return;
    }
    // Both ordering steps must come before the nodes are made, because nodes are matched to rows
    // by index from then on.
    std::sort(_rows.begin(), _rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    SkillLogic::getInstance().getNewRankArr(_rows);
    _tree = std::make_shared<rt::Sprite>();
    _barLayer = std::make_shared<rt::Sprite>();
    _jointLayer = std::make_shared<rt::Sprite>();
    _barLayer->setTouchable(false);
    _jointLayer->setTouchable(false);
    // The adding order is the stacking order: bars lie under joints, and both lie under the nodes
    // added in the loop.
    _tree->addChild(_barLayer);
    _tree->addChild(_jointLayer);
    for (const auto& row : _rows) {
        auto node = engine::JUnit::create<SkillDetailItem>(
            row->catalog, row->icon, SkillDetailItem::rowText(row->name),
            [this](SkillDetailItem& tapped) { onNode(tapped); });
        node->setName("skill_" + std::to_string(row->id));
        node->row = row->row;
        node->col = row->col;
        node->maximum = row->maxlevel;
        node->setId(row->id);
        place(*node);
        _tree->addChild(node);
        // The grid holds plain pointers that stay valid through the shared ones in _nodes, so the
        // two must be cleared together.
        _grid[{row->row, row->col}] = node.get();
        _nodes.push_back(node);
    }
    // Every node is placed before any connector, so a parent placed after its child is joined at once.
    drawAll();
    // Centred once the nodes and connectors are in, so that they count in the measured width.
    _tree->setX(std::trunc((width - _tree->width()) / 2));
    _tree->setY(DES_HEIGHT);
    addChild(_tree);
    _reset = std::make_shared<GreenButton>(TypeTexts::word("heroAndSkill.skill.resetSkill"), RESET_WIDTH,
                                           RESET_HEIGHT);
    _reset->setName("btn_reset");
    _reset->setX((width - RESET_WIDTH) / 2);
    _reset->setY(_tree->y() + _nodes.back()->y() + _nodes.back()->getHeight() + 20);
    addChild(_reset);
    _resetTap = _reset->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onReset(); });
    // Registering comes last, when the nodes and layers that update works on exist.
    _registration = InterFaceRegistration(this);
}

SkillTreePage::~SkillTreePage() = default;

// Turns the 1-based row and column into a position. Hero rows 1 and 2 and monster row 2 are set
// two gaps apart and shifted right by half a node; the other rows use one gap. With w = 100,
// column 2 lands at 180 + 50 = 230 on a shifted row and at 140 on the others.
void SkillTreePage::place(SkillDetailItem& node) const {
    const double w = node.getWidth(), h = node.getHeight();
    const double col = double(node.col) - 1, row = double(node.row) - 1;
    double x = 0, y = 0;
    if (_skillClass == HERO_TREE) {
        x = node.row <= 2 ? (w + 2 * GAP) * col + w / 2 : (w + GAP) * col;
        // Hero row 2 is pushed one gap further down than the regular step: with h = 100, rows 1 to
        // 3 start at 40, 260 and 400.
        y = node.row == 2 ? row * (h + 3 * GAP) + TOP : row * (h + 2 * GAP) + TOP;
    } else {
        x = node.row == 2 ? (w + 2 * GAP) * col + w / 2 : (w + GAP) * col;
        y = row * (h + GAP) + TOP;
    }
    node.setX(x);
    node.setY(y);
}

void SkillTreePage::update() {
    // The id does not change; setting it again is how a node is made to refresh.
    for (const auto& node : _nodes) node->setId(node->id());
    drawAll();
}

// Starts from empty records and layers, so repeated calls do not pile connectors on top of each
// other.
void SkillTreePage::drawAll() {
    _bars.clear();
    _joints.clear();
    _barLayer->removeChildren();
    _jointLayer->removeChildren();
    for (size_t i = 0; i < _nodes.size(); ++i) {
        _lit = SkillLogic::getInstance().judgePreLine(_rows[i].get());
        // The node keeps the opposite of _lit as its guy flag, which onNode turns back into
        // lineBo.
        _nodes[i]->setGuy(!_lit);
        drawConnectors(i);
    }
}

void SkillTreePage::drawConnectors(size_t index) {
    const SkillDetailItem& child = *_nodes[index];
    const auto entries = _rows[index]->lines();
    for (size_t entry = 0; entry < entries.size(); ++entry) {
        // An entry that is no row and column pair, or that names an empty cell, draws nothing but
        // still counts, because the connector shapes depend on the entry's index and on the number
        // of entries.
        if (entries[entry].size() != 2) continue;
        auto found = _grid.find({entries[entry][0], entries[entry][1]});
        if (found == _grid.end()) continue;
        if (_skillClass == HERO_TREE)
            heroConnector(child, *found->second, entry);
        else
            monsterConnector(index, child, *found->second, entry, entries.size());
    }
}

// Draws the line from one parent in a shape chosen by the child's cell. The outer columns of row 3
// step sideways and then drop, row 2 is reached through a horizontal line below the parent, and
// the rest get a single bar.
void SkillTreePage::heroConnector(const SkillDetailItem& child, const SkillDetailItem& parent, size_t entry) {
    const double px = parent.lineX(), py = parent.lineY(), W = parent.getWidth(), H = parent.getHeight();
    // A link within one row, other than row 1, takes its light from the row sameRowCfgVo finds for
    // the parent's cell, not from the child's own prerequisites.
    if (parent.row == child.row && child.row != 1) {
        auto beside = SkillLogic::getInstance().sameRowCfgVo(parent.row, parent.col, _skillClass);
        _lit = SkillLogic::getInstance().judgePreLine(beside.get());
    }
    if (child.row == 3 && child.col == 1) {
        bar(px, py, px - 3 * W / 4, py);
        joint(px - 3 * W / 4, py);
        bar(px - 3 * W / 4, py, child.line1X(), child.lineY());
    } else if (child.row == 3 && child.col == 3 && parent.row != child.row) {
        bar(px, py, px + 3 * W / 4, py);
        joint(px + 3 * W / 4, py);
        bar(px + 3 * W / 4, py, child.line2X(), child.lineY());
    } else if (child.row == 2) {
        // The horizontal line runs half a node and one gap below the parent's line point: py = 90
        // and H = 100 give 180.
        const double y0 = py + H / 2 + GAP;
        if (entry == 0 && child.col == 1) {
            const double side = px + W / 2 + GAP;
            joint(side, py);
            bar(side, py, side, y0);
            joint(side, y0);
            bar(side, y0, px, y0);
        } else if (entry == 1 && child.col == 2) {
            // Parents in columns 1 and 2 of row 1 stand W + 2 * GAP apart, so their lines meet at
            // one x: with W = 100 and px at 100 and 280, the first gives 100 + 90 and this one 280
            // - 90, both 190.
            bar(px - W / 2 - GAP, y0, px, y0);
        }
        // A child straight below its parent has no corner here and so gets no joint.
        if (px != child.lineX()) joint(child.lineX(), y0);
        bar(child.lineX(), y0, child.lineX(), child.lineY());
    } else {
        bar(px, py, child.lineX(), child.lineY());
    }
}

// The number of parents picks the shape. One parent leads sideways and then down, three gather on
// a line below them, and other counts are drawn just for the first two entries of row 3, column 2.
// Cells outside these cases get no connector.
void SkillTreePage::monsterConnector(size_t index, const SkillDetailItem& child,
                                     const SkillDetailItem& parent, size_t entry, size_t entries) {
    const double px = parent.lineX(), py = parent.lineY(), W = parent.getWidth(), H = parent.getHeight();
    const double tx = child.lineX(), ty = child.lineY();
    // True when the next row in the list stands in the same tree row and has three parents. This
    // relies on the list order, as it looks no further than the direct neighbour.
    const bool doubleBar = child.col == 2 && index + 1 < _rows.size() && _rows[index + 1]->row == child.row &&
                           _rows[index + 1]->lines().size() == 3;
    if (entries == 1) {
        if (child.row == 3 && child.col == 1) {
            bar(px, py, px - 3 * W / 4, py);
            joint(px - 3 * W / 4, py);
            bar(px - 3 * W / 4, py, child.line1X(), ty);
        } else if (child.row == 3 && child.col == 3) {
            bar(px, py, px + 3 * W / 4, py);
            joint(px + 3 * W / 4, py);
            bar(px + 3 * W / 4, py, child.line2X(), ty);
        } else if (child.row == 2 && (child.col == 1 || child.col == 2)) {
            // The turn lies W - GAP from the parent's line: with W = 100 and px = 200, column 1
            // turns at 140 and column 2 at 260.
            const double side = child.col == 1 ? px - W + GAP : px + W - GAP;
            bar(px, py, side, py);
            joint(side, py);
            bar(side, py, side, ty);
        }
    } else if (entries == 3) {
        // y2 lies 50 below y1: py = 90 and H = 100 give 180 and 230.
        const double y1 = py + H / 2 + GAP, y2 = py + H / 2 + 2 * GAP + 10;
        bar(px, py, px, y1);
        joint(px, y1);
        if (entry != 1) {
            bar(px, y1, tx, y1);
            if (doubleBar) bar(px, y2, tx, y2);
        } else {
            // With px equal to tx this is the upright step from y1 to y2; otherwise bar lays it
            // flat at y1, the smaller height.
            bar(px, y1, tx, y2);
        }
        if (doubleBar) joint(px, y2);
        // One entry draws the final drop for all three, so that equal bars are not stacked.
        if (entry == 0) bar(tx, y2, tx, ty);
    } else if (child.row == 3 && child.col == 2 && entry == 0) {
        bar(px, py, tx, ty);
        joint(px + W / 2 + GAP, py);
        bar(px + W / 2 + GAP, py, px + W / 2 + GAP, ty);
    } else if (child.row == 3 && child.col == 2 && entry == 1) {
        bar(px, py, tx, ty);
    }
}

void SkillTreePage::bar(double fx, double fy, double tx, double ty) {
    // Truncating comes before the comparison, so ends at 125.25 and 125.75 both become 125 and
    // count as one upright line. The ends may come in either order: (300, 80) to (180, 80) is
    // stored at x 180 with length 120.
    fx = whole(fx), fy = whole(fy), tx = whole(tx), ty = whole(ty);
    if (fx == tx && fy == ty) return;
    Bar shown;
    shown.lit = _lit;
    shown.vertical = fx == tx;
    shown.x = shown.vertical ? fx : std::min(fx, tx);
    shown.y = std::min(fy, ty);
    shown.length = shown.vertical ? std::abs(fy - ty) : std::abs(fx - tx);
    // Recorded before the picture is fetched, so bars() holds the layout even when the image is
    // missing.
    _bars.push_back(shown);
    auto image = engine::SkinAssets::image(_lit ? "img_keji" : "img_keji_");
    if (!image) return;
    const double thick = image->width();
    // The length is set as height while the picture is still upright, ahead of the turn below.
    image->setHeight(shown.length);
    if (shown.vertical) {
        image->setX(shown.x - thick / 2);
        image->setY(shown.y);
    } else {
        // A quarter turn lays the upright picture along the line.
        image->setRotation(-M_PI / 2);
        image->setX(shown.x);
        // After the turn the picture reaches up from its y, so half the thickness is added to
        // centre it on the line.
        image->setY(shown.y + thick / 2);
    }
    _barLayer->addChild(image);
}

void SkillTreePage::joint(double x, double y) {
    // Truncated the same way as bar ends, so a joint sits exactly on its corner.
    x = whole(x), y = whole(y);
    _joints.push_back({x, y, _lit});
    auto image = engine::SkinAssets::image(_lit ? "img_CircleNoNum" : "img_CircleNum");
    if (!image) return;
    image->setX(x - image->width() / 2);
    image->setY(y - image->height() / 2);
    _jointLayer->addChild(image);
}

void SkillTreePage::onNode(SkillDetailItem& node) {
    Suspend::showRender<HeroDeatialSuspend>(engine::RenderParams{{"width", _width - 90},
                                                                 {"height", 555.0},
                                                                 {"name", node.title()},
                                                                 {"techId", node.id()},
                                                                 {"catalog", node.catalog()},
                                                                 {"iconNum", node.iconNum()},
                                                                 {"lineBo", !node.guy()},
                                                                 {"backTouchable", true}});
}

void SkillTreePage::onReset() {
    if (!SkillInfoData::getInstance().getSkill(_skillClass)) {
        HintView::hint(TypeTexts::word("item.hint9"));
        return;
    }
    const bool hero = _skillClass == HERO_TREE;
    // The callback copies the flag and does not hold the page, so it still works if the page goes
    // away while the prompt is open.
    UseItenPrompt::CloseFunc send = [hero](const std::any&) {
        if (hero)
            SkillNetLogic::resetCommon();
        else
            SkillNetLogic::resetMonster();
    };
    engine::JAlert::showRender<UseItenPrompt>(engine::RenderParams{
        {"type", hero ? SkillStatic::RESET_HERO_SKILL_TYPE : SkillStatic::RESET_MANSTER_SKILL_TYPE},
        {"renderHeight", 330.0},
        {"title", TypeTexts::word("CentralCitySkin.Arltitle")},
        {"effect1", 0u},
        {"effect2", 0u},
        {"BuyType", RESET_SHOP},
        {"closeFunc", send}});
}

void SkillTreePage::dispose() {
    // The registration and the tap listener go first, before the nodes that update walks through
    // are torn down.
    _registration.reset();
    _resetTap.reset();
    for (const auto& node : _nodes) node->dispose();
    _nodes.clear();
    _grid.clear();
    _reset.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
