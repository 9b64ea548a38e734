// Start-up cost of tillora next to an empty Qt window program, measured in the same run: wall
// time from process start until the shown window quits, and the peak resident memory of each.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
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

void messe(benchmark::State& state, const std::vector<std::string>& argumente) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    long rss = 0;
    for (auto _ : state) {
        const Lauf lauf = starte(argumente);
        state.SetIterationTime(lauf.sekunden);
        rss = std::max(rss, lauf.maxRssKb);
    }
    state.counters["peak_rss_kb"] = static_cast<double>(rss);
}

void BM_StartupEmptyQtWindow(benchmark::State& state) {
    messe(state, {TILLORA_EMPTY_WINDOW});
}

void BM_StartupTillora(benchmark::State& state) {
    QTemporaryDir daten;
    messe(state, {TILLORA_BINARY, "--data-dir", QDir(daten.path()).absolutePath().toStdString(),
                  "--quit-after-show"});
}

} // namespace

BENCHMARK(BM_StartupEmptyQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_StartupTillora)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
