/*
 * Plays a native extension by script: what it replies, and which status events it raises. A call
 * goes through onCall, which logs it, looks up the answer by name and then sends the statuses tied
 * to that name. Statuses timed for the next poll wait in a queue that deliverQueuedStatuses
 * empties. Scripting affects only later calls.
 */
#include "runtime/ext/StandInExtension.h"

#include <algorithm>
#include <memory>

namespace rt {

std::vector<std::string> StandInExtension::callNames() const {
    std::vector<std::string> names;
    names.reserve(_calls.size());
    for (const auto& c : _calls) names.push_back(c.name);
    return names;
}

size_t StandInExtension::callCount(const std::string& name) const {
    return static_cast<size_t>(
        std::count_if(_calls.begin(), _calls.end(), [&](const ExtensionCall& c) { return c.name == name; }));
}

void StandInExtension::answer(const std::string& name, Value value) {
    _answers[name] = [value = std::move(value)](const std::vector<Value>&) { return value; };
}

void StandInExtension::answerWith(const std::string& name, Answer answer) {
    _answers[name] = std::move(answer);
}

void StandInExtension::statusOnCall(const std::string& name, std::string code, std::string level,
                                    Timing when) {
    _statusesOnCall[name].push_back({std::move(code), std::move(level), when});
}

void StandInExtension::sendStatus(std::string code, std::string level, Timing when) {
    if (when == Timing::Now)
        dispatchStatus(code, level);
    else
        _queued.emplace_back(std::move(code), std::move(level));
}

size_t StandInExtension::deliverQueuedStatuses() {
    // Statuses queued by the listeners of this delivery wait for the next poll.
    std::deque<std::pair<std::string, std::string>> due = std::exchange(_queued, {});
    size_t delivered = 0;
    for (auto& [code, level] : due) {
        // A listener may dispose this context midway; the remaining statuses are then dropped and
        // not counted.
        if (disposed()) break;
        dispatchStatus(code, level);
        ++delivered;
    }
    return delivered;
}

Value StandInExtension::onCall(const std::string& name, const std::vector<Value>& args) {
    _calls.push_back({name, args});
    Value result;
    auto answer = _answers.find(name);
    if (answer != _answers.end()) {
        // Runs from a copy, since the function may replace its own entry through answer or
        // answerWith.
        Answer a = answer->second;
        result = a(args);
    }
    auto statuses = _statusesOnCall.find(name);
    if (statuses != _statusesOnCall.end()) {
        // With Timing::Now listeners run inside this loop and may add a status for the same name,
        // which could reallocate the stored vector.
        std::vector<Status> copy = statuses->second;
        for (auto& s : copy) sendStatus(s.code, s.level, s.when);
    }
    return result;
}

}  // namespace rt
