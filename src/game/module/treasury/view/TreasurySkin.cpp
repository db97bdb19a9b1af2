/*
 * Builds a list with one row per bank plan and a single countdown bar that is moved under the row
 * of the current investment. update() works out the row states from TreasuryData, keeps them by
 * plan id and repaints the rows at hand; other rows get theirs through restore(). Until
 * initialize() has made list and bar, update() does nothing.
 */
#include "game/module/treasury/view/TreasurySkin.h"

#include <algorithm>
#include <any>

#include "engine/configs/StageConstants.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JList.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/progress/ServerCountdown.h"
#include "game/data/datas/TreasuryData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/treasury/logic/TreasuryNetLogic.h"
#include "game/module/treasury/logic/TreasuryRules.h"
#include "game/module/treasury/view/TreasuryItem.h"

namespace game {

namespace {

constexpr double LIST_MARGIN = 10;

}  // namespace

TreasurySkin::TreasurySkin() {
    showBg = true;
}

TreasurySkin::~TreasurySkin() = default;

void TreasurySkin::initialize() {
    BuildingBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    // The floor of 1 keeps the width positive: a container 15 wide gives 1, not -5.
    const double rowWidth = std::max(1.0, width - ROW_NARROWING);
    _ids = TreasuryRules::planIds();
    _list = std::make_shared<engine::JList>(
        rowWidth, std::max(1.0, height - 2 * LIST_MARGIN),
        [this, rowWidth] {
            // Each row gets a callback to restore(), which sets its state from the map by the id
            // it holds at that moment.
            return engine::JOpenListItem::create<TreasuryItem>(rowWidth,
                                                               [this](TreasuryItem& row) { restore(row); });
        },
        std::max<uint32_t>(1, uint32_t(_ids.size())));
    _list->setX(LIST_MARGIN);
    _list->setY(LIST_MARGIN);
    _container->addChild(_list);
    _list->setDatas(std::vector<std::any>(_ids.begin(), _ids.end()));
    _lineTime = std::make_shared<ProgressTime>(std::max(1.0, width - BAR_NARROWING));
    _lineTime->setIsLastLine(true);
    _lineTime->textField()->setText(TypeTexts::word("Treasury.lineTime"));
    _lineTime->setVisible(false);
    _list->addLastChild(_lineTime, 0);
    // Asked for last, when the list and the bar are in place for the answer.
    TreasuryNetLogic::requestDate();
}

std::vector<std::shared_ptr<TreasuryItem>> TreasurySkin::rows() const {
    std::vector<std::shared_ptr<TreasuryItem>> out;
    // There is no list before initialize() or after dispose(); setBuildData() then just keeps the
    // record.
    if (!_list) return out;
    for (const auto& row : _list->items())
        if (auto item = std::dynamic_pointer_cast<TreasuryItem>(row)) out.push_back(item);
    return out;
}

void TreasurySkin::setBuildData(BuildDataVo* value) {
    _buildData = value;
    for (const auto& row : rows()) restore(*row);
}

int TreasurySkin::rowState(uint32_t id) const {
    auto found = _rowStates.find(id);
    // update() stores a state for the invested plan alone, so a plan without an entry is idle.
    return found == _rowStates.end() ? TreasuryItem::SHOW_IDLE : found->second;
}

void TreasurySkin::restore(TreasuryItem& row) const {
    row.ShowState(rowState(row.id()), _buildData);
}

void TreasurySkin::update() {
    if (!_lineTime || !_list) return;
    // The bar is stopped and hidden first, so a countdown from an earlier investment does not run
    // on when there is none now.
    _lineTime->stop();
    _lineTime->setVisible(false);
    _rowStates.clear();
    const auto& investment = TreasuryData::getInstance().getCurentTreasuryData();
    const auto slot =
        investment ? std::find(_ids.begin(), _ids.end(), uint32_t(investment->idInvestment)) : _ids.end();
    // No investment and an investment in an unlisted plan both end here: the rows stay idle and
    // the bar hidden.
    if (slot != _ids.end()) {
        const uint32_t now = serverNowSeconds();
        // The second of expiry counts as matured: with an expiry of 1000, 999 still runs and 1000
        // does not.
        const bool matured = int64_t(now) >= investment->nExpiredTime;
        _rowStates[*slot] = matured ? TreasuryItem::SHOW_MATURED : TreasuryItem::SHOW_RUNNING;
        // Rows stand one row height and gap apart, whether in view or not.
        const double rowTop = double(slot - _ids.begin()) * (_list->rowHeight() + _list->gap());
        _lineTime->setX((_list->rowWidth() - _lineTime->width()) / 2);
        // With rows 90 high and a gap of 10, the third plan's row starts at 200 and the bar stands
        // at 280.
        _lineTime->setY(rowTop + BAR_BELOW_ROW);
        if (!matured) {
            startServerCountdown(*_lineTime, now, uint32_t(investment->nExpiredTime));
            _lineTime->setVisible(true);
        }
    }
    for (const auto& row : rows()) restore(*row);
}

void TreasurySkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void TreasurySkin::dispose() {
    // The bar is stopped and disposed before the list that holds it. With both pointers empty, a
    // later update() returns at once.
    if (_lineTime) {
        _lineTime->stop();
        _lineTime->dispose();
    }
    _lineTime.reset();
    if (_list) {
        _list->removeFromParent();
        _list->dispose();
    }
    _list.reset();
    _buildData = nullptr;
    BuildingBaseSkin::dispose();
}

}  // namespace game
