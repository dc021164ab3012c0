// How long a program takes from exec to its first window on the screen, and how much memory it
// has used by then, against a yardstick: the two are started in turn, over rounds whose order
// alternates, on the X server of DISPLAY, and each is killed once its window is mapped.
//   startup_bench ROUNDS PROGRAM YARDSTICK
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    long peakKiB;
};

// Every top-level window mapped on the screen is reported to this connection.
class MapWatch {
public:
    MapWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("cannot reach the X server of DISPLAY");
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~MapWatch() { xcb_disconnect(connection_); }

    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

    // Waits for the next window to be mapped; false when none is within the time.
    bool waitForMap(std::chrono::milliseconds within) {
        const Clock::time_point deadline = Clock::now() + within;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(event);
                if (mapped) {
                    return true;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

private:
    xcb_connection_t* connection_;
};

Sample startOnce(MapWatch& watch, const std::string& program) {
    watch.drain();
    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", ("exec " + program).c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const bool mapped = watch.waitForMap(std::chrono::seconds(20));
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    ::kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!mapped) {
        throw std::runtime_error("no window from: " + program);
    }
    return {elapsed, usage.ru_maxrss};
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_bench ROUNDS PROGRAM YARDSTICK\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::string programs[] = {argv[2], argv[3]};
    try {
        MapWatch watch;
        startOnce(watch, programs[0]); // the first start of each fills the file caches
        startOnce(watch, programs[1]);
        std::vector<double> times[2], ratios;
        std::vector<long> peaks[2];
        for (int round = 0; round < rounds; ++round) {
            Sample samples[2];
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (round + turn) % 2; // each goes first in every other round
                samples[which] = startOnce(watch, programs[which]);
                times[which].push_back(samples[which].milliseconds);
                peaks[which].push_back(samples[which].peakKiB);
            }
            ratios.push_back(samples[0].milliseconds / samples[1].milliseconds);
        }
        std::printf("| %-10s | exec to window (median ms) | peak RSS (median KiB) |\n", "");
        std::printf("|------------|---------------------------:|----------------------:|\n");
        const char* names[] = {"program", "yardstick"};
        for (int i = 0; i < 2; ++i) {
            std::printf("| %-10s | %26.1f | %21ld |\n", names[i], median(times[i]),
                        median(peaks[i]));
        }
        std::printf("\n%d rounds: time %.3fx (median of the rounds' ratios), peak RSS %.3fx\n",
                    rounds, median(ratios),
                    static_cast<double>(median(peaks[0])) / static_cast<double>(median(peaks[1])));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
