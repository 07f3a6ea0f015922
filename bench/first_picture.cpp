// build/first_picture PROGRAM [ARGS...]: starts the program on the X display of $DISPLAY and says how long
// it took from the start to the first picture on the screen (a window whose contents are no longer all
// black), by looking at the screen from outside, as a player would. Then it stops the program.
//   xvfb-run -s "-screen 0 1024x768x24" build/first_picture build/circus

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Whether any of a grid of points across the screen is not black.
bool ShowsAPicture(Display* display) {
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return false;
  bool shown = false;
  for (int y = 8; y < attributes.height && !shown; y += 16)
    for (int x = 8; x < attributes.width && !shown; x += 16) shown = (XGetPixel(image, x, y) & 0xffffff) != 0;
  XDestroyImage(image);
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_picture PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_picture: no X display\n");
    return 1;
  }
  if (ShowsAPicture(display)) {
    std::fprintf(stderr, "first_picture: the screen is not black before the start\n");
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  constexpr auto kLimit = std::chrono::seconds(20);
  int status = 0;
  for (;;) {
    if (ShowsAPicture(display)) break;
    if (waitpid(child, &status, WNOHANG) == child || std::chrono::steady_clock::now() - start > kLimit) {
      std::fprintf(stderr, "first_picture: no picture came\n");
      kill(child, SIGKILL);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("first picture after %.0f ms\n", ms);
  kill(child, SIGTERM);
  waitpid(child, &status, 0);
  XCloseDisplay(display);
  return 0;
}
