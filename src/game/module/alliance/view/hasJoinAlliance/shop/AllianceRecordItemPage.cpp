/*
 * Draws a fixed-height band with column titles and supplies the two sets of translated titles that
 * go on it.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceRecordItemPage.h"

#include "engine/display/JTextField.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr uint32_t BAND_RED = 0x8E1B12, HEAD_TEXT = 0xFEE9BC;
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceShopList.shopRecord.";

// WORDS ends in a dot, so group "total" and key "memberName" give
// "alliance.hasJoinAlliance.allianceShopList.shopRecord.total.memberName". The texts keep the
// order of the keys, which becomes the column order.
std::vector<std::string> headTexts(const std::string& group, std::initializer_list<const char*> keys) {
    std::vector<std::string> texts;
    for (const char* key : keys) texts.push_back(languageText(WORDS + group + "." + key));
    return texts;
}

}  // namespace

std::vector<std::string> AllianceRecordItemPage::totalItemList() {
    return headTexts("total", {"memberName", "loyalPoint", "costLoyalPoint"});
}

std::vector<std::string> AllianceRecordItemPage::buyRecordItemList() {
    return headTexts("buyRecord", {"memberName", "itemName", "recordName"});
}

AllianceRecordItemPage::AllianceRecordItemPage(const std::vector<std::string>& texts, double width) {
    setTouchable(false);
    addChild(std::make_shared<rt::Quad>(width, HEIGHT, BAND_RED));
    // The column width is a third whatever the number of texts: at a width of 600 the heads start
    // at 0, 200 and 400, and a fourth would start at 600, beyond the band.
    for (size_t i = 0; i < texts.size(); ++i) {
        auto head = engine::JTextField::line(width / 3, HEIGHT, 18, HEAD_TEXT);
        head->setText(texts[i]);
        head->setX(width / 3 * double(i));
        addChild(head);
        _heads.push_back(head);
    }
}

}  // namespace game
