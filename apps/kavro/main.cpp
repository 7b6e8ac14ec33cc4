// kavro: the host stand-in. It does what a host application does for one analysis run:
// it writes NAMES.DAT and M_vs_EI_report_names.txt, calls KGO in that directory and
// reports where the output went and which of it explains the status. The engine reads its file list
// from the current directory, so the host gives it a private working directory of its own and
// leaves the user's current directory untouched.
#include <fcntl.h>
#include <kavro/kgo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "report/file_identity.h"
#include "status_pointer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMeiNames = 37;  // the engine keeps at most this many M_vs_EI report names
// The engine reads each name of its file lists as a text of this many characters and
// refuses a longer one; the host checks the names it writes against it.
constexpr std::size_t kMax_Name = 256;

void print_usage(std::FILE* to) {
  std::fprintf(to,
               "usage: kavro [--decimal-comma] [--report F] [--plot F] [--messages F] [--] INPUT\n"
               "       kavro -h | --help | --version\n"
               "  Analyses INPUT. The output report, plot output and runtime message files\n"
               "  go beside INPUT (NAME.report.txt, NAME.plot.txt, NAME.messages.txt,\n"
               "  NAME.mei-NN.txt) unless given. Every file name, made absolute, has at most\n"
               "  %zu characters and does not end with a blank or a carriage return; neither\n"
               "  the input nor an output is the file of the standard output or error output.\n"
               "  --decimal-comma writes the numbers of the report and the runtime message\n"
               "  file with a decimal comma (a number set into a line of text, the plot output\n"
               "  and the M_vs_EI files keep the point); the numbers of INPUT always take a\n"
               "  decimal point, as a comma there separates two values.\n"
               "  -- ends the options.\n"
               "  Exit code: 0 normal end (also with warnings), 1 the run stopped with an error,\n"
               "  the input cannot be read, a name is refused, an output is not where it was\n"
               "  named or this output cannot be written, 2 usage error.\n",
               kMax_Name);
}

int usage(const std::string& why) {
  std::fprintf(stderr, "kavro: %s\n", why.c_str());
  print_usage(stderr);
  return 2;
}

// Why the engine could not hold `path` as the host writes it into a file list, or "" when
// it can. The engine reads a name to the end of its line, drops one carriage return
// there and then the trailing blanks, and refuses a longer name than it holds: a name
// ending with a blank or a carriage return would reach another file than named.
std::string name_not_held(const std::string& path) {
  if (path.size() > kMax_Name)
    return "path longer than " + std::to_string(kMax_Name) + " characters";
  if (path.ends_with(' '))
    return "the name ends with a blank, which the engine's file list does not keep";
  if (path.ends_with('\r'))
    return "the name ends with a carriage return, which the engine's file list does not keep";
  return "";
}

// Why the engine could not read `path` (the absolute name it would be given), or "" when
// it can: the host says so before the engine runs, and writes nothing.
std::string unreadable_input(const std::string& path) {
  if (const std::string why = name_not_held(path); !why.empty()) return why;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return "is a directory";
  // The engine reads only a regular file (a FIFO would block it).
  if (!S_ISREG(st.st_mode)) return "is not a regular file";
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  return "";
}

// The engine reads one name per line: a name with a line feed in it would be read as
// two names, so the host refuses it.
bool has_line_break(const std::string& s) { return s.find('\n') != std::string::npos; }

// The standard stream `fd` of the host when it is a regular file that `name` reaches:
// an output there would be written over by what the host writes to that stream, from
// the start of the file (a pipe or a terminal only takes what comes after the output),
// and an input there would have the host's lines written into it.
bool is_host_stream_file(const std::string& name, int fd) {
  struct stat stream {};
  struct stat named {};
  return ::fstat(fd, &stream) == 0 && S_ISREG(stream.st_mode) &&
         ::stat(name.c_str(), &named) == 0 && named.st_dev == stream.st_dev &&
         named.st_ino == stream.st_ino;
}

