// Whole runs of the engine through KGO, as a host makes them: each iteration is one
// complete run (reading the input, the section pass, every load case, the summary and
// all four output files) on an input file of bench/cases. Besides the time per run it
// reports the peak resident memory of the process. A last benchmark starts the host
// stand-in `kavro` as a user does, one process per iteration.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <kavro/kgo.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void Write_Text(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

double Peak_Resident_MB() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The runs write their four files in a fresh directory below KAVRO_BENCH_DIR, or below the
// system's temporary directory: the file system there is part of what is measured.
fs::path Bench_Base() {
  const char* base = std::getenv("KAVRO_BENCH_DIR");
  return base != nullptr && *base != '\0' ? fs::path(base) : fs::temp_directory_path();
}

void KGO_Run(benchmark::State& state, const char* input) {
  std::string tmpl = (Bench_Base() / "kavro_bench_XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const fs::path dir = tmpl;
  const fs::path home = fs::current_path();
  fs::copy_file(fs::path(KAVRO_BENCH_CASES) / input, dir / "input.kvi");
  Write_Text(dir / "NAMES.DAT", "input.kvi\nreport.txt\nplot.txt\nmessages.txt\n");
  Write_Text(dir / "M_vs_EI_report_names.txt", "");
  fs::current_path(dir);

  std::int32_t status = 0;
  for (auto _ : state) {
    status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
    benchmark::DoNotOptimize(status);
  }

  fs::current_path(home);
  std::error_code ec;
  fs::remove_all(dir, ec);
  state.counters["peak_MB"] = Peak_Resident_MB();
  state.counters["status"] = status;
  // A run that stopped early is not the run this benchmark is about.
  if (status > 0)
    state.SkipWithError(("the run ended with status " + std::to_string(status)).c_str());
}

// The whole process of `kavro examples/elastic_pile.kvi`: start-up, the run and exit, in a
// fresh directory below KAVRO_BENCH_DIR (also the host's temporary directory, where it
// keeps its file list). Reports the peak resident memory of the child processes.
void Host_Process(benchmark::State& state) {
  std::string tmpl = (Bench_Base() / "kavro_bench_XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const fs::path dir = tmpl;
  const fs::path input = dir / "elastic_pile.kvi";
  fs::copy_file(fs::path(KAVRO_EXAMPLES) / "elastic_pile.kvi", input);
  const std::string tmpdir = "TMPDIR=" + Bench_Base().string();
  const std::string host = KAVRO_HOST;
  std::string input_arg = input.string();
  char* argv[] = {const_cast<char*>(host.c_str()), input_arg.data(), nullptr};
  char* envp[] = {const_cast<char*>(tmpdir.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);

  long peak_kb = 0;
  int failed = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, host.c_str(), &quiet, nullptr, argv, envp) != 0) {
      ++failed;
      continue;
    }
    int status = 0;
    rusage ru{};
    ::wait4(pid, &status, 0, &ru);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    if (ru.ru_maxrss > peak_kb) peak_kb = ru.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::error_code ec;
  fs::remove_all(dir, ec);
  state.counters["process_peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
  if (failed > 0) state.SkipWithError("the host did not end normally");
}

}  // namespace

// The example a new user runs first, as a whole process. It runs first: a started process
// carries the peak resident memory of the one that starts it into its own figure, and
// this process is smallest before the runs below have used the model.
BENCHMARK(Host_Process)->Unit(benchmark::kMillisecond)->UseRealTime();
// One load case, 100 increments, an elastic pile in an elastic subgrade.
BENCHMARK_CAPTURE(KGO_Run, small, "small.kvi")->Unit(benchmark::kMillisecond);
// 100 load cases, 500 increments, an elastic pipe pile in a nonlinear (input p-y) soil.
BENCHMARK_CAPTURE(KGO_Run, large, "large.kvi")->Unit(benchmark::kMillisecond);
// The same soil and cases on a reinforced-concrete shaft with a moment-curvature curve for
// the distinct axial thrust of every case.
BENCHMARK_CAPTURE(KGO_Run, large_shaft, "large_shaft.kvi")->Unit(benchmark::kMillisecond);
// 100 LRFD combinations with 100-point distributed loads, 500 increments, an elastic-plastic
// pile in the same soil, the performance table with a shear check.
BENCHMARK_CAPTURE(KGO_Run, lrfd, "lrfd.kvi")->Unit(benchmark::kMillisecond);
// One load case, 500 increments, the input p-y soil, with a length study of 19 trial
// lengths; then a stiffness matrix of 101 points, a push-over of 101 steps with a free and
// a fixed head and a buckling analysis of 101 trials: 524 driven solutions.
BENCHMARK_CAPTURE(KGO_Run, analyses, "analyses.kvi")->Unit(benchmark::kMillisecond);
// 100 load cases, 500 increments, the five rock and field-test criteria under an elastic
// subgrade (the rock pre-pass in every case).
BENCHMARK_CAPTURE(KGO_Run, rock, "rock.kvi")->Unit(benchmark::kMillisecond);
// 100 load cases, 500 increments, the five clay p-y criteria (one layer each).
BENCHMARK_CAPTURE(KGO_Run, clays, "clays.kvi")->Unit(benchmark::kMillisecond);
// 100 load cases, 500 increments, layers of the five sand criteria (Reese sand, liquefied
// sand, hybrid liquefied sand, API sand, cemented silt).
BENCHMARK_CAPTURE(KGO_Run, sand_soils, "sand_soils.kvi")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
