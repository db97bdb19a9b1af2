/*
 * Turns the recruit card into a card for composing a general from fragments. The tile is put into
 * its fragment form before updateBtn() is called, because updateBtn() does nothing while isSoul()
 * is false. onBtn() sends the compose request and closes the page.
 */
#include "game/module/general/view/GeneralFragmentPropAlertPage.h"

#include "engine/display/JTextField.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/module/general/logic/GeneralNetLogic.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/net/core/LanguageText.h"

namespace game {

void GeneralFragmentPropAlertPage::initDisplayContent() {
    RecruitAlertPage::initDisplayContent();
    if (!_mVo || !_iconItem) return;
    _iconItem->setGeneralSoulData(*_mVo);
    // The count's light colours need the name band under them.
    _iconItem->setNameBgBo(true);
    updateBtn();
}

void GeneralFragmentPropAlertPage::updateBtn() {
    if (!_mVo || !_btn || !_iconItem || !_iconItem->isSoul()) return;
    // For an owned general the text takes the button's place, and the fragment count is not looked
    // at.
    if (GeneralsListData::getInstance().getListVo(_mVo->generalType)) {
        _btn->setVisible(false);
        _btnText->setVisible(true);
        return;
    }
    _btn->setText(languageText("general.generalComposs"));
    // Reaching the need is enough: with 10 needed, 9 in the bag disable the button and 10 enable
    // it.
    _btn->setEnabled(ItemInfoData::getInstance().getItemNumByType(_mVo->fragmentType) >=
                     _mVo->fragmentComposeNum);
}

void GeneralFragmentPropAlertPage::onBtn() {
    if (!_mVo) return;
    GeneralNetLogic::composeGeneral(_mVo->generalType);
    close();
}

}  // namespace game
