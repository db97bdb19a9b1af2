#pragma once

#include <memory>

#include "game/module/mainUI/view/activityInfo/ActivityTabPage.h"

namespace engine {
class JImage;
}

namespace game {

class SignAwardListPage;

// The sign-in tab: the header picture and, under it, the seven days from the
// player's current sign-in day count with their prizes. Both stay hidden
// until the picture has loaded. It shows only; it claims nothing.
class SignAwardPage : public ActivityTabPage {
public:
    static constexpr double HEADER_TOP = 8;
    static constexpr double HEADER_ROOM = 165;

    SignAwardPage(double width, double height);

    const std::shared_ptr<engine::JImage>& header() const { return _header; }
    const std::shared_ptr<SignAwardListPage>& list() const { return _list; }

    void dispose() override;

protected:
    void build() override;

private:
    // Shows header and list once the picture has a width.
    void checkHeader();

    std::shared_ptr<engine::JImage> _header;
    std::shared_ptr<SignAwardListPage> _list;
};

}  // namespace game
