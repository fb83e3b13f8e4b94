#pragma once
// Drives programs in a real window: an Xvfb server of the test's own (it
// picks a free display number and shows its screen in an XWD file), programs
// started with DISPLAY for them only, xdotool for the user's hands, and the
// screen's pixels. Every wait is bounded by its own limit and by the test's
// deadline; whatever was started ends with the harness (SIGTERM, SIGKILL
// after 2 s), also when the test fails.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace xvfbtest {

using Clock = std::chrono::steady_clock;

// The rest of a test's budget, at most ms: no wait of the test outlives it.
class Budget {
 public:
  explicit Budget(int total_ms) : total_ms_(total_ms) {}
  int Left(int ms) const {
    auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    return int(std::max<long long>(0, std::min<long long>(ms, total_ms_ - spent)));
  }

 private:
  int total_ms_;
  Clock::time_point start_ = Clock::now();
};

// A program of that name in one of the folders of PATH, or "".
inline std::string Find_Program(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t i = 0;
  while (i <= dirs.size()) {
    size_t j = dirs.find(':', i);
    if (j == std::string::npos) j = dirs.size();
    std::string candidate = (j > i ? dirs.substr(i, j - i) : std::string(".")) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    i = j + 1;
  }
  return std::string();
}

// What is missing for a window test, or "" when Xvfb and xdotool are there.
inline std::string Missing_Tools() {
  std::string missing;
  if (Find_Program("Xvfb").empty()) missing += " Xvfb";
  if (Find_Program("xdotool").empty()) missing += " xdotool";
  if (missing.empty()) return missing;
  return "not installed:" + missing + " (Debian packages xvfb and xdotool; scripts/install-deps.sh installs them)";
}

// The environment of a child: the test's own with these set (a null value
// removes the name).
using EnvChanges = std::vector<std::pair<std::string, const char*>>;

inline std::vector<std::string> Child_Environment(const EnvChanges& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool changed = false;
    for (const auto& c : changes) changed = changed || c.first == name;
    if (!changed) env.push_back(entry);
  }
  // The last change of a name counts.
  for (size_t i = 0; i < changes.size(); ++i) {
    bool later = false;
    for (size_t j = i + 1; j < changes.size(); ++j) later = later || changes[j].first == changes[i].first;
    if (!later && changes[i].second) env.push_back(changes[i].first + "=" + changes[i].second);
  }
  return env;
}

