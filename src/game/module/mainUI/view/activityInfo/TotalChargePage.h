#pragma once

#include <memory>

#include "game/module/mainUI/view/activityInfo/ActivityTabPage.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JImage;
}

namespace game {

class TotalItemPage;

// The cumulative-charge tab: a header strip with its picture over the list of tiers.
class TotalChargePage : public ActivityTabPage {
public:
    static constexpr double HEADER_HEIGHT = 110;

    TotalChargePage(double width, double height);

    const std::shared_ptr<TotalItemPage>& list() const { return _list; }
    const std::shared_ptr<engine::JImage>& picture() const { return _picture; }

    void dispose() override;

protected:
    void build() override;

private:
    void placePicture();

    std::shared_ptr<rt::Scale9Image> _strip;
    std::shared_ptr<engine::JImage> _picture;
    std::shared_ptr<TotalItemPage> _list;
};

}  // namespace game
