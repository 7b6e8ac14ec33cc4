// kavro: the host stand-in. It does what a host application does for one analysis run:
// it writes NAMES.DAT and M_vs_EI_report_names.txt, calls KGO in that directory and
// reports where the output went. The engine reads its file list from the current
// directory, so the host gives it a private working directory of its own and leaves the
// user's current directory untouched.
#include <kavro/kgo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kMeiNames = 37;  // the engine keeps at most this many M_vs_EI report names

int usage(const char* why) {
  if (why != nullptr) std::fprintf(stderr, "kavro: %s\n", why);
  std::fprintf(stderr,
               "usage: kavro [--decimal-comma] [--report F] [--plot F] [--messages F] INPUT\n"
               "  Analyses INPUT. The output report, plot output and runtime message files\n"
               "  go beside INPUT (NAME.report.txt, NAME.plot.txt, NAME.messages.txt,\n"
               "  NAME.mei-NN.txt) unless given.\n");
  return 2;
}

// The engine reads one name per line: a name with a line break in it would be read as
// two names, so the host refuses it.
bool has_line_break(const std::string& s) {
  return s.find('\n') != std::string::npos || s.find('\r') != std::string::npos;
}

// Writes lines to a file; false when the file cannot be written completely.
bool write_lines(const fs::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& l : lines) out << l << '\n';
  out.close();
  return !out.fail();
}

// A directory that only this run uses, removed again when the run is over.
class Private_Directory {
 public:
  Private_Directory() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string tmpl = (base / "kavro-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
  }
  ~Private_Directory() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  Private_Directory(const Private_Directory&) = delete;
  Private_Directory& operator=(const Private_Directory&) = delete;
  bool ok() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  bool comma = false;
  std::string input, report, plot, messages;
  for (int a = 1; a < argc; ++a) {
    const std::string_view arg = argv[a];
    std::string* target = nullptr;
    if (arg == "--decimal-comma") {
      comma = true;
      continue;
    }
    if (arg == "--report") target = &report;
    else if (arg == "--plot") target = &plot;
    else if (arg == "--messages") target = &messages;
    if (target != nullptr) {
      if (a + 1 >= argc || argv[a + 1][0] == '\0') return usage("an option needs a file name");
      *target = argv[++a];
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') return usage("unknown option");
    if (!input.empty()) return usage("only one input file can be analysed per run");
    if (arg.empty()) return usage("the input file name is empty");
    input = std::string(arg);
  }
  if (input.empty()) return usage("no input file given");

  // Names are made absolute against the user's current directory: the engine runs in
  // the private directory.
  std::error_code ec;
  const fs::path input_path = fs::absolute(input, ec).lexically_normal();
  if (ec) return usage("the input file name cannot be made absolute");
  fs::path stem = input_path;
  stem.replace_extension();
  const std::string base = stem.string();
  auto beside = [&](const std::string& given, const char* suffix) {
    if (!given.empty()) return fs::absolute(given, ec).lexically_normal().string();
    return base + suffix;
  };
  const std::string names[4] = {input_path.string(), beside(report, ".report.txt"),
                                beside(plot, ".plot.txt"), beside(messages, ".messages.txt")};
  std::vector<std::string> mei;
  for (int k = 1; k <= kMeiNames; ++k) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".mei-%02d.txt", k);
    mei.push_back(base + suffix);
  }
  for (const std::string& n : names)
    if (has_line_break(n)) return usage("file names must not contain line breaks");
  if (has_line_break(base)) return usage("file names must not contain line breaks");

  Private_Directory work;
  if (!work.ok()) {
    std::fprintf(stderr, "kavro: cannot create a private working directory\n");
    return 1;
  }
  if (!write_lines(work.path() / "NAMES.DAT", {names[0], names[1], names[2], names[3]}) ||
      !write_lines(work.path() / "M_vs_EI_report_names.txt", mei)) {
    std::fprintf(stderr, "kavro: cannot write the file list in %s\n", work.path().c_str());
    return 1;
  }

  const fs::path user_dir = fs::current_path(ec);
  if (ec) {
    std::fprintf(stderr, "kavro: cannot determine the current directory\n");
    return 1;
  }
  // The host lists only the outputs this run created or rewrote: a run that stops before
  // its files are opened writes its error to the standard error stream, and M_vs_EI
  // report files are written only for sections computed from their materials. A file
  // left by an earlier run is not this run's output.
  const auto write_time = [&ec](const std::string& name) {
    const auto t = fs::last_write_time(name, ec);
    return ec ? fs::file_time_type::min() : t;
  };
  const auto written = [&](const std::string& name, fs::file_time_type before) {
    return fs::is_regular_file(name, ec) && write_time(name) != before;
  };
  fs::file_time_type outputs_before[4];
  for (int k = 1; k < 4; ++k) outputs_before[k] = write_time(names[k]);
  std::vector<fs::file_time_type> mei_before;
  for (const std::string& m : mei) mei_before.push_back(write_time(m));
  if (::chdir(work.path().c_str()) != 0) {
    std::fprintf(stderr, "kavro: cannot enter %s\n", work.path().c_str());
    return 1;
  }
  const int32_t status = KGO(KAVRO_INTERFACE_NUMBER, comma ? KAVRO_DECIMAL_COMMA : KAVRO_DECIMAL_POINT);
  if (::chdir(user_dir.c_str()) != 0) {
    // Only the removal of the private directory needs no current directory.
    std::fprintf(stderr, "kavro: cannot return to %s\n", user_dir.c_str());
  }

  const char* labels[4] = {"Input:    ", "Report:   ", "Plot:     ", "Messages: "};
  bool listed[4] = {fs::is_regular_file(names[0], ec), false, false, false};
  for (int k = 1; k < 4; ++k) listed[k] = written(names[k], outputs_before[k]);
  for (int k = 0; k < 4; ++k) {
    if (listed[k]) std::printf("%s%s\n", labels[k], names[k].c_str());
  }
  for (std::size_t k = 0; k < mei.size(); ++k) {
    if (written(mei[k], mei_before[k])) std::printf("M_vs_EI:  %s\n", mei[k].c_str());
  }
  if (status == 0) {
    std::printf("Status:   0 (the analysis ended normally)\n");
    return 0;
  }
  if (status < 0) {
    if (status == -300)
      std::printf("Status:   -300 (the analysis ended with warnings of several numbers)\n");
    else
      std::printf("Status:   %d (the analysis ended with warning %d)\n", status, -status);
    return 0;
  }
  char error[64];
  if (status >= 100 && status <= 199) {
    std::snprintf(error, sizeof error, "input data error %d", status - 100);
  } else if (status >= 200 && status <= 299) {
    std::snprintf(error, sizeof error, "runtime error %d", status - 200);
  } else if (status == 999) {
    std::snprintf(error, sizeof error, "an internal error");
  } else {
    std::snprintf(error, sizeof error, "error status %d", status);
  }
  std::printf("Status:   %d (the analysis stopped with %s%s)\n", status, error,
              listed[3] ? "; see the runtime messages" : "");
  return 1;
}
