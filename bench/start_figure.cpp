// Measures a program's start as its user sees it, on an X display of its
// own (a virtual one without window manager, as scripts/bench.sh starts):
// from the moment just before exec until the program's window is mapped,
// until its first pixels reach the screen (first frame) and until the last
// damage before a quiet period (visually complete); then, if asked, a
// synthetic click at window coordinates until the first and the last damage
// it causes; last the program's peak memory (VmHWM) just before it is ended.
// Given several times, --click clicks each place in turn, each after the
// previous click's painting has settled.
//
//   start_figure [--quiet MS] [--click X,Y]... [--timeout S] -- PROGRAM [ARGS...]
//
// Prints one line of key=value pairs, times in milliseconds from exec:
//   map=41.2 first_frame=88.0 complete=90.1 size=882x594 start_kib=60100
//   click_first=1.2 click_last=4.8 later_last=3.1,2.9 peak_kib=61234
// The click's times run from the moment the press and release were sent;
// click_* are the first click's, later_last the last damage of each later
// one; start_kib is the peak memory before the first click.
// Exit status 0 when every asked figure was measured, 1 otherwise.

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Options {
  double quietMs = 300;  // below a text cursor's blink interval (500 ms)
  double timeoutS = 30;
  std::vector<std::pair<int, int>> clicks;
  std::vector<char*> program;  // null-terminated for execvp
};

[[noreturn]] void usage(const char* message) {
  std::fprintf(stderr,
               "start_figure: %s\n"
               "usage: start_figure [--quiet MS] [--click X,Y]... [--timeout S] -- PROGRAM [ARGS...]\n",
               message);
  std::exit(2);
}

Options parseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) usage("an option lacks its value");
    const char* value = argv[++i];
    char* end = nullptr;
    if (option == "--quiet") {
      options.quietMs = std::strtod(value, &end);
      if (*end != '\0' || !(options.quietMs > 0)) usage("--quiet wants milliseconds > 0");
    } else if (option == "--timeout") {
      options.timeoutS = std::strtod(value, &end);
      if (*end != '\0' || !(options.timeoutS > 0)) usage("--timeout wants seconds > 0");
    } else if (option == "--click") {
      int x = 0, y = 0;
      char rest = 0;
      if (std::sscanf(value, "%d,%d%c", &x, &y, &rest) != 2 || x < 0 || y < 0)
        usage("--click wants X,Y in window coordinates");
      options.clicks.emplace_back(x, y);
    } else {
      usage("unknown option");
    }
  }
  if (i + 1 >= argc) usage("no program given after --");
  options.program.assign(argv + i + 1, argv + argc);
  options.program.push_back(nullptr);
  return options;
}

// Windows can vanish between their creation event and our requests on
// them (a client's short-lived helper windows); such errors are expected.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The steady-clock time the child stamps right before exec, in memory the
// parent shares; exec failing leaves its errno instead.
struct ExecStamp {
  Clock::time_point time;
  int execErrno;
  bool stamped;
};

pid_t startProgram(const Options& options, ExecStamp* stamp) {
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("start_figure: fork");
    std::exit(2);
  }
  if (pid == 0) {
    stamp->time = Clock::now();
    stamp->stamped = true;
    execvp(options.program[0], options.program.data());
    stamp->execErrno = errno;
    _exit(127);
  }
  return pid;
}

long peakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