// Why a file of the run cannot be the file `name` reaches, as the host's standard
// output or error output is that file; "" when it is neither.
std::string host_stream_clash(const std::string& name) {
  if (is_host_stream_file(name, STDOUT_FILENO))
    return "the same file as the host's standard output";
  if (is_host_stream_file(name, STDERR_FILENO))
    return "the same file as the host's standard error output";
  return "";
}

// Writes lines to a new file; the system's reason when it cannot be written completely
// (a full disk, a file-size limit), "" when it is.
std::string write_lines(const fs::path& file, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + '\n';
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY, 0666);
  if (fd < 0) return std::strerror(errno);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int e = n < 0 ? errno : EIO;
      ::close(fd);
      return std::strerror(e);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return std::strerror(errno);
  return "";
}

// The private directory's files, for the signal handler: it may only use plain
// system calls on buffers set before it is installed.
char g_dir[4096];
char g_names_file[4096 + 32];
char g_mei_file[4096 + 32];
constexpr int kCleanup_Signals[] = {SIGINT, SIGTERM, SIGHUP};

// A host stopped by a signal removes its private directory, then ends by that signal
// (the handler is reset on entry; the signal raised again is delivered on return).
extern "C" void remove_private_directory_and_stop(int sig) {
  if (g_dir[0] != '\0') {
    ::unlink(g_names_file);
    ::unlink(g_mei_file);
    ::rmdir(g_dir);
  }
  ::raise(sig);
}

sigset_t cleanup_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kCleanup_Signals) sigaddset(&set, s);
  return set;
}

// A directory that only this run uses, removed again when the run is over or stopped by
// SIGINT, SIGTERM or SIGHUP.
class Private_Directory {
 public:
  Private_Directory() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // The host changes into the directory, and a signal may remove it from there: its name
    // must not depend on the current directory (a relative TMPDIR, or one through
    // /proc/self/cwd).
    fs::path resolved = fs::canonical(base, ec);
    if (ec) resolved = fs::absolute(base, ec);
    if (ec) {
      failure_ = base.string() + ": " + ec.message();
      return;
    }
    base = resolved;
    std::string tmpl = (base / "kavro-XXXXXX").string();
    // No signal between creating the directory and arming its removal.
    const sigset_t set = cleanup_signals();
    sigset_t old;
    ::sigprocmask(SIG_BLOCK, &set, &old);
    if (::mkdtemp(tmpl.data()) == nullptr) {
      failure_ = base.string() + ": " + std::strerror(errno);
    } else {
      path_ = tmpl;
      if (tmpl.size() < sizeof g_dir) {
        std::snprintf(g_dir, sizeof g_dir, "%s", tmpl.c_str());
        std::snprintf(g_names_file, sizeof g_names_file, "%s/NAMES.DAT", g_dir);
        std::snprintf(g_mei_file, sizeof g_mei_file, "%s/M_vs_EI_report_names.txt", g_dir);
        struct sigaction sa {};
        sa.sa_handler = remove_private_directory_and_stop;
        sa.sa_mask = set;
        sa.sa_flags = SA_RESETHAND;
        for (int s : kCleanup_Signals) {
          // A signal the caller ignores stays ignored (nohup, a shell's background job).
          struct sigaction before {};
          if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
          ::sigaction(s, &sa, nullptr);
        }
      }
    }
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
  }
  ~Private_Directory() {
    if (path_.empty()) return;
    // A signal during the removal waits until it is done, then stops the host.
    const sigset_t set = cleanup_signals();
    sigset_t old;
    ::sigprocmask(SIG_BLOCK, &set, &old);
    std::error_code ec;
    fs::remove_all(path_, ec);
    g_dir[0] = '\0';
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
  }
  Private_Directory(const Private_Directory&) = delete;
  Private_Directory& operator=(const Private_Directory&) = delete;
  bool ok() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }
  // When the directory could not be made: the folder it was to be made in and why.
  const std::string& failure() const { return failure_; }

 private:
  fs::path path_;
  std::string failure_;
};

const char* const kOutput_Kinds[4] = {"input data file", "output report file", "plot output file",
                                      "runtime message file"};

