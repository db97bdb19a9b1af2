#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/hint/ItemHint.h"
#include "game/interfaces/ToastHooks.h"

namespace rt {
class DisplayObjectContainer;
class Sprite;
class Value;
}  // namespace rt

namespace engine {
class JTextField;
class ParticleBase;
}  // namespace engine

namespace game {

class Announcement;
class HintBg;

// The one service for short messages that never block the player, drawn on
// the layers given to `initLay`: text toasts (one at a time, the others wait
// in order), item-gain flights, the reward grid, announcements (also written
// into world chat), the general card and resource flights. Tweens and
// delayed calls run on the frame juggler. None of these takes touches.
//
// The instance is the toast view, one for all toasts: a band as wide as the
// stage with the message in its middle.
class HintView : public engine::ViewBaseSkin {
public:
    // One entry of an item-gain flight, as the ground's toasts ask for it too.
    using HintIcon = ToastHooks::Icon;
    // An entry of a dynamic object with the fields "icon", "num" and
    // optionally "data": the numbers are cut to whole numbers, and an
    // amount that is missing or not a number reads as 0.
    static HintIcon iconFromValue(const rt::Value& entry);
    // The arguments of one `hint` call.
    struct HintRequest {
        std::string words;
        std::vector<HintIcon> icons;
        std::string title;
        uint32_t type = 0;
    };
    // The item list of a `hint` call, or none. `{}` is none (a text toast);
    // a list, even an empty one, plays as item flights.
    class IconList {
    public:
        // Written out (not defaulted) so that it can serve as a default argument within HintView.
        IconList() : _given(false) {}
        IconList(std::initializer_list<HintIcon> icons) : _icons(icons), _given(true) {}
        IconList(std::vector<HintIcon> icons) : _icons(std::move(icons)), _given(true) {}
        // The entries of a dynamic list up to the first missing one (null or
        // undefined), which ends the list; anything but a list is none.
        static IconList fromValue(const rt::Value& list);
        bool given() const { return _given; }
        std::vector<HintIcon>& icons() { return _icons; }

    private:
        std::vector<HintIcon> _icons;
        bool _given;
    };
    using Layer = std::shared_ptr<rt::DisplayObjectContainer>;

    static constexpr const char* SOUND = "2015";
    static constexpr double TOP_Y = 160;
    static constexpr double ITEM_SPACING = 0.5;

    HintView(double width, double height);

    // The layer of toasts, item flights, the grid, announcements and the
    // general card (also that of the city arrow and the fireworks), and the
    // layer of resource flights. A later call replaces both. Toasts and item
    // lists asked for while there was no layer start now.
    static void initLay(Layer value, Layer value2 = nullptr);

    // With icons: plays them as item flights, 0.5 s apart (words and title
    // are not shown); a list waits while another plays, an empty one only
    // sounds. Without: the words as a text toast; kind 0 waits for the toast
    // on screen, any other kind (a top toast) cuts it short. The title only
    // travels with the request.
    static void hint(const std::string& words, IconList icons = {}, const std::string& title = {},
                     uint32_t type = 0);
    // Places and starts one item flight; `mid`: the only one of its list.
    static void hintItem(const std::string& icon, int64_t word, std::optional<int64_t> data, bool mid);
    // Shows the HTML text as an announcement (after the one showing) and
    // records it in world chat at once.
    static void showAnnouncement(const std::string& value);
    // The general-card flight of the image; `onComplete` runs when it has ended.
    static void showGeneral(const std::string& iconUrl, std::function<void()> onComplete);
    // Resource flights of a kind from [start x, start y] to [end x, end y],
    // as many as the optional fifth number (else one), 0.3 s apart, each from
    // a start jittered by up to 50 px; `onComplete` gets the kind at every
    // landing. `onCompleParam` is not passed on. Fewer than four numbers: nothing.
    static void showResource(uint32_t type, const std::vector<double>& poss,
                             std::function<void(uint32_t)> onComplete = nullptr,
                             std::vector<std::any> onCompleParam = {});
    // The reward grid: rows of 4 cells, a last short row centred, a particle
    // line under it, fading away as a whole.
    static void hintItems(const std::vector<ItemHint::Item>& items);

    // Waiting text toasts and item lists, oldest first.
    static std::deque<HintRequest>& saveArray();
    static std::deque<HintRequest>& saveItems();

    // State for views and tests.
    static bool playing();
    static bool itemPlaying();
    static std::shared_ptr<HintView> toastView();
    static std::shared_ptr<Announcement> announcement();
    static std::shared_ptr<rt::Sprite> itemLay();
    static std::shared_ptr<engine::ParticleBase> gridEffect();
    static const std::vector<std::shared_ptr<ItemHint>>& gridCells();

    // Drops the toasts and item flights still waiting (at logout: they were the
    // last account's); what is on screen plays out.
    static void dropWaiting();

    // Stops everything and forgets the layers, queues and views.
    static void resetForTests();

    const std::shared_ptr<HintBg>& bg() const { return _bg; }
    const std::shared_ptr<engine::JTextField>& message() const { return _message; }

protected:
    void initilize() override;

private:
    struct State;
    static State& state();

    static void showToast(const HintRequest& request, bool sound);
    static void fadeToast(double targetY);
    static void endToast();
    static void startItems(std::vector<HintIcon> icons, bool sound);
    static void playNextItem();
    static void finishGrid();
    static void playSound();

    std::shared_ptr<HintBg> _bg;
    std::shared_ptr<engine::JTextField> _message;
};

}  // namespace game