void endProgram(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Watches the display: the program's top-level window, and the damage done
// to it. Every new child of the root gets a Damage object at its creation,
// before it can be mapped and painted, so no early frame is missed.
class DisplayWatch {
 public:
  DisplayWatch() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) usage("cannot open the X display (DISPLAY)");
    int error = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) usage("the display lacks DAMAGE");
    if (!XTestQueryExtension(display_, &error, &error, &major, &minor)) usage("the display lacks XTEST");
    XSetErrorHandler(ignoreErrors);
    root_ = DefaultRootWindow(display_);
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XSync(display_, False);
  }
  ~DisplayWatch() { XCloseDisplay(display_); }

  // The program's window once mapped (0 before), its first and last damage.
  Window window = 0;
  Clock::time_point mapped;
  std::optional<Clock::time_point> firstDamage;
  Clock::time_point lastDamage;

  // Handles events until `done` holds or the deadline passes; a quiet
  // stretch of quietMs after the last damage also ends the wait if asked.
  template <class Done>
  bool waitUntil(Done done, Clock::time_point deadline) {
    for (;;) {
      while (XPending(display_)) handle();
      if (done()) return true;
      const auto now = Clock::now();
      if (now >= deadline) return false;
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      const double left = msBetween(now, deadline);
      poll(&fd, 1, static_cast<int>(std::min(left, 50.0)) + 1);
    }
  }

  // Waits until quietMs have passed without damage after at least one
  // damage since `since`; false if none came before the deadline.
  bool waitUntilQuiet(double quietMs, Clock::time_point deadline) {
    return waitUntil([&] { return firstDamage && msBetween(lastDamage, Clock::now()) >= quietMs; }, deadline);
  }

  void forgetDamage() { firstDamage.reset(); }

  std::pair<int, int> windowSize() {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    return {attributes.width, attributes.height};
  }

  void moveTo(int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, root_, x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XFlush(display_);
  }

  void click() {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
  }

  void expectPid(pid_t pid) { pid_ = pid; }

 private:
  void handle() {
    XEvent event;
    XNextEvent(display_, &event);
    const auto now = Clock::now();
    if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
      XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
      XFlush(display_);
    } else if (event.type == MapNotify && event.xmap.event == root_ && !window &&
               !event.xmap.override_redirect && belongsToProgram(event.xmap.window)) {
      window = event.xmap.window;
      mapped = now;
    } else if (event.type == damageEvent_ + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (window && damage.drawable == window) {
        if (!firstDamage) firstDamage = now;
        lastDamage = now;
      }
    }
  }

  // A window without _NET_WM_PID is taken too: the display is ours alone.
  bool belongsToProgram(Window candidate) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool ours = true;
    if (XGetWindowProperty(display_, candidate, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32 && count == 1)
      ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid_;
    if (data) XFree(data);
    return ours;
  }

  Display* display_ = nullptr;
  Window root_ = 0;
  Atom pidAtom_ = 0;
  int damageEvent_ = 0;
  pid_t pid_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = parseOptions(argc, argv);
  DisplayWatch watch;

  auto* stamp = static_cast<ExecStamp*>(
      mmap(nullptr, sizeof(ExecStamp), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (stamp == MAP_FAILED) usage("cannot share memory with the child");
  *stamp = ExecStamp{};
  const pid_t pid = startProgram(options, stamp);
  watch.expectPid(pid);
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(options.timeoutS));

  bool exited = false;
  const auto mappedOrGone = [&] {
    if (!exited && waitpid(pid, nullptr, WNOHANG) == pid) exited = true;
    return watch.window != 0 || exited;
  };
  bool ok = watch.waitUntil(mappedOrGone, deadline) && watch.window != 0 &&
            watch.waitUntilQuiet(options.quietMs, deadline);
  if (stamp->execErrno != 0) {
    std::fprintf(stderr, "start_figure: cannot start %s: %s\n", options.program[0],
                 std::strerror(stamp->execErrno));
    if (!exited) waitpid(pid, nullptr, 0);
    return 1;
  }
  if (exited) {
    std::fprintf(stderr, "start_figure: %s ended before its window was shown\n", options.program[0]);
    return 1;
  }
  const auto exec = stamp->time;
  std::string line;
  char part[96];
  if (watch.window) {
    std::snprintf(part, sizeof part, "map=%.2f", msBetween(exec, watch.mapped));
    line += part;
  }
  if (ok) {
    const auto [width, height] = watch.windowSize();
    std::snprintf(part, sizeof part, " first_frame=%.2f complete=%.2f size=%dx%d",
                  msBetween(exec, *watch.firstDamage), msBetween(exec, watch.lastDamage), width, height);
    line += part;
  }

  if (ok && !options.clicks.empty()) {
    std::snprintf(part, sizeof part, " start_kib=%ld", peakKiB(pid));
    line += part;
  }
  std::string later;
  for (std::size_t i = 0; ok && i < options.clicks.size(); ++i) {
    const auto [x, y] = options.clicks[i];
    // The pointer moves first and the hover repaint settles, so that the
    // click's figures hold the click alone.
    watch.forgetDamage();
    watch.moveTo(x, y);
    watch.waitUntilQuiet(options.quietMs, std::min(deadline, Clock::now() + std::chrono::seconds(2)));
    watch.forgetDamage();
    const auto clicked = Clock::now();
    watch.click();
    ok = watch.waitUntilQuiet(options.quietMs, deadline);
    if (!ok) break;
    if (i == 0) {
      std::snprintf(part, sizeof part, " click_first=%.2f click_last=%.2f",
                    msBetween(clicked, *watch.firstDamage), msBetween(clicked, watch.lastDamage));
      line += part;
    } else {
      std::snprintf(part, sizeof part, "%s%.2f", later.empty() ? "" : ",",
                    msBetween(clicked, watch.lastDamage));
      later += part;
    }
  }
  if (!later.empty()) line += " later_last=" + later;

  const long peak = peakKiB(pid);
  if (peak >= 0) {
    std::snprintf(part, sizeof part, " peak_kib=%ld", peak);
    line += part;
  }
  endProgram(pid);
  std::printf("%s\n", line.c_str());
  if (!ok) std::fprintf(stderr, "start_figure: %s did not finish painting in time\n", options.program[0]);
  return ok && peak >= 0 ? 0 : 1;
}
