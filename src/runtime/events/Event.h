#pragma once

#include <any>
#include <string>

namespace rt {

class EventDispatcher;

// An event with a string type, as the game names them, and an optional data value.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : _type(std::move(type)), _bubbles(bubbles), _data(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    const std::any& data() const { return _data; }
    std::any& data() { return _data; }

    // The data as T, or nullptr when absent or of another type.
    template <typename T>
    const T* dataAs() const {
        return std::any_cast<T>(&_data);
    }

    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    // Stops the event from reaching further dispatchers up the chain; the
    // listeners of the current dispatcher still run.
    void stopPropagation() { _stopsPropagation = true; }
    // Stops the event at once, including the remaining listeners here.
    void stopImmediatePropagation() {
        _stopsPropagation = true;
        _stopsImmediately = true;
    }
    bool stopsPropagation() const { return _stopsPropagation; }
    bool stopsImmediately() const { return _stopsImmediately; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopsPropagation = false;
    bool _stopsImmediately = false;
};

}  // namespace rt