// A started program with its standard streams on pipes (or /dev/null).
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { Stop(); }

  // Starts argv[0] from the argument vector; false when it cannot start.
  // keep_fd: a descriptor of the test the child gets as the same number.
  bool Start(const std::vector<std::string>& argv, const EnvChanges& env, bool with_stdin = false,
             int keep_fd = -1, const std::string& cwd = std::string()) {
    int out[2], err[2], in[2] = {-1, -1};
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return false;
    if (with_stdin && pipe2(in, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (with_stdin) {
      posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    if (keep_fd >= 0) posix_spawn_file_actions_adddup2(&actions, keep_fd, keep_fd + 100);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env_strings = Child_Environment(env);
    std::vector<char*> envp;
    for (std::string& e : env_strings) envp.push_back(e.data());
    envp.push_back(nullptr);
    // Its own process group: a stop ends whatever it started too.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    int rc = posix_spawn(&pid_, argv[0].c_str(), &actions, &attr, args.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (with_stdin) close(in[0]);
    out_ = out[0];
    err_ = err[0];
    in_ = in[1];
    if (rc != 0) pid_ = -1;
    return rc == 0;
  }

  pid_t Pid() const { return pid_; }

  // Reads what the child wrote so far, waiting at most ms for more.
  void Read(int ms) {
    pollfd p[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (poll(p, 2, ms) <= 0) return;
    char buf[4096];
    for (int i = 0; i < 2; ++i) {
      if (!(p[i].revents & (POLLIN | POLLHUP))) continue;
      ssize_t n = read(p[i].fd, buf, sizeof buf);
      if (n > 0) (i == 0 ? out_text_ : err_text_).append(buf, size_t(n));
    }
  }

  // The first line of standard output starting with prefix, from the line
  // after the last one found; false when it did not come within ms.
  bool Wait_Line(const std::string& prefix, int ms, std::string* line) {
    auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (true) {
      size_t start = next_line_;
      while (true) {
        size_t nl = out_text_.find('\n', start);
        if (nl == std::string::npos) break;
        std::string l = out_text_.substr(start, nl - start);
        start = nl + 1;
        if (l.compare(0, prefix.size(), prefix) == 0) {
          next_line_ = start;
          if (line) *line = l;
          return true;
        }
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) return false;
      Read(int(std::min<long long>(left, 50)));
    }
  }

  void Write(const std::string& text) {
    if (in_ >= 0 && write(in_, text.data(), text.size()) < 0) return;
  }

  // The exit status once the child has ended within ms, else -1.
  int Wait_Exit(int ms) {
    if (pid_ < 0) return status_;
    auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (true) {
      int st = 0;
      pid_t r = waitpid(pid_, &st, WNOHANG);
      if (r == pid_) {
        pid_ = -1;
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
        Read(0);
        return status_;
      }
      if (Clock::now() >= end) return -1;
      Read(10);
    }
  }

  // SIGTERM, SIGKILL after 2 s, and the wait for it.
  void Stop() {
    if (pid_ > 0) {
      kill(-pid_, SIGTERM);
      kill(pid_, SIGTERM);
      if (Wait_Exit(2000) < 0 && pid_ > 0) {
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        int st;
        waitpid(pid_, &st, 0);
        pid_ = -1;
      }
    }
    for (int* fd : {&out_, &err_, &in_})
      if (*fd >= 0) {
        close(*fd);
        *fd = -1;
      }
  }

  const std::string& Out() const { return out_text_; }
  const std::string& Err() const { return err_text_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1, err_ = -1, in_ = -1;
  int status_ = -1;
  std::string out_text_, err_text_;
  size_t next_line_ = 0;
};

// A program run to its end within ms: its exit status (-1 when it did not
// end in time and was stopped) and its output.
struct Run {
  int status = -1;
  std::string out, err;
};

inline Run Run_Program(const std::vector<std::string>& argv, const EnvChanges& env, int ms,
                       const std::string& cwd = std::string()) {
  Child c;
  Run r;
  if (!c.Start(argv, env, false, -1, cwd)) return r;
  r.status = c.Wait_Exit(ms);
  c.Stop();
  r.out = c.Out();
  r.err = c.Err();
  return r;
}

// An Xvfb server of the test's own, its screen in the XWD file of its folder.
class Xvfb {
 public:
  Xvfb() = default;
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  ~Xvfb() {
    server_.Stop();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }

  // Starts it with a screen of w x h x 24 and waits (at most ms) until it
  // names its display; false with the reason in Error().
  bool Start(int w, int h, int ms) {
    char tmpl[] = "/tmp/jc-xvfb.XXXXXX";
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/jc-xvfb.XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    char* made = mkdtemp(buf.data());
    if (!made) made = mkdtemp(tmpl);
    if (!made) return Fail("no temporary folder");
    dir_ = made;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return Fail("no pipe");
    std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
    // The write end reaches the server as fds[1] + 100 (see Child::Start).
    std::vector<std::string> argv = {Find_Program("Xvfb"), "-displayfd", std::to_string(fds[1] + 100),
                                     "-nolisten", "tcp", "-screen", "0", screen, "-fbdir", dir_};
    bool started = server_.Start(argv, {}, false, fds[1]);
    close(fds[1]);
    if (!started) {
      close(fds[0]);
      return Fail("Xvfb does not start");
    }
    std::string number;
    auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end && number.find('\n') == std::string::npos) {
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, 50) > 0) {
        char c[16];
        ssize_t n = read(fds[0], c, sizeof c);
        if (n <= 0) break;
        number.append(c, size_t(n));
      }
      server_.Read(0);
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) return Fail("Xvfb names no display: " + server_.Err());
    display_ = ":" + number.substr(0, number.find('\n'));
    return true;
  }

  const std::string& Display() const { return display_; }
  const std::string& Error() const { return error_; }

  // The screen now, 0x00RRGGBB; false when the XWD file cannot be read.
  bool Screen(std::vector<uint32_t>* pixels, int* w, int* h) const {
    FILE* f = std::fopen((dir_ + "/Xvfb_screen0").c_str(), "rb");
    if (!f) return false;
    std::vector<unsigned char> d;
    unsigned char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) d.insert(d.end(), chunk, chunk + n);
    std::fclose(f);
    if (d.size() < 100) return false;
    auto be = [&](size_t i) {
      return uint32_t(d[4 * i]) << 24 | uint32_t(d[4 * i + 1]) << 16 | uint32_t(d[4 * i + 2]) << 8 | d[4 * i + 3];
    };
    uint32_t header = be(0), width = be(4), height = be(5), bpp = be(11), bpl = be(12), ncolours = be(19);
    size_t off = size_t(header) + size_t(ncolours) * 12;
    if (bpp != 32 || off + size_t(bpl) * height > d.size()) return false;
    pixels->assign(size_t(width) * height, 0);
    for (uint32_t y = 0; y < height; ++y)
      for (uint32_t x = 0; x < width; ++x) {
        const unsigned char* p = &d[off + size_t(y) * bpl + size_t(x) * 4];
        (*pixels)[size_t(y) * width + x] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
      }
    *w = int(width);
    *h = int(height);
    return true;
  }

  // xdotool with these arguments on this display: its exit status (-1 when it
  // did not end within ms) and its output.
  Run Xdotool(const std::vector<std::string>& args, int ms = 5000) const {
    std::vector<std::string> argv = {Find_Program("xdotool")};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run_Program(argv, {{"DISPLAY", display_.c_str()}}, ms);
  }

  // Gives the window the keyboard focus. On a loaded machine the window may
  // not be mapped yet when it is first asked: asked again until ms are over.
  bool Focus(const std::string& win, int ms = 5000) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
      if (Xdotool({"windowfocus", "--sync", win}, ms).status == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < end);
    return false;
  }

 private:
  bool Fail(const std::string& why) {
    error_ = why;
    return false;
  }
  Child server_;
  std::string dir_, display_, error_;
};

// The first line of a text.
inline std::string First_Line(const std::string& s) { return s.substr(0, s.find('\n')); }

}  // namespace xvfbtest
