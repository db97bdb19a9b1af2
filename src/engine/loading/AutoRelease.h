#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

namespace rt {
class Timer;
}

namespace engine {

// Counts the users of each address and frees its cached content a set
// number of seconds after the last user handed it back: every second each
// pending release counts down by 1, and at 0 the resource loader of the
// registry frees the cache entry. An address taken again before then is
// kept.
class AutoRelease {
public:
    static constexpr int DEFAULT_LIFE = 60;

    struct Record {
        int count = 0;
        int life = 0;
    };
    struct Death {
        std::string url;
        int timeout = DEFAULT_LIFE;
    };

    // Made on first use, which starts its one-second interval.
    static AutoRelease& getInstance();
    // The instance when there is one: giving a use back needs none (after a
    // shutdown there is nothing to free), and must not make one.
    static AutoRelease* existing() { return _instance.get(); }
    // A fresh instance (tests).
    static void resetForTests();

    // One more user; `life` seconds (0: the default `life()`) is the delay
    // after the last user, set by the first user after a time without users.
    void addCount(const std::string& url, int life);
    void subCount(const std::string& url);
    // With `gc`, forgets every count and every pending release (nothing is freed).
    void clear(bool gc = false);
    // Whether the address has at least one user.
    bool isRelease(const std::string& url) const;

    int life() const { return _life; }
    void setLife(int seconds) { _life = seconds; }

    // Inspection (tests).
    const Record* recordOf(const std::string& url) const;
    const std::list<Death>& deaths() const { return _deaths; }

    ~AutoRelease();

private:
    AutoRelease();
    void tick();

    int _life = DEFAULT_LIFE;
    std::map<std::string, Record> _pool;
    std::list<Death> _deaths;
    bool _paused = false;
    std::unique_ptr<rt::Timer> _timer;

    static std::unique_ptr<AutoRelease> _instance;
};

}  // namespace engine
