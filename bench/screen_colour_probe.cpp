// screen_colour_probe: watches the X root window from outside any player, so that two players are timed by
// the same eye. It looks for a colour drawn as a horizontal run (a DVD menu's highlighted button frame is a
// line of one colour several hundred pixels long, which no skin, tool bar or test-card bar draws).
//
//   screen_colour_probe [OPTIONS] launch -- COMMAND [ARG...]   start COMMAND in its own process group,
//                                 print "seen_ms N" once the colour is on screen, then end the group
//   screen_colour_probe [OPTIONS] seen        wait until the colour is on screen; print "seen_ms N"
//   screen_colour_probe [OPTIONS] gone        wait until it is no longer on screen; print "gone_ms N"
//   screen_colour_probe count-changes SECONDS print "changes N": how often the screen content changed
//                                 (sampled every 4 ms: the frames a player really put on screen per period)
// OPTIONS: --colour RRGGBB (default ffff00) --tolerance N (per channel, default 40) --run N (pixels in one
//          row, default 100) --timeout S (default 20) --save FILE (the screen when it was seen, as PPM)
//          --region X,Y,W,H (count-changes: compare only this rectangle)
// "seen" lines end with "box X Y W H", the bounding box of the colour's runs.
//
// Times count from the probe's start (launch: from just before the fork). Exit status 1 on timeout, or
// when the launched command ended without showing the colour; 2 on a usage or X error.
//
// The screen is read through MIT-SHM when the server has it (one copy, no socket transfer), so polling
// every 4 ms costs the machine little next to the players being measured.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = std::chrono::milliseconds(4);

struct Options {
    unsigned colour = 0xffff00;
    int tolerance = 40;
    int run = 100;
    double timeoutSeconds = 20;
    std::string saveFile;
    int region[4] = {0, 0, 0, 0}; // x, y, width, height; empty = the whole screen
};

// The root window's pixels, refreshed by grab().
class RootGrabber {
public:
    bool open() {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            return false;
        root_ = DefaultRootWindow(display_);
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, root_, &attributes);
        width_ = attributes.width;
        height_ = attributes.height;
        if (XShmQueryExtension(display_)) {
            image_ = XShmCreateImage(display_, attributes.visual, unsigned(attributes.depth), ZPixmap,
                                     nullptr, &shm_, unsigned(width_), unsigned(height_));
            if (image_) {
                shm_.shmid =
                    shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * height_, IPC_CREAT | 0600);
                shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
                shm_.readOnly = False;
                useShm_ = shm_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display_, &shm_);
                XSync(display_, False);
                shmctl(shm_.shmid, IPC_RMID, nullptr); // freed once both sides detach
                if (!useShm_) {
                    image_->data = nullptr;
                    XDestroyImage(image_);
                    image_ = nullptr;
                }
            }
        }
        return true;
    }

    ~RootGrabber() {
        if (useShm_) {
            XShmDetach(display_, &shm_);
            image_->data = nullptr;
            shmdt(shm_.shmaddr);
        }
        if (image_)
            XDestroyImage(image_);
        if (display_)
            XCloseDisplay(display_);
    }

    bool grab() {
        if (useShm_)
            return XShmGetImage(display_, root_, image_, 0, 0, AllPlanes);
        if (image_)
            XDestroyImage(image_);
        image_ = XGetImage(display_, root_, 0, 0, unsigned(width_), unsigned(height_), AllPlanes, ZPixmap);
        return image_ != nullptr;
    }

    // A 24-bit screen keeps 32 bits per pixel, 0x00RRGGBB: read straight from the image.
    bool hasTrueColour32() const { return image_ && image_->bits_per_pixel == 32; }
    // 0xRRGGBB of a pixel of the last grab.
    unsigned pixel(int x, int y) const {
        return reinterpret_cast<const std::uint32_t*>(image_->data +
                                                      std::size_t(y) * image_->bytes_per_line)[x] &
               0xffffff;
    }

    const char* bytes() const { return image_->data; }
    // Byte offset of a pixel in bytes() (32 bits per pixel, as every 24-bit X server stores it).
    std::size_t rowOffset(int y, int x) const {
        return std::size_t(y) * image_->bytes_per_line + std::size_t(x) * 4;
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Display* display_ = nullptr;
    Window root_ = 0;
    int width_ = 0, height_ = 0;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    bool useShm_ = false;
};

bool near(unsigned pixel, unsigned colour, int tolerance) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = int((pixel >> shift) & 0xff), b = int((colour >> shift) & 0xff);
        if (std::abs(a - b) > tolerance)
            return false;
    }
    return true;
}

void savePpm(const RootGrabber& screen, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", screen.width(), screen.height());
    std::vector<unsigned char> row(std::size_t(screen.width()) * 3);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const unsigned p = screen.pixel(x, y);
            row[std::size_t(x) * 3] = (p >> 16) & 0xff;
            row[std::size_t(x) * 3 + 1] = (p >> 8) & 0xff;
            row[std::size_t(x) * 3 + 2] = p & 0xff;
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    std::fclose(file);
}

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive; empty while right < left
    bool empty() const { return right < left; }
};

