#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {
class Image;
}

namespace game {

// A short text of digits and signs drawn with picture glyphs of the UI pack.
// Each character takes its glyph from the money set when `moneyBo` is set,
// else from the activity set for `type` 0 and the plain set otherwise;
// characters the set has no picture for are skipped. A layout runs only when
// the text or the direction changes; between layouts the clip is drawn
// flattened. Lay a clip out at scale 1 (set the text, then scale it): each
// glyph is placed at the clip's width (height) as its parent sees it.
class NumbClip : public rt::Sprite {
public:
    NumbClip() = default;

    const std::string& numb() const { return mNumbStr; }
    void setNumb(const std::string& value);
    const std::string& direction() const { return mDirection; }
    // Any value other than "horizontal" lays the glyphs out vertically.
    void setDirection(const std::string& value);
    // Stored only; they take effect at the next layout, so set them before the text.
    bool moneyBo() const { return _moneyBo; }
    void setMoneyBo(bool value) { _moneyBo = value; }
    int type() const { return _type; }
    void setType(int value) { _type = value; }

    // The glyphs shown, in character order.
    const std::vector<std::shared_ptr<rt::Image>>& images() const;

    // Removes the glyphs; later changes lay nothing out.
    void dispose() override;

private:
    void layout();
    std::shared_ptr<rt::Image> glyphOf(const std::string& character) const;

    std::string mDirection = "horizontal";
    bool mFlag = false;
    bool _moneyBo = false;
    int _type = 0;
    std::string mNumbStr;
    std::optional<std::vector<std::shared_ptr<rt::Image>>> mImages{std::in_place};
};

}  // namespace game
