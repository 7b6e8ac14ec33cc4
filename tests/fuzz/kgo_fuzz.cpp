// Fuzzing KGO with mutated input files. Each input is written as the input data file of a
// run in a scratch directory and analysed twice in a row. Before the pair:
//  - an input that uses a record before it sets it (a section read by an option or the
//    units that a later OPTIONS section changes, a section given twice) is read as a run
//    reads it, and nothing more (no report of the input, no analysis), until a reading
//    leaves the model as the one before it: the run after it starts from the value the
//    input set, and the pair would differ by design otherwise;
//  - a short run that stops after its options sets PrintPYCurves off, the one option that
//    a run changes itself (every pile analysis leaves it off).
// Everything else both runs of the pair find as the runs before them left it.
// The target stops the fuzzer when
//  - a run returns a status outside the table of run statuses (docs/host-interface.md),
//  - a run that stopped with a positive status leaves a runtime message file that does
//    not end with its closing lines,
//  - the second run of the same input gives another status or other files than the
//    first: a run must not depend on what the run before it left in the model, beyond
//    the records its input omits (which both runs take from the same state).
// The sanitizers and the checked array indexes report everything else.
#include <kavro/kgo.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/run_control.h"
#include "input/input.h"
#include "input/line_reader.h"
#include "model/model.h"
#include "report/files.h"

namespace fs = std::filesystem;

