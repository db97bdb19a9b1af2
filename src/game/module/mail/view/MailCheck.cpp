/*
 * Builds a check box that shows the `off` image by default and the `on` image while it is
 * selected.
 */
#include "game/module/mail/view/MailCheck.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

std::shared_ptr<rt::Check> mailCheck(const std::string& off, const std::string& on) {
    auto box = std::make_shared<rt::Check>();
    box->setDefaultSkin(engine::SkinAssets::image(off));
    box->setSelectedSkin(engine::SkinAssets::image(on));
    return box;
}

}  // namespace game