// The bounding box of the rows' runs of options.run pixels of the colour or more; with firstOnly it stops at
// the first such run. A run that long always covers one of the pixels every run/2 columns, so only those
// are tested and a match is measured out to both sides: a whole screen costs microseconds, not a millisecond.
Box colourRuns(const RootGrabber& screen, const Options& options, bool firstOnly) {
    const int step = std::max(1, options.run / 2);
    auto matches = [&](int x, int y) { return near(screen.pixel(x, y), options.colour, options.tolerance); };
    Box box;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = step - 1; x < screen.width(); x += step) {
            if (!matches(x, y))
                continue;
            int left = x, right = x;
            while (left > 0 && matches(left - 1, y))
                --left;
            while (right + 1 < screen.width() && matches(right + 1, y))
                ++right;
            if (right - left + 1 >= options.run) {
                if (box.empty())
                    box = {left, y, right, y};
                box = {std::min(box.left, left), box.top, std::max(box.right, right), y};
                if (firstOnly)
                    return box;
            }
            x = right; // the next tested pixel lies beyond this run
        }
    }
    return box;
}

bool colourShown(const RootGrabber& screen, const Options& options) {
    return !colourRuns(screen, options, true).empty();
}

// "seen_ms N box X Y W H": the time and where the colour's runs lie on screen.
void reportSeen(const RootGrabber& screen, const Options& options, double ms) {
    const Box box = colourRuns(screen, options, false);
    std::printf("seen_ms %.1f box %d %d %d %d\n", ms, box.left, box.top, box.right - box.left + 1,
                box.bottom - box.top + 1);
    std::fflush(stdout);
    if (!options.saveFile.empty())
        savePpm(screen, options.saveFile);
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int usage() {
    std::fprintf(stderr,
                 "usage: screen_colour_probe [--colour RRGGBB] [--tolerance N] [--run N] [--timeout S] "
                 "[--save FILE] (launch -- COMMAND [ARG...] | seen | gone | count-changes SECONDS)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0 && argv[i][2] != '\0'; i += 2) {
        const std::string_view name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--colour")
            options.colour = unsigned(std::strtoul(value, nullptr, 16));
        else if (name == "--tolerance")
            options.tolerance = std::atoi(value);
        else if (name == "--run")
            options.run = std::atoi(value);
        else if (name == "--timeout")
            options.timeoutSeconds = std::atof(value);
        else if (name == "--save")
            options.saveFile = value;
        else if (name == "--region")
            std::sscanf(value, "%d,%d,%d,%d", &options.region[0], &options.region[1], &options.region[2],
                        &options.region[3]);
        else
            return usage();
    }
    if (i >= argc)
        return usage();
    const std::string_view mode = argv[i];

    RootGrabber screen;
    if (!screen.open() || !screen.grab()) {
        std::fprintf(stderr, "screen_colour_probe: no X display\n");
        return 2;
    }
    if (!screen.hasTrueColour32()) {
        std::fprintf(stderr, "screen_colour_probe: needs a 24-bit screen (Xvfb -screen 0 WxHx24)\n");
        return 2;
    }
    const auto timeout =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.timeoutSeconds));

    if (mode == "count-changes") {
        if (i + 1 >= argc)
            return usage();
        const auto period = std::chrono::duration<double>(std::atof(argv[i + 1]));
        // Only the rows and columns of the region are compared: a clock or a spinning picture beside the
        // video must not count as frames.
        int x = 0, y = 0, w = screen.width(), h = screen.height();
        if (options.region[2] > 0 && options.region[3] > 0) {
            x = std::clamp(options.region[0], 0, screen.width() - 1);
            y = std::clamp(options.region[1], 0, screen.height() - 1);
            w = std::min(options.region[2], screen.width() - x);
            h = std::min(options.region[3], screen.height() - y);
        }
        const std::size_t rowBytes = std::size_t(w) * 4;
        auto copyRegion = [&](std::vector<char>& out) {
            for (int row = 0; row < h; ++row)
                std::memcpy(out.data() + row * rowBytes, screen.bytes() + screen.rowOffset(y + row, x),
                            rowBytes);
        };
        std::vector<char> last(rowBytes * h), now(rowBytes * h);
        copyRegion(last);
        long changes = 0;
        const auto start = Clock::now();
        while (Clock::now() - start < period) {
            std::this_thread::sleep_for(kPollInterval);
            if (!screen.grab())
                return 2;
            copyRegion(now);
            if (now != last) {
                ++changes;
                last.swap(now);
            }
        }
        std::printf("changes %ld\n", changes);
        return 0;
    }

    if (mode == "seen" || mode == "gone") {
        const bool wantShown = mode == "seen";
        const auto start = Clock::now();
        while (Clock::now() - start < timeout) {
            if (colourShown(screen, options) == wantShown) {
                if (wantShown)
                    reportSeen(screen, options, msSince(start));
                else
                    std::printf("gone_ms %.1f\n", msSince(start));
                return 0;
            }
            std::this_thread::sleep_for(kPollInterval);
            if (!screen.grab())
                return 2;
        }
        return 1;
    }

    if (mode != "launch" || i + 2 >= argc || std::string_view(argv[i + 1]) != "--")
        return usage();
    // 1. A window of the previous run may still be going away: the colour must be absent before the start.
    for (int wait = 0; wait < 500 && colourShown(screen, options); ++wait) {
        std::this_thread::sleep_for(kPollInterval);
        screen.grab();
    }
    if (colourShown(screen, options)) {
        std::fprintf(stderr, "screen_colour_probe: the colour is on screen before the start\n");
        return 2;
    }

    // 2. Start the command in a process group of its own, so that it ends with everything it started.
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execvp(argv[i + 2], argv + i + 2);
        _exit(127);
    }
    setpgid(child, child);

    // 3. Poll until the colour shows, the command ends or the time is up.
    int status = 1;
    while (Clock::now() - start < timeout) {
        if (screen.grab() && colourShown(screen, options)) {
            // The time is taken before the box is measured and the picture saved.
            reportSeen(screen, options, msSince(start));
            status = 0;
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "screen_colour_probe: the command ended without showing the colour\n");
            return 1;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
    return status;
}
