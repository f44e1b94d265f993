// Times two commands as whole processes, alternating them run by run so that
// both see the same machine, and reports the medians of wall time and peak
// resident memory:  bench_runner RUNS OUTPUT_A OUTPUT_B -- A... -- B...
// Each command's output file is removed before each of its runs.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double seconds;
    long peak_kib;
};

Sample run_once(std::vector<char*>& argv, const char* output)
{
    std::remove(output);
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_runner: %s failed\n", argv[0]);
        std::exit(1);
    }
    return {static_cast<double>(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9, usage.ru_maxrss};
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: bench_runner RUNS OUTPUT_A OUTPUT_B -- A... -- B...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char* output_a = argv[2];
    const char* output_b = argv[3];
    std::vector<char*> a, b;
    int i = 5;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) a.push_back(argv[i]);
    for (++i; i < argc; ++i) b.push_back(argv[i]);
    a.push_back(nullptr);
    b.push_back(nullptr);

    std::vector<double> time_a, time_b, ratio;
    std::vector<long> peak_a, peak_b;
    for (int r = 0; r < runs; ++r) {
        // Alternate which goes first, so neither always runs on a warmer cache.
        const bool a_first = r % 2 == 0;
        Sample sa{}, sb{};
        if (a_first) {
            sa = run_once(a, output_a);
            sb = run_once(b, output_b);
        } else {
            sb = run_once(b, output_b);
            sa = run_once(a, output_a);
        }
        time_a.push_back(sa.seconds);
        time_b.push_back(sb.seconds);
        ratio.push_back(sa.seconds / sb.seconds);
        peak_a.push_back(sa.peak_kib);
        peak_b.push_back(sb.peak_kib);
    }
    std::printf("runs %d\n", runs);
    std::printf("median_wall_us_a %.1f\n", median(time_a) * 1e6);
    std::printf("median_wall_us_b %.1f\n", median(time_b) * 1e6);
    std::printf("median_ratio_a_over_b %.3f\n", median(ratio));
    std::printf("median_peak_kib_a %ld\n", median(peak_a));
    std::printf("median_peak_kib_b %ld\n", median(peak_b));
    return 0;
}
