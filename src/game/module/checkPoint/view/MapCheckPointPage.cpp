/*
 * Lays one chapter out as nine nodes on a winding path and keeps them in step with the chapter's
 * rows and the stored stage states. setData passes the chapter number to fill, which finds the
 * rows, builds the nodes on first use and then either asks for the states or applies them through
 * updateCheckPointData. While _chapter is 0 the page has nothing to show, and both updates and
 * taps stop there. A tap is judged in onTap by the rows and the store, not by what the node
 * displays.
 */
#include "game/module/checkPoint/view/MapCheckPointPage.h"

#include <cmath>
#include <numbers>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/CheckPointDetailInfoCfgVo.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/checkPoint/logic/CheckPointDialogs.h"
#include "game/module/checkPoint/logic/CheckPointNetLogic.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/checkPoint/view/CheckpointAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointItem.h"
#include "game/module/checkPoint/view/MapCheckPointPassAwardAlertRender.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/core/LanguageText.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TapGesture.h"

namespace game {

namespace {

constexpr uint32_t OPEN_STEP = 503, STAGE_STEP = 505;
constexpr double AWARD_WIDTH = 560, AWARD_HEIGHT = 410;
// The tutorial's frame around the first node leaves out the energy plate.
constexpr double NOOB_CUT = 30;
// Room between an arrow leading down and the nodes above and under it.
constexpr double ARROW_CLEARANCE = 2;

bool tutorialAt(uint32_t step) {
    return NoobData::index == step && !NoobData::outCmpl;
}

}  // namespace

MapCheckPointPage::MapCheckPointPage(double width, double height, std::string mapId)
    : _width(width), _height(height), _mapId(std::move(mapId)) {
    // A clear base the page's size: the page turner lays one page per view.
    auto base = std::make_shared<rt::Quad>(width, height, 0x000000);
    base->setAlpha(0);
    addChild(base);
    _registration = InterFaceRegistration(this);
    // The manager gets a bare pointer, so both dispose() and the destructor take it back; a page
    // destroyed without dispose() is covered too.
    NoobManager::getInstance().add(this);
}

MapCheckPointPage::~MapCheckPointPage() {
    NoobManager::getInstance().remove(this);
}

std::shared_ptr<MapCheckPointItem> MapCheckPointPage::node(size_t index) const {
    return index < _nodes.size() ? _nodes[index] : nullptr;
}

// Takes the chapter as int or uint32_t. A negative number or any other type becomes chapter 0,
// which fill shows as an empty page.
void MapCheckPointPage::setData(const std::any& data) {
    engine::JTurnPageRender::setData(data);
    uint32_t chapter = 0;
    if (const auto* n = std::any_cast<int>(&data))
        chapter = *n > 0 ? uint32_t(*n) : 0;
    else if (const auto* u = std::any_cast<uint32_t>(&data))
        chapter = *u;
    fill(chapter);
}

void MapCheckPointPage::buildNodes() {
    // The nodes are built once and reused for each later chapter; fill only changes what they
    // show.
    if (!_nodes.empty()) return;
    for (size_t i = 0; i < NODES; ++i) _nodes.push_back(std::make_shared<MapCheckPointItem>());
    const double nodeW = _nodes[0]->nodeWidth(), nodeH = _nodes[0]->nodeHeight();
    // Shares the width left between three columns: for a page 600 wide, (600 - 50 - 420) / 2 = 65,
    // so the columns start at 25, 230 and 435 and the last ends 25 from the edge. A narrower page
    // gets no negative gap.
    const double gap = std::max(0.0, (_width - 2 * SIDE - 3 * nodeW) / 2);
    auto columnX = [&](size_t column) { return SIDE + double(column) * (nodeW + gap); };
    // The rows stand far enough apart for the arrow leading down between them, clear of both rows' nodes,
    // as far as the page's height allows.
    const auto probe = engine::SkinAssets::image("img_checkPointJT");
    // The arrow leading down is turned by a quarter, so its width is the height it takes up
    // between the rows.
    const double downLength = probe ? probe->width() + 2 * ARROW_CLEARANCE : 0;
    // On a page 600 high with nodes of 154, the gap may grow to (600 - 462) / 2 = 69. An arrow 60
    // wide asks for 64 and gets it; one 80 wide gets 69. ROW_GAP is the floor even where the rows
    // then run past the page.
    const double rowGap = std::max(ROW_GAP, std::min(downLength, (_height - 3 * nodeH) / 2));
    auto rowY = [&](size_t row) { return double(row) * (nodeH + rowGap); };
    // Row 1 runs left to right, row 2 back, row 3 left to right again.
    for (size_t i = 0; i < NODES; ++i) {
        const size_t row = i / 3, step = i % 3;
        // Node 3 lands in column 2, right under node 2, and node 5 in column 0, right above node
        // 6, so the path never jumps across the page.
        const size_t column = row == 1 ? 2 - step : step;
        _nodes[i]->setX(columnX(column));
        _nodes[i]->setY(rowY(row));
        addChild(_nodes[i]);
        listenTaps(i);
    }
    _nodes[7]->setState(MapCheckPointItem::BOSS);
    _nodes[CHEST]->setAwardState(false);

    // Half the height of the node's picture area, not of the whole node, so the arrows point from
    // picture to picture.
    const double pictureMid = 50;
    auto arrow = [&](double x, double y, double rotation, bool mirrored) {
        auto image = engine::SkinAssets::image("img_checkPointJT");
        if (!image) return;
        // With the pivot in the middle, x and y give the arrow's centre, and turning or mirroring
        // leaves it in place.
        image->setPivotX(image->width() / 2);
        image->setPivotY(image->height() / 2);
        image->setX(x);
        image->setY(y);
        image->setRotation(rotation);
        if (mirrored) image->setScaleX(-1);
        image->setTouchable(false);
        addChildAt(image, 0);
        _arrows.push_back(image);
    };
    // Two arrows per row, mirrored in the row that runs back. With the two leading down that makes
    // eight, one between each pair of neighbours on the path.
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 2; ++column)
            arrow(columnX(column) + nodeW + gap / 2, rowY(row) + pictureMid, 0, row == 1);
    const double down = std::numbers::pi / 2;
    arrow(columnX(2) + nodeW / 2, rowY(1) - rowGap / 2, down, false);
    arrow(columnX(0) + nodeW / 2, rowY(2) - rowGap / 2, down, false);
}

