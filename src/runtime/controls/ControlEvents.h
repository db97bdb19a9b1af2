#pragma once

namespace rt {

// Event types of the control kit. All are plain (not bubbling) unless noted.
struct ControlEvents {
    // A value, a selection, a page or a text changed.
    static constexpr const char* CHANGE = "change";
    // Bubbling: a control was tapped.
    static constexpr const char* TRIGGERED = "triggered";
    // A scroll container's position changed.
    static constexpr const char* SCROLL = "scroll";
    // A scroll started by a touch or an animation came to rest.
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    // A text input gained or lost the focus.
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    // The return key in a focused text input.
    static constexpr const char* ENTER = "enter";
    // A control's size changed.
    static constexpr const char* RESIZE = "resize";
};

}  // namespace rt