// The name `given` as the engine is to open it from the private directory: made absolute
// against the user's current directory, its directory part resolved as it stands now, as
// the system resolves it (a name through /proc/self/cwd names the user's directory only
// until the host changes directory; what does not exist yet is normalised as written).
// The last component is kept as named, so that a file still to be created and a link,
// dangling or not, are opened as the user named them.
std::string resolved_name(const std::string& given, std::error_code& ec) {
  const fs::path p = fs::absolute(given, ec);
  if (ec) return {};
  const fs::path leaf = p.filename();
  // A last component "." or ".." names a directory: the whole name is resolved.
  const bool dots = leaf == "." || leaf == "..";
  std::error_code dir_ec;
  const fs::path dir = fs::weakly_canonical(dots ? p : p.parent_path(), dir_ec);
  // A directory part that cannot be resolved (a loop, no permission) is opened as named,
  // and the engine gives the system's reason.
  if (dir_ec) return p.lexically_normal().string();
  return dots ? dir.string() : (dir / leaf).string();
}

// The reason the system gives for not creating `name` as an output ("" when it can be):
// an existing file is opened for writing without truncating it; a missing one is created
// exclusively and removed again. A dangling symbolic link is judged by the file it names,
// which is where the engine's output would go (an exclusive create of the link itself
// would only say that the link exists).
std::string cannot_create(const std::string& name, int links_followed = 0) {
  int fd = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
  if (fd >= 0) {
    ::close(fd);
    return "";
  }
  if (errno != ENOENT) return std::strerror(errno);
  struct stat st {};
  if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::error_code ec;
    fs::path target = fs::read_symlink(name, ec);
    if (ec) return ec.message();
    if (target.is_relative()) target = fs::path(name).parent_path() / target;
    // As many links as the system follows in one name (its own limit gives ELOOP).
    if (links_followed >= 40) return std::strerror(ELOOP);
    return cannot_create(target.string(), links_followed + 1);
  }
  fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY, 0666);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(name.c_str());
  return "";
}

// Runtime Error 17 of a run whose names are not blank: which output the engine refused
// and why. The engine first refuses an output that is one of the file lists of its
// directory, the input or an earlier output, then opens the report, the plot output and
// the runtime message file in this order. Called in the directory the engine ran in.
std::string output_not_created(const std::string (&names)[4]) {
  for (int k = 1; k < 4; ++k) {
    for (const char* list : {"NAMES.DAT", "M_vs_EI_report_names.txt"}) {
      if (kavro::Same_File(names[k], list))
        return std::string("the ") + kOutput_Kinds[k] + " " + names[k] + " is the file list " +
               list;
    }
    for (int j = 0; j < k; ++j) {
      if (kavro::Same_File(names[k], names[j]))
        return std::string("the ") + kOutput_Kinds[k] + " " + names[k] + " is the " +
               kOutput_Kinds[j];
    }
  }
  for (int k = 1; k < 4; ++k) {
    const std::string why = cannot_create(names[k]);
    if (!why.empty())
      return std::string("the ") + kOutput_Kinds[k] + " " + names[k] + " cannot be created: " + why;
  }
  return "an output file cannot be created";
}

// The file a name reaches from the current directory: its device and inode, or none.
struct Reached {
  bool found = false;
  dev_t dev = 0;
  ino_t ino = 0;
};

Reached reached(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return {};
  return {true, st.st_dev, st.st_ino};
}

// An output is where it was named when the file that the engine reached from its
// directory is the one its name reaches from the user's: a link through /proc/self/cwd
// reaches the private directory, which is removed. `expected`: the run must have left
// a file at that name (an output it opened); otherwise only a file it reached counts.
bool not_where_named(bool expected, const Reached& engine, const Reached& user) {
  if (!expected && !engine.found) return false;
  return !(engine.found && user.found && engine.dev == user.dev && engine.ino == user.ino);
}

// The engine opens its three outputs unless it stops in its file lists (Runtime Errors 2
// to 6 and 17): then it writes nothing.
bool outputs_opened(int status) { return !(status >= 202 && status <= 206) && status != 217; }

}  // namespace

