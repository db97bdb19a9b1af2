#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/ext/ExtensionContext.h"

namespace rt {

struct ExtensionCall {
    std::string name;
    std::vector<Value> args;
};

// A desktop stand-in for a native extension: it records every call and
// answers as it was told (a value, a function of the arguments, status
// events sent now or at the next `ExtensionRegistry::poll()`). A call it was
// told nothing about answers undefined.
class StandInExtension : public ExtensionContext {
public:
    enum class Timing { Now, NextPoll };
    using Answer = std::function<Value(const std::vector<Value>& args)>;

    explicit StandInExtension(std::string extensionId, std::string contextType = {})
        : ExtensionContext(std::move(extensionId), std::move(contextType)) {}

    const std::vector<ExtensionCall>& calls() const { return _calls; }
    std::vector<std::string> callNames() const;
    size_t callCount(const std::string& name) const;
    void clearCalls() { _calls.clear(); }

    void answer(const std::string& name, Value value);
    void answerWith(const std::string& name, Answer answer);
    // Every later call of `name` also sends this status event.
    void statusOnCall(const std::string& name, std::string code, std::string level,
                      Timing when = Timing::NextPoll);
    // Sends a status event, as the extension would on its own.
    void sendStatus(std::string code, std::string level, Timing when = Timing::NextPoll);
    size_t queuedStatusCount() const { return _queued.size(); }

    // Dispatches the statuses queued before this call; returns how many.
    size_t deliverQueuedStatuses();
    // The context type the game last created this stand-in with.
    void noteContextType(const std::string& contextType) { _lastContextType = contextType; }
    const std::string& lastContextType() const { return _lastContextType; }

protected:
    Value onCall(const std::string& name, const std::vector<Value>& args) override;

private:
    struct Status {
        std::string code;
        std::string level;
        Timing when;
    };

    std::vector<ExtensionCall> _calls;
    std::map<std::string, Answer> _answers;
    std::map<std::string, std::vector<Status>> _statusesOnCall;
    std::deque<std::pair<std::string, std::string>> _queued;
    std::string _lastContextType;
};

}  // namespace rt
