#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {
class Image;
}

namespace game {

// A picture background: a top image, a strip of centre images and an end
// image, each overlapping the one above by 0.4 px. Heights up to `minH`
// change nothing; the drawn size is the extent of the images.
class NewBg : public rt::Sprite {
public:
    static constexpr const char* TOP = "img_freeMoney5";
    static constexpr const char* CENTRE = "img_freeMoney4";
    static constexpr const char* END = "img_freeMoney6";
    static constexpr double OVERLAP = 0.4;

    // An empty name keeps the default picture.
    explicit NewBg(const std::string& topName = "", const std::string& centreName = "",
                   const std::string& endName = "");
    ~NewBg() override;

    void setWidth(double value) override;
    void setHeight(double value) override;
    double minH() const { return _minH; }

    const std::shared_ptr<rt::Image>& topImage() const { return _top; }
    const std::shared_ptr<rt::Sprite>& strip() const { return _strip; }
    const std::shared_ptr<rt::Image>& endImage() const { return _end; }

    void dispose() override;

private:
    void placeStripAndEnd();

    std::string _centreName;
    std::shared_ptr<rt::Image> _top;
    std::shared_ptr<rt::Sprite> _strip;
    std::vector<std::shared_ptr<rt::Image>> _centres;
    std::shared_ptr<rt::Image> _end;
    double _minH = 0;
};

}  // namespace game
