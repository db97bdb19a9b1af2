#pragma once

namespace game {

// Quits the application.
class ExitManager {
public:
    static ExitManager& getInstance();
    // Asks the app loop to stop at the end of the frame.
    void exit();

private:
    ExitManager() = default;
};

}  // namespace game
