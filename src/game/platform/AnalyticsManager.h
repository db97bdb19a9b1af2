#pragma once

#include <memory>

namespace game {

class AnalyticsExtension;

// Owns the one usage-analytics extension and starts the service at start-up.
class AnalyticsManager {
public:
    static AnalyticsManager& getInstance();
    static void resetForTests();

    // Once, by the game root's constructor.
    void initialize();
    AnalyticsExtension& extension() { return *_extension; }

private:
    AnalyticsManager();
    std::unique_ptr<AnalyticsExtension> _extension;
};

}  // namespace game
