#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A child process with its standard input as a pipe we write commands to,
// and its standard output and error merged into one pipe we read lines from.
// The destructor closes the input (the client quits on its end), waits a
// bounded time and kills the process if it is still there.
class ClientProcess {
public:
    // How a finished process ended.
    struct Exit {
        bool signalled = false;
        int code = 0;  // the exit code, or the signal
    };

    ClientProcess(const std::string& program, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& environment);
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    // Writes one line to the child's input; false once the input is closed.
    bool send(const std::string& line);
    void closeInput();

    // Reads what the child wrote, waiting at most `wait` for the first bytes.
    void pump(std::chrono::milliseconds wait);
    // Every whole line read so far.
    const std::vector<std::string>& lines() const { return _lines; }
    // The index of the first line from `from` on that contains `text`.
    std::optional<size_t> find(const std::string& text, size_t from = 0) const;
    std::string output() const;

    // The exit, once the child has ended (reaped on the way).
    const std::optional<Exit>& exit();
    // Waits up to `limit` for the end, reading output meanwhile.
    const std::optional<Exit>& waitExit(std::chrono::seconds limit);

private:
    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    std::string _partial;
    std::vector<std::string> _lines;
    std::optional<Exit> _exit;
};

}  // namespace e2e
