/*
 * Describes a rename as a value and runs it in steps: open looks for a card and goes to openPage
 * directly or through the price dialog, and the page's callback ends in checkAndSend. city and
 * hero differ only in card type, words, length limit and request. The later steps run from
 * callbacks, so each callback carries its own copy of the entry.
 */
#include "game/module/centralCity/view/RenameEntry.h"

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/AllianceHooks.h"
#include "game/data/CityData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/centralCity/logic/CentralCityNetLogic.h"
#include "game/module/centralCity/view/ChangeNameView.h"
#include "game/utils/WordUtils.h"

namespace game {

namespace {

constexpr int PRICE_HEIGHT = 330;
constexpr int CITY_CHARS = 8, HERO_CHARS = 11;

// The city and the hero share one name.
std::string sharedName() {
    // Gives an empty name while there is no city data.
    return CityData::cityDataFull ? CityData::cityDataFull->cityName : std::string();
}

std::string word(const char* key) {
    return TypeTexts::word(std::string("CentralCitySkin.") + key);
}

void errorDialog(const char* key) {
    engine::JAlert::show(TypeTexts::word("alert.title.error"), word(key), engine::JAlert::OK);
}

}  // namespace

// sharedName() is called for the words, which fixes the name shown, but passed uncalled as
// currentName, so the later comparison reads the name as it is then.
RenameEntry RenameEntry::city() {
    return {ChangeNameView::PlayerChangeNameCardType,
            {sharedName(), word("words1"), std::to_string(CITY_CHARS), word("def"), word("tips")},
            word("namedes"),
            sharedName,
            [](const std::string& name) { CentralCityNetLogic::ChangePlayerName(name); }};
}

RenameEntry RenameEntry::hero() {
    return {ChangeNameView::HeroChangeNameCardType,
            {sharedName(), word("words2"), std::to_string(HERO_CHARS), word("def2"), word("tips2")},
            word("namedes2"),
            sharedName,
            [](const std::string& name) { CentralCityNetLogic::ChangeHeroName(name); }};
}

void RenameEntry::open() const {
    if (ItemInfoData::getInstance().getItemNumByType(cardType) > 0) {
        openPage();
        return;
    }
    // The dialog's button may call back after a temporary such as the result of city() is gone;
    // capturing this would then dangle.
    const RenameEntry self = *this;
    engine::JAlert::showRender<ChangeNameView>(engine::RenderParams{
        {"renderHeight", PRICE_HEIGHT},
        {"title", word("Arltitle")},
        {"itemType", cardType},
        {"closeFunc", std::function<void()>([self] { self.openPage(); })},
    });
}

void RenameEntry::openPage() const {
    const RenameEntry self = *this;
    // Without a registered hook nothing opens.
    if (AllianceHooks::openRenamePage)
        AllianceHooks::openRenamePage(words, panelTitle,
                                      [self](const std::string& name) { self.checkAndSend(name); });
}

// The filter comes first, so a text it refuses gets that dialog even if it equals the current
// name. The cool-down starts only after a send; a refused name leaves the confirm button free for
// another try.
void RenameEntry::checkAndSend(const std::string& name) const {
    if (!WordUtils::isTextOK(name)) {
        errorDialog("error2");
    } else if (currentName && name == currentName()) {
        errorDialog("error1");
    } else if (send) {
        send(name);
        // The rename page's confirm waits for the answer.
        engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::RENAME);
    }
}

}  // namespace game
