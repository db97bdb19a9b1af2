/*
 * Lays out the ranking panel and refills it from each score message. The ribbon sits on top and
 * the list takes the height that remains. updateSGScore writes the player's standing on the ribbon
 * and replaces all rows.
 */
#include "game/module/map/world/view/WorldWarRankSkin.h"

#include <algorithm>
#include <string>

#include "engine/display/JList.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleRed.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/view/WorldWarRankListItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// Values of nMyScore that are shown as words instead of as a number.
constexpr uint32_t NOT_RANKED = 888888, NONE = 999999;

}  // namespace

WorldWarRankSkin::WorldWarRankSkin() = default;

void WorldWarRankSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    centreContainer();
    _container->addChild(engine::SkinAssets::s9("s9_bgSekuai", width, height));
    _container->addChild(engine::SkinAssets::s9("s9_FrameRect", width, height));
    _ribbon = std::make_shared<TitleRed>(languageText("more.norank"), width * 2 / 3, width / 2);
    // Centres a ribbon two thirds as wide as the panel: at width 600 it is 400 wide and starts at
    // 100.
    _ribbon->setX((width - width * 2 / 3) / 2);
    _ribbon->setY(10);
    _container->addChild(_ribbon);
    const double listY = _ribbon->y() + _ribbon->height() + 10;
    _list =
        std::make_shared<engine::JList>(width, std::max(1.0, height - listY),
                                        engine::rowClass<WorldWarRankListItem>(std::max(1.0, width - 30)));
    _list->setGap(0);
    _list->setLerning(15);
    _list->setY(listY);
    _container->addChild(_list);
    setConnerUp();
    // Registered last, because updateSGScore uses the ribbon and the list without testing them.
    _registration = InterFaceRegistration(this);
}

void WorldWarRankSkin::updateSGScore(const ServerGroupScoreReceiveVo& score) {
    const std::string standing = score.nMyScore == NOT_RANKED ? languageText("more.noRank")
                                 : score.nMyScore == NONE     ? languageText("no")
                                                              : std::to_string(score.nMyScore);
    _ribbon->setText(languageText("more.ownrank") + standing);
    // The rows keep the message's order. Nothing is sorted here, and each row takes its rank from
    // its position.
    std::vector<std::any> rows(score.stMsg.begin(), score.stMsg.end());
    _list->setDatas(std::move(rows));
}

void WorldWarRankSkin::dispose() {
    // The registration ends before the list goes, so no score message can reach a null list.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
