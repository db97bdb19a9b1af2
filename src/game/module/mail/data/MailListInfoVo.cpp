/*
 * Chooses between configured and stored texts for a mail header by the sender's id alone.
 */
#include "game/module/mail/data/MailListInfoVo.h"

#include "game/data/text/ConfigTxtUtil.h"

namespace game {

std::string MailListInfoVo::sender() const {
    // The id itself is the text key: sender 5002 is looked up as "5002" and szSender is ignored.
    return isSystemSender() ? ConfigTxtUtil::operateStringToConfigTxt(std::to_string(idSender)) : szSender;
}

std::string MailListInfoVo::title() const {
    return isSystemSender() ? ConfigTxtUtil::operateStringToConfigTxt(szTitle) : szTitle;
}

std::string MailListInfoVo::content() const {
    return isSystemSender() ? ConfigTxtUtil::operateStringToConfigTxt(szContent) : szContent;
}

}  // namespace game
