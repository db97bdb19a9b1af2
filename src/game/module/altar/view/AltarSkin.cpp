/*
 * Builds the altar panel as one scrolling column: an intro text, a frame of level effects with the
 * altar countdown, and an award part with its own countdown. The layout is built once in
 * `initialize`, which ends by requesting the altar's data; `updateAltar` then fills the bars and
 * award rows from a list of numbers. Effect figures come from the detail tables through
 * `setBuildLevel`. The award part can leave the panel for good, so code that touches it checks for
 * null first.
 */
#include "game/module/altar/view/AltarSkin.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/customUI/others/LightTitleIconText.h"
#include "game/customUI/others/TitleBiaoTi.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/progress/ServerCountdown.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/altar/logic/AltarNetLogic.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double EDGE = 10;
constexpr double GAP = 16;
constexpr double EFFECT_FRAME_HEIGHT = 320;
constexpr double AWARD_FRAME_HEIGHT = 180;
constexpr double RIBBON_HEIGHT = 50;
constexpr double ROW_HEIGHT = 110;
constexpr double TITLE_HEIGHT = 36;
constexpr double SCROLL_SHORTENING = 40;
constexpr const char* START_VALUE = "50%";
// The full-width colon between an award part's title and value.
constexpr const char* AWARD_COLON = "\xEF\xBC\x9A";

std::shared_ptr<engine::JTextField> captionText(double width, const std::string& key) {
    auto field = std::make_shared<engine::JTextField>(width, TITLE_HEIGHT, TypeTexts::word(key), 0xFFE27A);
    field->setFontSize(22);
    field->setTouchable(false);
    return field;
}

// Resets the bar before deciding anything, so a repeated update replaces the earlier countdown.
// With start 100 and end 160 a countdown starts; with 100 and 100 only the idle text remains.
void startBar(ProgressTime& bar, uint32_t start, uint32_t end) {
    bar.stop();
    bar.textField()->setText(TypeTexts::word("altar.altar4"));
    // A period already over leaves the idle text, as its end would.
    if (end > start) startServerCountdown(bar, start, end);
}

}  // namespace

AltarSkin::AltarSkin() {
    showBg = true;
}

AltarSkin::~AltarSkin() = default;

void AltarSkin::initialize() {
    // The base must run first: the code below adds to `_container` and measures the view area.
    BuildingBaseSkin::initialize();
    const double width = containerViewWidth();
    _scroll = std::make_shared<engine::JScrollContainer>(
        width, std::max(1.0, double(containerViewHeight()) - SCROLL_SHORTENING));
    _container->addChild(_scroll);
    _content = std::make_shared<rt::Sprite>();
    _scroll->addChild(_content);

    auto intro =
        std::make_shared<engine::JTextField>(width - 2 * EDGE, 40, TypeTexts::word("altar.altar1"), 0xFFFFFF);
    intro->setFontSize(20);
    intro->setHAlign(rt::HAlign::Left);
    intro->setAutoSize(rt::AutoSize::Vertical);
    intro->setTouchable(false);
    intro->setX(EDGE);
    intro->setY(EDGE);
    _content->addChild(intro);
    // The intro grows with its text, so everything below is placed from its real height: a 60 px
    // intro puts the effect frame at 10 + 60 + 16 = 86.
    double y = intro->y() + intro->height() + GAP;

    auto effects = frame(width - 2 * EDGE, EFFECT_FRAME_HEIGHT, "altar.altar2", _effectRows,
                         {"pic/2125.img", "pic/2126.img", "pic/2124.img", "pic/2065.img"});
    effects->setX(EDGE);
    effects->setY(y);
    _content->addChild(effects);
    const std::vector<std::string> titles = BuildDetailLogic::getInstance().getRankArr(ALTAR_PAGE);
    // The shorter of the two lists ends the loop; rows without a title keep the blank one from
    // `frame`.
    for (size_t i = 0; i < _effectRows.size() && i < titles.size(); ++i)
        _effectRows[i]->setTitleWord(TypeTexts::dbName(titles[i]));
    y += EFFECT_FRAME_HEIGHT + GAP;
    _altarBar = bar(*_content, width, y);

    // The award frame and its bar share one sprite so that they can be removed together. Positions
    // inside it are relative to that sprite, which is why the bar's y below is 180 + 16 = 196 and
    // not a column position.
    _awardPart = std::make_shared<rt::Sprite>();
    _awardPart->setY(_altarBar->y() + _altarBar->height() + GAP);
    _content->addChild(_awardPart);
    auto award = frame(width - 2 * EDGE, AWARD_FRAME_HEIGHT, "altar.altar5", _awardRows,
                       {"pic/2200.img", "pic/2125.img"});
    award->setX(EDGE);
    _awardPart->addChild(award);
    _awardBar = bar(*_awardPart, width, AWARD_FRAME_HEIGHT + GAP);
    // The callbacks capture a bare `this`, so the listener handles are kept in `_listeners` and
    // must be released before the skin goes away.
    _listeners.emplace_back(_altarBar->addEventListener(ProgressTime::OVER, [this](rt::Event&) {
        if (_altarBar) _altarBar->textField()->setText(TypeTexts::word("altar.altar4"));
    }));
    _listeners.emplace_back(_awardBar->addEventListener(ProgressTime::OVER, [this](rt::Event&) {
        if (_awardBar) _awardBar->textField()->setText(TypeTexts::word("altar.altar4"));
        removeAwardPart();
    }));
    // Requested last, so that the rows and bars already exist when an answer reaches
    // `updateAltar`.
    AltarNetLogic::requstData();
}

