// first_frame_probe: how long a player takes from its start until its picture reaches the screen, seen
// from outside the player, so any two players are measured the same way.
//
//   first_frame_probe X Y -- COMMAND [ARG...]
//
// Starts COMMAND in its own process group, reads the root window's pixel at (X, Y) every millisecond and
// prints "first_frame_ms N" once that pixel is no longer black (run the X server with a black root:
// Xvfb -br), then ends the process group. Exit status 1 when no picture came within 20 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 5 || std::string_view(argv[3]) != "--") {
        std::fprintf(stderr, "usage: first_frame_probe X Y -- COMMAND [ARG...]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame_probe: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    auto pixelAt = [&] {
        XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long pixel = image ? XGetPixel(image, 0, 0) & 0xffffff : 0;
        if (image)
            XDestroyImage(image);
        return pixel;
    };
    // A window of the previous run may still be going away.
    for (int i = 0; i < 2000 && pixelAt() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (pixelAt() != 0) {
        std::fprintf(stderr, "first_frame_probe: the pixel is not black before the start\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    setpgid(child, child);

    int status = 1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        if (pixelAt() != 0) {
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::printf("first_frame_ms %.1f\n", ms);
            status = 0;
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            break; // ended without showing anything
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
