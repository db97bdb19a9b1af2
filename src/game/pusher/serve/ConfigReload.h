#pragma once

#include <functional>
#include <memory>

namespace game {

// Reads the three language files and the configuration database again from
// the current asset path, after a package brought new ones: the language
// tables of the registry, the banned words and the configuration tables. A
// file that cannot be read keeps what was loaded before, with an error line.
// The callback runs once everything is read; it does not run once the
// reload is destroyed.
class ConfigReload {
public:
    static constexpr const char* LANGUAGE = "lanaguage";
    static constexpr const char* DATABASE_NAME = "langugaeDataBaseName";
    static constexpr const char* WORD = "langugaeWord";
    static constexpr const char* CFG = "cfg";

    void start(std::function<void()> done);

private:
    void loaded(const std::function<void()>& done);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