void MapCheckPointPage::listenTaps(size_t index) {
    // Just over the slop: a touch that ends TAP_SLOP away is still a tap.
    static const double most = std::nextafter(TAP_SLOP, TAP_SLOP + 1);
    _taps.push_back(std::make_shared<rt::TapGesture>(
        _nodes[index], [this, index](const rt::Touch&) { onTap(index); }, most));
}

void MapCheckPointPage::clearNodes(size_t from) {
    // Stops before the chest, which keeps its award state. Does nothing before the nodes are built
    // or when `from` is 8 or more.
    for (size_t i = from; i < CHEST && i < _nodes.size(); ++i) {
        _nodes[i]->setItemName("");
        _nodes[i]->setPassVisible(false);
        clearStage(i);
    }
}

void MapCheckPointPage::clearStage(size_t index) {
    // As the node was built: a stage without its detail shows no cost, lock or state of the chapter before.
    auto& item = *_nodes[index];
    item.setEnergyValue(0);
    item.setLockBo(true);
    const uint32_t built = index == 7 ? MapCheckPointItem::BOSS : MapCheckPointItem::NO_LOCK;
    // setState replaces the picture object each time, so it is skipped when the state is already
    // right.
    if (item.state() != built) item.setState(built);
}

void MapCheckPointPage::showBoard(bool value) {
    for (const auto& node : _nodes) node->setVisible(value);
    for (const auto& arrow : _arrows) arrow->setVisible(value);
}

void MapCheckPointPage::fill(uint32_t chapter) {
    // Must run before _chapter is reset, as it compares with the chapter shown so far. Refilling
    // the same chapter leaves the nodes as they are until the update.
    if (chapter != _chapter) clearNodes();
    // Zero until the rows are found, so the early return below leaves a page that ignores taps and
    // updates.
    _chapter = 0;
    _rankList.clear();
    auto object = chapter ? MapInfoData::getInstance().getVoById64(_mapId) : nullptr;
    // No chapter, or one without its rows: the page shows no stage and nothing of the chapter before.
    if (!object || !CountryCheckPointLogic::getInstance().getChapterRow(object->sType, chapter)) {
        showBoard(false);
        return;
    }
    buildNodes();
    showBoard(true);
    _chapter = chapter;
    _type = object->sType;
    _rankList = CountryCheckPointLogic::getInstance().getModeCheckPointInfoCfgVo(_type, chapter);
    if (!CheckPointData::getInstance().initQuest) {
        // Filling the same chapter again while the states are still awaited sends no second query;
        // another chapter does.
        if (_queried != chapter) CheckPointNetLogic::queryCompleteCheckPoint();
        _queried = chapter;
    } else {
        updateCheckPointData();
    }
    if (tutorialAt(OPEN_STEP)) NoobManager::getInstance().finishStep("step_503");
}

