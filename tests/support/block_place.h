// Where the block of a message stands after it was raised, against the place its row of
// the message table gives: the files that hold a line of the block (its heading unless the
// test names another line) must be exactly those of the place.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/messages.h"

namespace kavro::testing {

inline const char* Place_Name(Block_Place p) {
  switch (p) {
    case Block_Place::None:
      return "no file";
    case Block_Place::Report:
      return "the report";
    case Block_Place::Messages:
      return "the runtime messages";
    case Block_Place::Both:
      return "the report and the runtime messages";
    case Block_Place::Standard_Error:
      return "the standard error stream";
    case Block_Place::Everywhere:
      return "the standard error stream, the report and the runtime messages";
  }
  return "?";
}

// Every departure of the texts from the row's place, one line each; none when they agree.
// `standard_error`: what the run wrote there, or nullopt when the test did not capture it.
// `marker`: the line that stands in every file holding the block; the row's heading when
// empty (a row without a heading needs one).
inline std::vector<std::string> Block_Place_Problems(
    const Message& row, const std::string& report, const std::string& messages,
    const std::optional<std::string>& standard_error, std::string_view marker = {}) {
  const std::string_view line = marker.empty() ? row.heading : marker;
  if (line.empty()) return {std::string(row.name) + ": no line to find its block by"};
  std::vector<std::string> problems;
  const auto check = [&](const char* file, const std::string& text, bool expected) {
    const bool found = text.find(line) != std::string::npos;
    if (found != expected)
      problems.push_back(std::string(row.name) + ": \"" + std::string(line) + "\" " +
                         (found ? "stands in " : "is missing from ") + file +
                         "; its block goes to " + Place_Name(row.place));
  };
  check("the report", report, In_Report(row.place));
  check("the runtime messages", messages, In_Messages(row.place));
  if (standard_error)
    check("the standard error stream", *standard_error, On_Standard_Error(row.place));
  return problems;
}

// The same as test failures. Each call names its row (Expect_Block_Place(msg::Name, ...)):
// the test of the message table finds by that name which rows some test provokes.
inline void Expect_Block_Place(const Message& row, const std::string& report,
                               const std::string& messages,
                               const std::optional<std::string>& standard_error = std::nullopt,
                               std::string_view marker = {}) {
  for (const std::string& p : Block_Place_Problems(row, report, messages, standard_error, marker))
    ADD_FAILURE() << p;
}

// Lines joined into one text, for the tests that hold a file as its lines.
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

}  // namespace kavro::testing
