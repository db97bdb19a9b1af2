#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/unit/EquipUnit.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
class Sprite;
}  // namespace rt

namespace game {

class EquipInfoVo;

// One equipment slot of the hero screen: the piece's picture on its colour
// frame (or the kind's empty frame), a corner arrow (the plus, or the
// up-arrow when a better piece is owned), the strip of four gem sockets
// along the right edge (the fourth locked until opened) and, for an
// artifact, its life along the bottom, counting down each second while the
// piece is worn. Made with its pressed highlight, it shows that while a
// finger is down; tiles that only show a piece are made without it. Make it
// with `JUnit::create<HeroEquipUnit>(pressed)`.
class HeroEquipUnit : public EquipUnit {
public:
    static constexpr double SIZE = 100;
    // The life box along the bottom and its text line, 5 px above its bottom.
    static constexpr double LIFE_WIDTH = 100, LIFE_HEIGHT = 88, LIFE_TEXT_HEIGHT = 30, LIFE_TEXT_BOTTOM = 5;
    static constexpr uint32_t LIFE_COLOUR = 0xFF0000;
    static constexpr const char* BACKGROUND = "img_equipUint";
    static constexpr const char* PRESSED = "img_choose";
    static constexpr double SOCKET = 18, SOCKET_MARGIN = 9, FRAME_LEFT = 9;
    static constexpr size_t SOCKETS = 4;
    static constexpr const char* PLUS = "img_add";
    static constexpr const char* UP = "img_generalsPropUpJt";
    static constexpr const char* SOCKET_OPEN = "img_gemuint";
    static constexpr const char* SOCKET_LOCKED = "img_gemlock";
    static constexpr const char* PAST = "00:00:00";

    explicit HeroEquipUnit(bool bo = true);
    ~HeroEquipUnit() override;

    // Picture, gem pictures, frame and life box removed; the arrow goes back
    // to the plus, shown or hidden as it was. The strip stays, its fourth
    // socket as it was.
    void clear() override;
    void setArrowBo(bool value);
    bool arrowBo() const;
    void setArrowSkin(const std::string& name);
    const std::string& arrowSkin() const { return _arrowSkin; }

    // The frame of a colour grade; grade 0 is the empty frame of `kind` (11 to 17).
    void upEquipColor(uint32_t colour, uint32_t kind = 0);
    const std::shared_ptr<rt::Image>& colourFrame() const { return _frame; }
    const std::string& colourFrameName() const { return _frameName; }
    // The four gem sockets, once; the fourth locked unless `fourthOpen`.
    void addXiaoIcon(bool fourthOpen = false);
    // The piece's gem pictures. The own piece's fourth socket opens with
    // `fourthOpen`; another player's when it holds a fourth gem.
    void upDateXiaoIcon(const EquipInfoVo& piece, bool fourthOpen = false, bool own = true);
    const std::array<std::shared_ptr<engine::JIcon>, SOCKETS>& iconVec() const { return _sockets; }
    bool socketOpen(size_t index) const;
    // Opens or locks the fourth socket again, for a tile that shows another piece.
    void setFourthSocketOpen(bool open);
    // Exchanges the drawing order of the gem strip and the picture.
    void swapChild();
    bool stripOnTop() const { return _stripOnTop; }

    // The life box, made once, showing a span of seconds.
    void addTime(double seconds);
    // Counts the box down to `endSeconds` on the server clock, each second
    // until it is past; past, it shows "00:00:00".
    void updateTime(double endSeconds);
    bool counting() const { return _counting; }
    // An artifact's life box as the equipment screens show it: the full life
    // of `lifeSpan` seconds with the artifact-life bonus, counting down to
    // the piece's end when it is worn, or when its end is set and less than
    // a full life away. Nothing for a piece without a life span.
    void showLife(uint32_t lifeSpan, double lifeBonus, const EquipInfoVo& piece);
    const std::shared_ptr<engine::JTextField>& lifeText() const { return _life; }
    const std::shared_ptr<rt::Sprite>& lifeBox() const { return _lifeBox; }

    void dolayout() override;
    void dispose() override;

private:
    void showLeft();
    void stopCounting();
    void removeTime();

    std::shared_ptr<rt::Image> _arrow;
    std::string _arrowSkin;
    std::shared_ptr<rt::Image> _frame;
    std::string _frameName;
    std::shared_ptr<rt::Sprite> _strip;
    std::array<std::shared_ptr<engine::JIcon>, SOCKETS> _sockets;
    std::array<bool, SOCKETS> _open{};
    bool _stripOnTop = true;
    std::shared_ptr<rt::Sprite> _lifeBox;
    std::shared_ptr<engine::JTextField> _life;
    double _end = 0;
    bool _counting = false;
    rt::ScopedListener _tick;
};

}  // namespace game
