// Start-up cost of tillora next to an empty Qt window program, measured in the same run: wall
// time from process start until the shown window quits, and the peak resident memory of each.
// A program of its own without Qt: a child's peak memory counts the memory of the process that
// started it, so the starter must stay small.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Lauf {
    double sekunden;
    long maxRssKb;
};

Lauf starte(std::vector<std::string> argumente) {
    std::vector<char*> argv;
    for (auto& a : argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto beginn = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + argumente[0]);
    int status = 0;
    rusage nutzung{};
    wait4(pid, &status, 0, &nutzung);
    const auto ende = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argumente[0] + " did not end cleanly");
    return {std::chrono::duration<double>(ende - beginn).count(), nutzung.ru_maxrss};
}

void plattformWaehlen() {
    // Under a display the real window system is measured; without one, the offscreen platform.
    if (!getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Starts both programs by turns, so that both see the same state of the machine, and reports
// the medians of their start-up times, their peak memory and the ratios of the two.
void BM_StartupTilloraVsEmptyQtWindow(benchmark::State& state) {
    plattformWaehlen();
    char vorlage[] = "/tmp/tillora-startup-XXXXXX";
    const std::string daten = mkdtemp(vorlage);
    const std::vector<std::string> leer{TILLORA_EMPTY_WINDOW};
    const std::vector<std::string> tillora{TILLORA_BINARY, "--data-dir", daten,
                                           "--quit-after-show"};
    std::vector<double> zeitLeer, zeitTillora;
    long rssLeer = 0, rssTillora = 0;
    for (auto _ : state) {
        const Lauf a = starte(leer);
        const Lauf b = starte(tillora);
        zeitLeer.push_back(a.sekunden);
        zeitTillora.push_back(b.sekunden);
        rssLeer = std::max(rssLeer, a.maxRssKb);
        rssTillora = std::max(rssTillora, b.maxRssKb);
        state.SetIterationTime(b.sekunden);
    }
    const double leerMs = median(zeitLeer) * 1000, tilloraMs = median(zeitTillora) * 1000;
    state.counters["empty_ms"] = leerMs;
    state.counters["tillora_ms"] = tilloraMs;
    state.counters["time_ratio"] = tilloraMs / leerMs;
    state.counters["empty_rss_kb"] = static_cast<double>(rssLeer);
    state.counters["tillora_rss_kb"] = static_cast<double>(rssTillora);
    state.counters["rss_ratio"] = static_cast<double>(rssTillora) / static_cast<double>(rssLeer);
    std::filesystem::remove_all(daten);
}

} // namespace

BENCHMARK(BM_StartupTilloraVsEmptyQtWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

BENCHMARK_MAIN();
