/*
 * Starts a child process and exchanges text with it over two pipes, with no reader thread. Output
 * moves only when pump runs: bytes gather in _partial and leave it as whole lines in _lines, which
 * find searches. The child's end is noticed by exit and kept in _exit; waitExit alternates exit
 * and pump, so a child with much to say does not block on a full pipe. A descriptor of -1 means
 * that side is closed.
 */
#include "ClientProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace e2e {

namespace {

void pipeOrThrow(int fds[2]) {
    // Close-on-exec keeps the parent's ends out of the child: holding the write end of its own
    // input, it would never see end of file after closeInput.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
}

}  // namespace

ClientProcess::ClientProcess(const std::string& program, const std::vector<std::string>& args,
                             const std::map<std::string, std::string>& environment) {
    int in[2], out[2];
    pipeOrThrow(in);
    pipeOrThrow(out);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // A variable given in `environment` replaces the inherited one: with HOME given, the
        // inherited "HOME=..." is left out here.
        if (!environment.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
    }
    for (const auto& [key, value] : environment) env.push_back(key + "=" + value);
    std::vector<char*> envp, argv;
    // The pointers lead into the strings of env, so env must not change between here and the
    // spawn.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    // posix_spawn returns its error number instead of setting errno, hence strerror(failed) below.
    const int failed = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    // The parent gives up the child's ends next: while it held out[1] itself, read would never
    // report the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    _input = in[1];
    _output = out[0];
    if (failed) {
        ::close(_input);
        ::close(_output);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
    }
    // A child that went away must not kill us with SIGPIPE on the next command.
    ::signal(SIGPIPE, SIG_IGN);
}

ClientProcess::~ClientProcess() {
    closeInput();
    if (!waitExit(std::chrono::seconds(30))) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    if (_output >= 0) ::close(_output);
}

bool ClientProcess::send(const std::string& line) {
    if (_input < 0) return false;
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        // A pipe may take only part of the text, so the loop goes on from `done`. With SIGPIPE
        // ignored, a child that is gone shows as a failed write and so as false.
        ssize_t n = ::write(_input, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void ClientProcess::closeInput() {
    if (_input >= 0) ::close(_input);
    _input = -1;
}

void ClientProcess::pump(std::chrono::milliseconds wait) {
    if (_output < 0) return;
    int timeout = static_cast<int>(wait.count());
    for (;;) {
        pollfd fd{_output, POLLIN, 0};
        if (::poll(&fd, 1, timeout) <= 0) return;
        char buffer[4096];
        ssize_t n = ::read(_output, buffer, sizeof buffer);
        if (n <= 0) {
            ::close(_output);
            _output = -1;
            // At the end of the output, a last line without a newline still counts as a line.
            if (!_partial.empty()) _lines.push_back(_partial);
            _partial.clear();
            return;
        }
        _partial.append(buffer, static_cast<size_t>(n));
        // One read may end in mid-line: "ab\ncd" yields the line "ab" and keeps "cd" for the next
        // read.
        for (size_t end; (end = _partial.find('\n')) != std::string::npos;) {
            _lines.push_back(_partial.substr(0, end));
            _partial.erase(0, end + 1);
        }
        // Only the first poll waits; later rounds take what is already there.
        timeout = 0;
    }
}

std::optional<size_t> ClientProcess::find(const std::string& text, size_t from) const {
    for (size_t i = from; i < _lines.size(); ++i)
        if (_lines[i].find(text) != std::string::npos) return i;
    return std::nullopt;
}

std::string ClientProcess::output() const {
    std::string all;
    for (const auto& line : _lines) all += line + "\n";
    return all + _partial;
}

const std::optional<ClientProcess::Exit>& ClientProcess::exit() {
    if (_exit || _pid < 0) return _exit;
    int status = 0;
    // WNOHANG gives 0 while the child runs, which leaves _exit empty. Once reaped, the pid is not
    // waited for again, because the kept _exit returns early.
    if (::waitpid(_pid, &status, WNOHANG) == _pid) {
        if (WIFSIGNALED(status))
            _exit = Exit{true, WTERMSIG(status)};
        else
            _exit = Exit{false, WEXITSTATUS(status)};
    }
    return _exit;
}

const std::optional<ClientProcess::Exit>& ClientProcess::waitExit(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!exit() && std::chrono::steady_clock::now() < deadline) pump(std::chrono::milliseconds(20));
    // The child may have written its last lines just before its end was noticed, so they are read
    // once more here.
    pump(std::chrono::milliseconds(0));
    return _exit;
}

}  // namespace e2e