void MapCheckPointPage::updateCheckPointData() {
    if (_chapter == 0 || _nodes.empty()) return;
    const CheckPointData& store = CheckPointData::getInstance();
    auto& rules = CountryCheckPointLogic::getInstance();
    clearNodes(_rankList.size());  // the stages the chapter lacks
    // A chapter with six rows fills nodes 0 to 5, and nodes 6 and 7 were cleared above. Rows past
    // the eighth have no node.
    for (size_t i = 0; i < CHEST && i < _rankList.size(); ++i) {
        const auto& row = _rankList[i];
        auto& item = *_nodes[i];
        item.setPassVisible(store.judgeCheckPointBo(row->typeId));
        item.setItemName(TypeTexts::dbName(row->name));
        auto detail = rules.getCheckPointDetailCfgVo(row->typeId);
        if (!detail) {
            clearStage(i);
            continue;
        }
        item.setEnergyValue(detail->costEnergy);
        // The very first stage has no lock to work out: it keeps the open look it was built with,
        // or was given back by clearStage.
        if (_chapter == 1 && i == 0) continue;
        const bool open = store.judgeCheckPointBo(row->pretypeId);
        item.setLockBo(open);
        // The last stage keeps its boss picture even when closed; there only the lock and the grey
        // name tell.
        if (i != 7) item.setState(open ? MapCheckPointItem::NO_LOCK : MapCheckPointItem::LOCK);
    }
    const uint32_t boss = _rankList.size() > 7 ? _rankList[7]->typeId : 0;
    auto record = store.getOne(boss);
    // Collected only if the eighth stage has a record with the award taken. No record, or an award
    // not taken, shows the chest as waiting.
    _nodes[CHEST]->setAwardState(record && record->sGotFirstPassAward == 1);
}

void MapCheckPointPage::onTap(size_t index) {
    if (_chapter == 0) return;
    try {
        if (index == CHEST) {
            engine::JAlert::showRender<MapCheckPointPassAwardAlertRender>(
                engine::RenderParams{{"renderWidth", AWARD_WIDTH},
                                     {"renderHeight", AWARD_HEIGHT},
                                     {"infoType", _chapter},
                                     {"type", _type}});
            return;
        }
        if (index >= _rankList.size()) return;
        const auto& row = _rankList[index];
        auto& rules = CountryCheckPointLogic::getInstance();
        // A pretypeId of 0 means no stage has to be passed first. Otherwise the tip names the
        // stage that is still missing, or leaves the name out if its row is not found.
        if (row->pretypeId != 0 && !CheckPointData::getInstance().judgeCheckPointBo(row->pretypeId)) {
            auto before = rules.getCheckPreTypeCfgVo(_type, row->pretypeId);
            CheckPointDialogs::tip("checkPoint.tips",
                                   languageText("checkPoint.tipsDes") +
                                       (before ? TypeTexts::dbName(before->name) : std::string()) +
                                       languageText("checkPoint.tipsDesUP"));
            return;
        }
        auto detail = rules.getCheckPointDetailCfgVo(row->typeId);
        if (!detail) return;
        // Energy equal to the cost is enough: a stage costing 6 opens with 6 and warns with 5.
        if (detail->costEnergy > CountryCheckPointLogic::currentEnergy()) {
            CheckPointDialogs::energyWarn("chooseMilitary.tipsDes3");
            return;
        }
        engine::JAlert::showRender<CheckpointAlertRender>(
            engine::RenderParams{{"checkPointId", row->typeId}, {"mapBuildId", _mapId}});
        // Comes after the dialog call, so the tutorial does not move on if showing it throws.
        if (tutorialAt(STAGE_STEP)) NoobManager::getInstance().finishStep("step_505");
    } catch (const std::exception& e) {
        rt::traceErrorf("campaign book: dialog not shown: {}", e.what());
    }
}

std::string MapCheckPointPage::noobId() const {
    return NoobData::index <= STAGE_STEP ? "step_505" : "";
}

bool MapCheckPointPage::startStep(const std::string& style) {
    // The frame is measured in stage coordinates from the first node, so the step cannot start off
    // the stage or before the first chapter is filled.
    if (!stage() || _nodes.empty()) return false;
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith("checkpointGrideReturn");
    rt::Rectangle frame = _nodes[0]->getBounds(stage());
    frame.height = std::max(0.0, frame.height - NOOB_CUT);
    NoobView::showArrowRect(frame, style);
    return true;
}

void MapCheckPointPage::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    NoobManager::getInstance().remove(this);
    // The tap handlers capture a bare this, so they are disposed before the nodes go. With _nodes
    // empty, a late updateCheckPointData returns at once.
    for (const auto& tap : _taps) tap->dispose();
    _taps.clear();
    _nodes.clear();
    _arrows.clear();
    engine::JTurnPageRender::dispose();
}

}  // namespace game