// One run of the host; its exit code. The private directory is gone when it returns.
int run_host(int argc, char** argv) {
  bool comma = false;
  bool options_ended = false;
  std::string input, report, plot, messages;
  for (int a = 1; a < argc; ++a) {
    const std::string_view arg = argv[a];
    if (!options_ended) {
      std::string* target = nullptr;
      if (arg == "--") {
        options_ended = true;
        continue;
      }
      if (arg == "--help" || arg == "-h") {
        print_usage(stdout);
        return 0;
      }
      if (arg == "--version") {
        std::printf("kavro %s (interface %ld)\n", KAVRO_VERSION,
                    static_cast<long>(KAVRO_INTERFACE_NUMBER));
        return 0;
      }
      if (arg == "--decimal-comma") {
        comma = true;
        continue;
      }
      if (arg == "--report")
        target = &report;
      else if (arg == "--plot")
        target = &plot;
      else if (arg == "--messages")
        target = &messages;
      if (target != nullptr) {
        if (a + 1 >= argc || argv[a + 1][0] == '\0')
          return usage("the option " + std::string(arg) + " needs a file name");
        *target = argv[++a];
        continue;
      }
      if (arg.size() > 1 && arg[0] == '-')
        return usage("unknown option '" + std::string(arg) + "'");
    }
    if (!input.empty()) return usage("only one input file can be analysed per run");
    if (arg.empty()) return usage("the input file name is empty");
    input = std::string(arg);
  }
  if (input.empty()) return usage("no input file given");

  // Names are resolved in the user's current directory: the engine runs in the private
  // directory.
  std::error_code ec;
  const fs::path input_path = resolved_name(input, ec);
  if (ec) return usage("the input file name cannot be made absolute");
  fs::path stem = input_path;
  stem.replace_extension();
  const std::string base = stem.string();
  auto beside = [&](const std::string& given, const char* suffix) {
    if (!given.empty()) return resolved_name(given, ec);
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
  for (int k = 0; k < 4; ++k)
    if (has_line_break(names[k]))
      return usage(std::string("the name of the ") + kOutput_Kinds[k] + " contains a line break");

  // No file of the run may be the file of the host's own output: the host's lines would
  // be written into the input or over an output. The refusal of the input is said where
  // it does not write into the input: on the standard error stream, else on the standard
  // output, else nowhere.
  if (const std::string clash = host_stream_clash(names[0]); !clash.empty()) {
    std::FILE* to = stderr;
    if (is_host_stream_file(names[0], STDERR_FILENO))
      to = is_host_stream_file(names[0], STDOUT_FILENO) ? nullptr : stdout;
    if (to != nullptr)
      std::fprintf(to, "kavro: %s %s: %s\n", kOutput_Kinds[0], input.c_str(), clash.c_str());
    return 1;
  }
  // What the engine could not read is said here, before anything is written.
  const std::string why = unreadable_input(names[0]);
  if (!why.empty()) {
    std::fprintf(stderr, "kavro: %s: %s\n", input.c_str(), why.c_str());
    return 1;
  }
  const std::string* given[4] = {nullptr, &report, &plot, &messages};
  for (int k = 1; k < 4; ++k) {
    std::string refused = name_not_held(names[k]);
    if (refused.empty()) refused = host_stream_clash(names[k]);
    if (!refused.empty()) {
      std::fprintf(stderr, "kavro: %s %s: %s\n", kOutput_Kinds[k],
                   given[k]->empty() ? names[k].c_str() : given[k]->c_str(), refused.c_str());
      return 1;
    }
  }
  // Every M_vs_EI report name the engine can hold may be written, whichever curves the
  // run computes; a longer one is left out by the engine and clashes with nothing.
  for (const std::string& m : mei) {
    if (m.size() > kMax_Name) continue;
    if (const std::string clash = host_stream_clash(m); !clash.empty()) {
      std::fprintf(stderr, "kavro: M_vs_EI report file %s: %s\n", m.c_str(), clash.c_str());
      return 1;
    }
  }

  Private_Directory work;
  if (!work.ok()) {
    std::fprintf(stderr, "kavro: cannot create a private working directory in %s\n",
                 work.failure().c_str());
    return 1;
  }
  std::string list_failure =
      write_lines(work.path() / "NAMES.DAT", {names[0], names[1], names[2], names[3]});
  if (list_failure.empty())
    list_failure = write_lines(work.path() / "M_vs_EI_report_names.txt", mei);
  if (!list_failure.empty()) {
    std::fprintf(stderr, "kavro: cannot write the file list in %s: %s\n", work.path().c_str(),
                 list_failure.c_str());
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
  const int32_t status =
      KGO(KAVRO_INTERFACE_NUMBER, comma ? KAVRO_DECIMAL_COMMA : KAVRO_DECIMAL_POINT);
  // What the engine refused and what it reached are judged from its own directory.
  const std::string refused = status == 217 ? output_not_created(names) : "";
  Reached engine_reached[4], mei_engine_reached[kMeiNames];
  for (int k = 1; k < 4; ++k) engine_reached[k] = reached(names[k]);
  for (int k = 0; k < kMeiNames; ++k) mei_engine_reached[k] = reached(mei[k]);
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
  // A file is listed once, by its role: an output given an M_vs_EI report's name is not
  // an M_vs_EI report.
  const auto is_named_output = [&](const std::string& m) {
    for (const std::string& n : names)
      if (kavro::Same_File(m, n)) return true;
    return false;
  };
  for (std::size_t k = 0; k < mei.size(); ++k) {
    if (written(mei[k], mei_before[k]) && !is_named_output(mei[k]))
      std::printf("M_vs_EI:  %s\n", mei[k].c_str());
  }
  const std::string see = kavro::host::Status_Pointer(status, listed[1], listed[3]);
  // An output that is not where it was named when the run ends is lost to the user
  // whatever the status says: it is named, and the exit code is 1.
  bool lost = false;
  const auto check = [&](bool expected, const Reached& engine, const char* kind,
                         const std::string& name) {
    if (!not_where_named(expected, engine, reached(name))) return;
    std::fprintf(stderr, "kavro: the %s %s is not where it was named when the run ended\n", kind,
                 name.c_str());
    lost = true;
  };
  for (int k = 1; k < 4; ++k)
    check(outputs_opened(status), engine_reached[k], kOutput_Kinds[k], names[k]);
  for (int k = 0; k < kMeiNames; ++k)
    check(false, mei_engine_reached[k], "M_vs_EI report file", mei[k]);
  if (status == 0) {
    std::printf("Status:   0 (the analysis ended normally)\n");
    return lost ? 1 : 0;
  }
  if (status < 0) {
    if (status == -300)
      std::printf("Status:   -300 (the analysis ended with warnings of several numbers%s)\n",
                  see.c_str());
    else
      std::printf("Status:   %d (the analysis ended with warning %d%s)\n", status, -status,
                  see.c_str());
    return lost ? 1 : 0;
  }
  std::string error;
  if (status == 217) {
    // The engine's block on the standard error stream says only which name is at fault.
    error = "runtime error 17: " + refused;
  } else if (status >= 100 && status <= 199) {
    error = "input data error " + std::to_string(status - 100);
  } else if (status >= 200 && status <= 299) {
    error = "runtime error " + std::to_string(status - 200);
  } else if (status == 999) {
    error = "an internal error";
  } else {
    error = "error status " + std::to_string(status);
  }
  std::printf("Status:   %d (the analysis stopped with %s%s)\n", status, error.c_str(),
              see.c_str());
  return 1;
}

int main(int argc, char** argv) {
  // A reader of the output that has gone is a write error, not a signal that would stop
  // the host before its private directory is removed.
  std::signal(SIGPIPE, SIG_IGN);
  // A file grown beyond the process's size limit is a write error too: the engine then
  // ends the run as on a full disk, with every file that was cut named.
  std::signal(SIGXFSZ, SIG_IGN);
  const int code = run_host(argc, argv);
  // What the host printed must have reached its output: a full disk or a closed pipe is a
  // failure of the run as the caller sees it.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "kavro: cannot write the standard output: %s\n", std::strerror(errno));
    return 1;
  }
  return code;
}
