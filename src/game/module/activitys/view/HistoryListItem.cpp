/*
 * Builds one winner row in the constructor: frame, highlight, medal, rank, name, arrow and label
 * all go into _body, which also carries the tap gesture. The stored run is searched once for the
 * name, so a row does not follow later changes of the store. A tap hands the run's begin time and
 * the rank to the dialog, not the line itself.
 */
#include "game/module/activitys/view/HistoryListItem.h"

#include <algorithm>
#include <exception>

#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "game/module/activitys/view/ActivityHistoryDefailView.h"
#include "game/module/activitys/view/ActivityRowParts.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/input/TapGesture.h"

namespace game {

namespace {

constexpr double MEDAL_X = 10;

// The first line of the run with that rank, or null.
const ActivityRankVo* lineOf(uint32_t beginTime, uint32_t rank) {
    // The returned pointer owns nothing and points into a line of the stored run, so use it at
    // once and do not keep it.
    auto run = ActivityData::getInstance().getRankdateList(beginTime);
    if (!run) return nullptr;
    for (const auto& line : run->vos)
        if (line && line->nRank == rank) return line.get();
    return nullptr;
}

}  // namespace

HistoryListItem::HistoryListItem(uint32_t beginTime, uint32_t rank, double width)
    : _beginTime(beginTime), _rank(rank), _body(std::make_shared<rt::Sprite>()) {
    addChild(_body);
    ActivityRowParts::yellowFrame(*_body, width, HEIGHT);
    // This range also guards MEDALS[rank - 1] below: rank 0 would wrap to a huge index and rank 4
    // would read past the three names.
    _highlighted = rank >= 1 && rank <= 3;
    if (_highlighted) {
        // The highlight's two halves, the right one mirrored, behind the texts.
        const std::string name = "img_topBg" + std::to_string(rank);
        for (int half = 0; half < 2; ++half) {
            auto piece = engine::SkinAssets::image(name);
            if (!piece) continue;
            piece->setWidth(width / 2);
            piece->setHeight(HEIGHT);
            if (half == 1) {
                // Negating the present scale keeps the stretch to half the width, which a plain -1
                // would lose. The flipped piece extends to the left of its x, so it is placed at
                // the full width.
                piece->setScaleX(-piece->scaleX());
                piece->setX(width);
            }
            piece->setTouchable(false);
            _body->addChild(piece);
        }
        _medal = engine::SkinAssets::image(MEDALS[rank - 1]);
        if (_medal) {
            _medal->setX(MEDAL_X);
            _medal->setY((HEIGHT - _medal->height()) / 2);
            _medal->setTouchable(false);
            _body->addChild(_medal);
        }
    }
    const double textY = (HEIGHT - 30) / 2;
    // Dark on every rank: white digits do not read on the light medals and highlights.
    _rankText = ActivityRowParts::text(60, 30, 22, ActivityRowParts::DARK_BROWN, rt::HAlign::Center,
                                       std::to_string(rank));
    // A medal carries its rank, as the other rankings show it; a rank without one stands in the medals'
    // column, so that every name starts at the same place.
    const auto firstMedal = _medal ? nullptr : engine::SkinAssets::image(MEDALS[0]);
    // With a medal 70 wide, the rank text of 60 is centred at x 15 and the name starts at 90.
    // Without any medal picture the text's own width is the column, which puts the text at 10 and
    // the name at 80.
    const double column = _medal ? _medal->width() : firstMedal ? firstMedal->width() : _rankText->width();
    _rankText->setX(MEDAL_X + (column - _rankText->width()) / 2);
    _rankText->setY(textY);
    _body->addChild(_rankText);
    const ActivityRankVo* line = lineOf(beginTime, rank);
    // The larger of the two right ends counts, because a rank text wider than the medal sticks out
    // on both sides of the column.
    const double nameX = std::max(_rankText->x() + _rankText->width(), MEDAL_X + column) + 10;
    // A rank missing from the stored run still gets its row, with an empty name.
    _nameText = ActivityRowParts::text(width - nameX - 200, 30, 18, ActivityRowParts::DARK_BROWN,
                                       rt::HAlign::Left, line ? ActivityLogic::winnerName(*line) : "");
    _nameText->setX(nameX);
    _nameText->setY(textY);
    _body->addChild(_nameText);
    auto arrow = engine::SkinAssets::image("img_jiantou");
    // The right end of the free space, moved left by the arrow if there is one. With a width of
    // 600 and an arrow of 20 it is 560, so the label spans 400 to 550, 10 short of the arrow.
    double right = width - 20;
    if (arrow) {
        right -= arrow->width();
        arrow->setX(right);
        arrow->setY((HEIGHT - arrow->height()) / 2);
        arrow->setTouchable(false);
        _body->addChild(arrow);
    }
    auto label = ActivityRowParts::text(150, 30, 18, ActivityRowParts::DARK_BROWN, rt::HAlign::Right,
                                        TypeTexts::word("activity.historyListItem.des1"));
    label->setX(right - 160);
    label->setY(textY);
    _body->addChild(label);
    _body->setName("historyWinner" + std::to_string(rank));
    // The callback holds a bare this, so the gesture must not outlive the row; dispose drops it
    // before anything else.
    _tap = std::make_shared<rt::TapGesture>(_body, [this](const rt::Touch&) { onTap(); });
}

void HistoryListItem::onTap() const {
    try {
        engine::JAlert::showRender<ActivityHistoryDefailView>(
            engine::RenderParams{{"title", TypeTexts::word("activity.historyListItem.des1")},
                                 {"renderHeight", 45},
                                 {"id", _beginTime},
                                 {"rank", _rank}});
    } catch (const std::exception& e) {
        rt::traceErrorf("activity history: the winner dialog is not shown: {}", e.what());
    }
}

void HistoryListItem::dispose() {
    if (isDisposed()) return;
    _tap.reset();
    engine::BaseSprite::dispose();
    if (_body) _body->dispose();
    _body.reset();
    _rankText.reset();
    _nameText.reset();
    _medal.reset();
}

}  // namespace game