std::shared_ptr<rt::Sprite> AltarSkin::frame(double width, double height, const std::string& titleKey,
                                             std::vector<std::shared_ptr<TitleIconText>>& rows,
                                             const std::vector<std::string>& icons) {
    auto part = std::make_shared<rt::Sprite>();
    auto bg = std::make_shared<ExplainBg>(uint32_t(width), uint32_t(height));
    bg->setIsRectBo(true);
    part->addChild(bg);
    auto ribbon = std::make_shared<TitleBiaoTi>(TypeTexts::word(titleKey), width - 2 * EDGE, width / 2);
    ribbon->setX(EDGE);
    ribbon->setY(EDGE);
    part->addChild(ribbon);
    const double rowWidth = width / 2 - 2 * EDGE;
    for (size_t i = 0; i < icons.size(); ++i) {
        auto row = std::make_shared<TitleIconText>(rowWidth, 0, std::string(" "), "img_RType_",
                                                   "s9_bgNongchangshuju");
        row->setUrl(icons[i]);
        lightenTitleIconText(*row);
        row->setHtmlValue(START_VALUE);
        row->setX(EDGE + double(i % 2) * (width / 2));
        row->setY(RIBBON_HEIGHT + 2 * EDGE + double(i / 2) * ROW_HEIGHT);
        part->addChild(row);
        // Appends to the caller's list without clearing it, in icon order; the titles and figures
        // set later are matched to rows by that index.
        rows.push_back(row);
    }
    return part;
}

// Puts a caption at `y` and the bar 40 px below it. The bar takes two thirds of the width, and the
// offset of one sixth centres it. The caller keeps the returned pointer to drive the countdown.
std::shared_ptr<ProgressTime> AltarSkin::bar(rt::Sprite& into, double width, double y) {
    auto title = captionText(width - 2 * EDGE, "altar.altar3");
    title->setX(EDGE);
    title->setY(y);
    into.addChild(title);
    auto timeBar = std::make_shared<ProgressTime>(width * 2 / 3);
    timeBar->setIsLastLine(true);
    timeBar->textField()->setText(TypeTexts::word("altar.altar4"));
    timeBar->setX(width / 6);
    timeBar->setY(y + TITLE_HEIGHT + 4);
    into.addChild(timeBar);
    return timeBar;
}

void AltarSkin::setBuildLevel(uint32_t value) {
    // Stored before the range check, so `onHelp` passes on the current level even when the table
    // has no row for it.
    _buildLevel = value;
    const auto levels = BuildDetailLogic::getInstance().getDetailLevArr(ALTAR_PAGE);
    // A level beyond the rows keeps what the rows show.
    if (value == 0 || value > levels.size()) return;
    // Levels count from 1 and the list from 0: level 3 reads `levels[2]`.
    const auto& figures = levels[value - 1].figures;
    for (size_t i = 0; i < _effectRows.size() && i < figures.size(); ++i)
        _effectRows[i]->setHtmlValue(TypeTexts::dbName(figures[i]));
}

void AltarSkin::updateAltar(const std::vector<uint32_t>& values) {
    // Entries 0 and 1 are the altar period, 2 the award level, 3 and 4 the award period. Missing
    // entries read as 0, so an empty list idles the altar bar and removes the award part.
    auto at = [&values](size_t i) { return i < values.size() ? values[i] : 0u; };
    if (_altarBar) startBar(*_altarBar, at(0), at(1));
    const uint32_t level = at(2);
    if (level == 0) {
        removeAwardPart();
        return;
    }
    // Only `initialize` builds the award part, so after its removal an award level has nothing to
    // fill and just the altar bar is updated.
    if (!_awardPart) return;
    const auto bands = BuildDetailLogic::getInstance().getDetailPrisonLevArr(AWARD_PAGE);
    if (level <= bands.size() && !bands[level - 1].figures.empty()) {
        const std::string text = TypeTexts::dbName(bands[level - 1].figures[0]);
        size_t start = 0;
        // Each pass takes one part up to the next bar sign and splits it at the full-width colon.
        // For "A：5|B：7" the colon takes 3 bytes, so the bar sign is at 5 and the second pass
        // starts at 6, giving the rows A/5 and B/7. A part without a colon becomes a title with an
        // empty value; parts beyond the rows are ignored.
        for (size_t k = 0; k < _awardRows.size() && start <= text.size(); ++k) {
            const size_t bar = text.find('|', start);
            const std::string part =
                text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            const size_t colon = part.find(AWARD_COLON);
            _awardRows[k]->setTitleWord(part.substr(0, colon));
            _awardRows[k]->setHtmlValue(colon == std::string::npos
                                            ? std::string()
                                            : part.substr(colon + std::string(AWARD_COLON).size()));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
    if (_awardBar) startBar(*_awardBar, at(3), at(4));
}

void AltarSkin::removeAwardPart() {
    // Both the end of the countdown and an update with level 0 lead here, so a second call must do
    // nothing. `_awardBar` stays held, which keeps the bar alive while its own OVER event is still
    // being handled.
    if (!_awardPart) return;
    if (_awardBar) _awardBar->stop();
    _awardPart->removeFromParent();
    _awardPart.reset();
}

void AltarSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void AltarSkin::dispose() {
    // Listeners go first, so no OVER callback can run on parts that are being taken down.
    _listeners.clear();
    if (_altarBar) _altarBar->stop();
    if (_awardBar) _awardBar->stop();
    if (_awardPart) _awardPart->dispose();
    if (_scroll) {
        _scroll->removeFromParent();
        _scroll->dispose();
    }
    _scroll.reset();
    _content.reset();
    _effectRows.clear();
    _awardRows.clear();
    _altarBar.reset();
    _awardBar.reset();
    _awardPart.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
