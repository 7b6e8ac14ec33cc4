// The messages that a text names by kind and number ("Runtime Error 28", "Input Data
// Errors 83 and 87", "Runtime Errors 39 to 44", "Warning 402"), for the tests that hold
// the sources and the docs to the message table.
#pragma once

#include <cctype>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "report/messages.h"

namespace kavro {

struct Message_Mention {
  Message_Kind kind;
  std::int32_t number;
  std::string text;  // the words that name it
};

// Each match of `mention` names a kind (group 1: "Runtime Error", "Internal Error",
// "Warning", anything else an input data error, in any case) and its numbers (group 2, then
// the list of group 3: "39 to 44" names 39 and 44).
inline std::vector<Message_Mention> Mentioned_Messages(const std::string& text,
                                                       const std::regex& mention) {
  static const std::regex number(R"(\d+)");
  std::vector<Message_Mention> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), mention);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    std::string word = m[1].str();
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Message_Kind kind = word == "runtime error"    ? Message_Kind::Runtime_Error
                              : word == "internal error" ? Message_Kind::Internal_Error
                              : word == "warning"        ? Message_Kind::Warning
                                                         : Message_Kind::Input_Data_Error;
    found.push_back({kind, std::stoi(m[2].str()), m.str()});
    const std::string rest = m[3].str();
    for (auto n = std::sregex_iterator(rest.begin(), rest.end(), number);
         n != std::sregex_iterator(); ++n)
      found.push_back({kind, std::stoi(n->str()), m.str()});
  }
  return found;
}

}  // namespace kavro