namespace {

fs::path Scratch;
const char* const kOptions_Run = "KAVROP9\nOPTIONS\nPrintPYCurves NO\nEND OPTIONS\nSTOP\n";

constexpr int kMEI_Names = 37;
const char* const kOutputs[] = {"report.txt", "plot.txt", "messages.txt"};

std::string MEI_Name(int k) {
  char name[32];
  std::snprintf(name, sizeof name, "mei-%02d.txt", k);
  return name;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// Where the fuzzer writes an input that stops it (absolute; a directory ends with '/').
std::string Artifact_Prefix;

// A finding can depend on the inputs run before it in the process: the last few of them
// are kept, and a finding writes them with the input that stopped the fuzzer as
// sequence-PID-NN files, in the order they ran.
constexpr std::size_t kKept_Inputs = 32;
std::deque<std::string> Previous_Inputs;
std::string Current_Input;

void Write_Sequence() {
  if (Previous_Inputs.empty()) return;
  const std::string stem = Artifact_Prefix + "sequence-" + std::to_string(::getpid()) + "-";
  int k = 0;
  auto write_next = [&](const std::string& text) {
    char nn[16];  // room for any int, so that no build warns of a cut
    std::snprintf(nn, sizeof nn, "%02d", ++k);
    std::ofstream(stem + nn, std::ios::binary | std::ios::trunc) << text;
  };
  for (const std::string& text : Previous_Inputs) write_next(text);
  write_next(Current_Input);
  std::fprintf(stderr, "kavro_fuzz: the inputs run before this one and this one, in order: %s*\n",
               stem.c_str());
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "kavro_fuzz: %s\n", why.c_str());
  Write_Sequence();
  std::abort();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> l;
  std::istringstream in(text);
  for (std::string s; std::getline(in, s);) l.push_back(s);
  return l;
}

bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// What a run leaves, with the lines that differ from run to run by nature (the date and
// time of the analysis, the run times) blanked.
struct Run_Files {
  std::int32_t status = 0;
  std::map<std::string, std::string> files;
};

std::string Without_Clock(const std::string& name, const std::string& text) {
  std::string out;
  for (const std::string& l : Lines(text)) {
    const bool clock = (name == "report.txt" && l.find("Date:  ") != std::string::npos &&
                        l.find("Time:  ") != std::string::npos) ||
                       (name == "messages.txt" && (Starts(l, "Runtime in moment-curvature") ||
                                                   Starts(l, "Total runtime for analysis")));
    out += clock ? std::string("<clock>") : l;
    out += '\n';
  }
  return out;
}

Run_Files Run() {
  for (const char* o : kOutputs) fs::remove(Scratch / o);
  for (int k = 1; k <= kMEI_Names; ++k) fs::remove(Scratch / MEI_Name(k));
  Run_Files r;
  r.status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
  for (const char* o : kOutputs) {
    if (fs::exists(Scratch / o)) r.files[o] = Without_Clock(o, Read(Scratch / o));
  }
  for (int k = 1; k <= kMEI_Names; ++k) {
    if (fs::exists(Scratch / MEI_Name(k))) r.files[MEI_Name(k)] = Read(Scratch / MEI_Name(k));
  }
  return r;
}

bool Listed_Status(std::int32_t s) {
  return s == 0 || (s >= -10000 && s <= -1) || s == 99 || (s >= 101 && s <= 199) ||
         (s >= 201 && s <= 299) || s == 999;
}

// A run that stopped ends its runtime message file with its closing lines: for an input
// or runtime error the line that names it, then only empty lines and the note on warnings
// before the two run-time lines.
void Check_Closing_Lines(const Run_Files& r) {
  if (r.status <= 0) return;
  const auto m = r.files.find("messages.txt");
  if (m == r.files.end()) Fail("a stopped run left no runtime message file");
  const std::vector<std::string> l = Lines(m->second);
  const std::size_t n = l.size();
  if (n < 2 || l[n - 1] != "<clock>" || l[n - 2] != "<clock>")
    Fail("the runtime message file does not end with the run-time lines");
  if (r.status > 299) return;
  const bool input = r.status < 200;
  const std::string closing = std::string(input ? "The analysis ended due to input error No. "
                                                : "The analysis ended due to runtime error No. ") +
                              std::to_string(r.status - (input ? 100 : 200)) + ".";
  for (std::size_t i = n - 2; i-- > 0;) {
    if (l[i] == closing) return;
    if (!l[i].empty() && !Starts(l[i], "The analysis ended with one or more warning messages."))
      Fail("status " + std::to_string(r.status) + " without its closing line; found: " + l[i]);
  }
  Fail("status " + std::to_string(r.status) + " without its closing line");
}

// The start of a run up to the end of its reading, as KGO makes it, into scratch files of
// its own.
void Read_Input_Only() {
  using namespace kavro;
  Reset_Run_Model();
  Report_File.open("read-report.txt");
  Message_File.open("read-messages.txt");
  Plot_File.open("read-plot.txt");
  if (Input_Data_File.open("input.kvi") && Input_Data_File.size_bytes() != 0) {
    FString<7> tag;
    Input_Data_File.read_first_token(tag);
    if (tag == kInput_Tag) Read_Input_File();
  }
  Input_Data_File.close();
  Report_File.close();
  Plot_File.close();
  Message_File.close();
}

// Copies of the model, byte for byte (static: the model is large): as the runs before the
// input left it, and after the last reading of the input.
static_assert(std::is_trivially_copyable_v<kavro::Model>);
kavro::Model Saved_Model;
kavro::Model Read_Model;

void Copy_Model(kavro::Model& to, const kavro::Model& from) {
  std::memcpy(static_cast<void*>(&to), &from, sizeof(kavro::Model));
}

bool Same_Model(const kavro::Model& a, const kavro::Model& b) {
  return std::memcmp(&a, &b, sizeof(kavro::Model)) == 0;
}

// An input whose second reading leaves another model than its first reads a record before
// it sets it: it is read until a reading leaves the model as the one before it did. Any
// other input leaves the model as it found it, so that its pair of runs starts from the
// records of the runs before it, whatever they were.
void Settle_Input_Records() {
  Copy_Model(Saved_Model, kavro::M);
  Read_Input_Only();
  Copy_Model(Read_Model, kavro::M);
  Read_Input_Only();
  if (Same_Model(kavro::M, Read_Model)) {
    Copy_Model(kavro::M, Saved_Model);
    return;
  }
  for (int k = 0; k < 3; ++k) {
    Copy_Model(Read_Model, kavro::M);
    Read_Input_Only();
    if (Same_Model(kavro::M, Read_Model)) return;
  }
}

fs::path Start_Directory;

// The runs have the scratch directory as their current directory (KGO reads NAMES.DAT
// there), and an input that stops the fuzzer is written while they do: the paths of the
// crash inputs are made absolute, and by default they go to the directory the fuzzer was
// started in.
void Absolute_Artifact_Paths(int* argc, char*** argv) {
  static std::vector<std::string> kept;
  static std::vector<char*> args;
  bool prefix = false;
  for (int i = 0; i < *argc; ++i) {
    std::string a = (*argv)[i];
    for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
      const std::string f = flag;
      if (!Starts(a, flag)) continue;
      const bool directory = !a.empty() && a.back() == '/';
      std::string path = fs::absolute(a.substr(f.size())).string();
      if (directory && (path.empty() || path.back() != '/')) path += '/';
      a = f + path;
      prefix = true;
      Artifact_Prefix =
          f == "-artifact_prefix=" ? path : (fs::path(path).parent_path() / "").string();
    }
    kept.push_back(a);
  }
  if (!prefix) {
    Artifact_Prefix = (Start_Directory / "").string();
    kept.push_back("-artifact_prefix=" + Artifact_Prefix);
  }
  for (std::string& a : kept) args.push_back(a.data());
  args.push_back(nullptr);
  *argc = static_cast<int>(kept.size());
  *argv = args.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Start_Directory = fs::current_path();
  Absolute_Artifact_Paths(argc, argv);
  std::string tmpl = (fs::temp_directory_path() / "kavro_fuzz_XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) Fail("no scratch directory");
  Scratch = tmpl;
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Scratch, ec);
  });
  Write(Scratch / "NAMES.DAT", "input.kvi\nreport.txt\nplot.txt\nmessages.txt\n");
  std::string names;
  for (int k = 1; k <= kMEI_Names; ++k) names += MEI_Name(k) + "\n";
  Write(Scratch / "M_vs_EI_report_names.txt", names);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The fuzzer itself works in the directory it was started in (corpus, dictionary).
  struct In_Scratch {
    In_Scratch() { fs::current_path(Scratch); }
    ~In_Scratch() { fs::current_path(Start_Directory); }
  } in_scratch;

  const std::string input(reinterpret_cast<const char*>(data), size);
  Current_Input = input;
  Write("input.kvi", input);
  Settle_Input_Records();
  Write("input.kvi", kOptions_Run);
  const std::int32_t options_run = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
  if (options_run != 199) Fail("the options run ended with status " + std::to_string(options_run));

  Write("input.kvi", input);
  const Run_Files first = Run();
  const Run_Files second = Run();
  for (const Run_Files* r : {&first, &second}) {
    if (!Listed_Status(r->status)) Fail("unlisted status " + std::to_string(r->status));
    Check_Closing_Lines(*r);
  }
  if (first.status != second.status) {
    Fail("the same input gave status " + std::to_string(first.status) + ", then " +
         std::to_string(second.status));
  }
  for (const auto& [name, text] : first.files) {
    const auto other = second.files.find(name);
    if (other == second.files.end()) Fail(name + " was written by the first run only");
    if (other->second != text) {
      const std::vector<std::string> a = Lines(text), b = Lines(other->second);
      std::size_t i = 0;
      while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
      Fail(name + " differs between two runs of the same input at line " + std::to_string(i + 1) +
           ":\n  " + (i < a.size() ? a[i] : "<end>") + "\n  " + (i < b.size() ? b[i] : "<end>"));
    }
  }
  if (second.files.size() != first.files.size()) Fail("the second run wrote other files");
  Previous_Inputs.push_back(input);
  if (Previous_Inputs.size() > kKept_Inputs) Previous_Inputs.pop_front();
  return 0;
}
