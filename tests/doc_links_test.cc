// README.md and the guides in docs/ hold together: every relative link and
// anchor leads somewhere, every table's rows have its header's cells, and
// every command and option they name is one that the programs take, as
// decset --describe and talven's and quendar's --help say.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/markdown.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileLines;

std::string NameOf(const fs::path& document) {
  return fs::relative(document, fs::path(PROJECT_DIR)).generic_string();
}

// The options a program's help names, as -x or --name.
std::set<std::string> OptionsIn(const std::string& help) {
  static const std::regex option(R"((^|[\s,\[])(--?[A-Za-z][A-Za-z-]*))");
  std::set<std::string> options;
  for (std::sregex_iterator it(help.begin(), help.end(), option), end;
       it != end; ++it) {
    options.insert((*it)[2]);
  }
  return options;
}

std::string Help(const std::string& program,
                 const std::vector<std::string>& args) {
  testing_support::ScratchDir scratch;
  fs::create_directories(scratch.Path("run"));
  return testing_support::RunProgram(scratch.Path("run"), program, args)
      .console;
}

// What the three programs take: for decset each command's options, for
// talven and quendar their options.
struct Interface {
  std::map<std::string, std::set<std::string>> decset;  // command: options
  std::set<std::string> decset_global;                  // before a command
  std::map<std::string, std::set<std::string>> dos;     // program: options
};

const Interface& Programs() {
  static const Interface programs = [] {
    Interface i;
    // decset's interface as it describes it: each command's options, and
    // those that stand before a command (the ones no command takes, and
    // --help).
    const nlohmann::json described =
        nlohmann::json::parse(Help("decset", {"--describe"}));
    std::set<std::string> taken;
    for (const auto& command : described.at("commands")) {
      std::set<std::string>& options = i.decset[command.at("name")];
      options.insert("--help");
      for (const auto& option : command.at("options")) {
        options.insert("--" + option.at("name").get<std::string>());
        if (option.at("letter").is_string()) {
          options.insert("-" + option.at("letter").get<std::string>());
        }
        taken.insert(option.at("name").get<std::string>());
      }
    }
    i.decset_global = {"--help"};
    for (const auto& option : described.at("options")) {
      if (!taken.count(option.at("name").get<std::string>())) {
        i.decset_global.insert("--" + option.at("name").get<std::string>());
      }
    }
    for (const char* program : {"talven", "quendar"}) {
      std::set<std::string> options = OptionsIn(Help(program, {"--help"}));
      // The DOS programs read their letters in either case.
      for (std::string option : std::set<std::string>(options)) {
        if (option.size() == 2) {
          option[1] = static_cast<char>(std::toupper(option[1]));
          options.insert(option);
          option[1] = static_cast<char>(std::tolower(option[1]));
          options.insert(option);
        }
      }
      i.dos[program] = options;
    }
    return i;
  }();
  return programs;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    // A usage line's brackets and dots are no part of a word.
    while (!word.empty() && (word.front() == '[' || word.front() == '(')) {
      word.erase(0, 1);
    }
    while (!word.empty() &&
           (word.back() == ']' || word.back() == '.' || word.back() == ')' ||
            word.back() == ',' || word.back() == ';')) {
      word.pop_back();
    }
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

// The option that a word names: "--format=csv" names "--format", talven's
// "-oNAME" names "-o".
std::string OptionOf(const std::string& word, bool dos) {
  if (word.rfind("--", 0) == 0) return word.substr(0, word.find('='));
  return dos ? word.substr(0, 2) : word;
}

bool Placeholder(const std::string& word) {
  return std::all_of(word.begin(), word.end(), [](unsigned char c) {
    return std::isupper(c) || c == '_' || c == '.';
  });
}

bool EndsCommand(const std::string& word) {
  return word == "|" || word == "||" || word == "&&" || word == ";" ||
         word[0] == '>' || word[0] == '<' || word == "#";
}

// The faults of one piece of command text (a code span, a line of a code
// block, a session's command): a decset command that does not exist, an
// option its program or command does not take.
std::vector<std::string> CommandFaults(const std::string& text) {
  const Interface& programs = Programs();
  std::vector<std::string> faults;
  const std::vector<std::string> words = Words(text);
  auto program_at = [&](size_t i) {
    const std::string& word = words[i];
    for (const char* name : {"decset", "talven", "quendar"}) {
      const std::string program = name;
      if (word == program ||
          (word.size() > program.size() &&
           word.compare(word.size() - program.size() - 1, std::string::npos,
                        "/" + program) == 0)) {
        return program;
      }
    }
    return std::string();
  };
  // A span that begins with a decset command, such as "set --settings",
  // names that command's options.
  if (!words.empty() && programs.decset.count(words[0]) && words.size() > 1 &&
      words[1].rfind("--", 0) == 0) {
    for (size_t j = 1; j < words.size() && !EndsCommand(words[j]); ++j) {
      if (words[j].rfind("-", 0) != 0 || words[j] == "-") continue;
      if (!programs.decset.at(words[0]).count(OptionOf(words[j], false))) {
        faults.push_back("decset " + words[0] + " takes no " +
                         OptionOf(words[j], false));
      }
    }
  }
  // A span that is an option alone is one that some program takes.
  if (!words.empty() && words[0].rfind("--", 0) == 0 && words[0] != "--" &&
      words.size() <= 2) {
    const std::string option = OptionOf(words[0], false);
    bool known = programs.decset_global.count(option) > 0;
    for (const auto& [command, options] : programs.decset) {
      known = known || options.count(option) > 0;
    }
    for (const auto& [program, options] : programs.dos) {
      known = known || options.count(option) > 0;
    }
    if (!known) faults.push_back("no program takes " + option);
  }
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string program = program_at(i);
    if (program.empty()) continue;
    size_t j = i + 1;
    const std::set<std::string>* options = nullptr;
    std::string named = program;
    if (program == "decset") {
      options = &programs.decset_global;
      if (j < words.size() && words[j][0] != '-' && !Placeholder(words[j]) &&
          !EndsCommand(words[j]) && program_at(j).empty()) {
        const auto command = programs.decset.find(words[j]);
        if (command == programs.decset.end()) {
          faults.push_back("decset has no command " + words[j]);
          continue;
        }
        options = &command->second;
        named += " " + words[j];
        ++j;
      } else if (j < words.size() && Placeholder(words[j])) {
        continue;  // decset COMMAND --help: any command
      }
    } else {
      options = &programs.dos.at(program);
    }
    for (; j < words.size() && !EndsCommand(words[j]); ++j) {
      const std::string& word = words[j];
      if (word.size() < 2 || word[0] != '-' || word == "--") continue;
      const std::string option = OptionOf(word, program != "decset");
      if (!options->count(option)) {
        faults.push_back(named + " takes no " + option);
      }
    }
  }
  return faults;
}

class DocLinksTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(DocLinksTest, LinksAndAnchorsResolve) {
  const fs::path document = GetParam();
  for (const auto& link : testing_support::Links(FileLines(document))) {
    const std::string& target = link.target;
    if (target.find("://") != std::string::npos ||
        target.rfind("mailto:", 0) == 0) {
      continue;
    }
    const size_t hash = target.find('#');
    const std::string file = target.substr(0, hash);
    const fs::path path =
        file.empty() ? document : document.parent_path() / file;
    const std::string where =
        NameOf(document) + ":" + std::to_string(link.line);
    if (!fs::exists(path)) {
      ADD_FAILURE() << where << ": " << target << ": no such file";
      continue;
    }
    if (hash == std::string::npos) continue;
    const std::vector<std::string> anchors =
        testing_support::Anchors(FileLines(path));
    EXPECT_TRUE(std::find(anchors.begin(), anchors.end(),
                          target.substr(hash + 1)) != anchors.end())
        << where << ": " << target << ": no such heading";
  }
}

TEST_P(DocLinksTest, TablesHoldTheirColumns) {
  for (const std::string& fault :
       testing_support::TableFaults(FileLines(GetParam()))) {
    ADD_FAILURE() << NameOf(GetParam()) << ":" << fault;
  }
}

TEST_P(DocLinksTest, CommandsAndOptionsExist) {
  const std::vector<std::string> lines = FileLines(GetParam());
  std::vector<bool> outside;
  const auto blocks = testing_support::CodeBlocks(lines, &outside);
  auto check = [&](size_t line, const std::string& text) {
    for (const std::string& fault : CommandFaults(text)) {
      ADD_FAILURE() << NameOf(GetParam()) << ":" << line << ": " << fault
                    << " (in '" << text << "')";
    }
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!outside[i]) continue;
    for (const std::string& span : testing_support::CodeSpans(lines[i])) {
      check(i + 1, span);
    }
  }
  for (const auto& block : blocks) {
    const auto sessions = testing_support::Sessions(block);
    if (!sessions.empty()) {
      for (const auto& session : sessions) check(session.line, session.command);
      continue;
    }
    // A usage line or a command in a block that is no session.
    for (size_t i = 0; i < block.lines.size(); ++i) {
      check(block.first + i, block.lines[i]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocLinksTest,
    ::testing::ValuesIn(testing_support::Documents(PROJECT_DIR)),
    [](const auto& document) {
      return testing_support::DocumentTestName(document.param);
    });

// Every guide is one the README leads to and the packages install.
TEST(DocGuidesTest, ReadmeLinksAndBuildInstallsEach) {
  std::set<std::string> linked;
  for (const auto& link :
       testing_support::Links(FileLines(fs::path(PROJECT_DIR) / "README.md"))) {
    linked.insert(link.target.substr(0, link.target.find('#')));
  }
  std::ifstream cmake(fs::path(PROJECT_DIR) / "CMakeLists.txt");
  const std::string build((std::istreambuf_iterator<char>(cmake)),
                          std::istreambuf_iterator<char>());
  for (const fs::path& document :
       testing_support::Documents(fs::path(PROJECT_DIR))) {
    const std::string name = NameOf(document);
    if (name == "README.md") continue;
    EXPECT_TRUE(linked.count(name)) << "README.md has no link to " << name;
    EXPECT_NE(build.find(name), std::string::npos)
        << "CMakeLists.txt does not install " << name;
  }
}

// The checks themselves, on lines of a known fault.
TEST(DocCheckTest, FindsATableRowOfAStrayCell) {
  EXPECT_EQ(testing_support::TableFaults({
                "| report | JSON | CSV |",
                "|---|---|---|",
                "| show | `a`, `b` | `a,b` |",
                "| diff | `a` | `a,b|c` | The example files",
                "| table | x \\| y | z |",
                "`decdemo3.rbt` is made by its generator.",
            }),
            (std::vector<std::string>{
                "4: a row of 4 cells in a table of 3 columns",
                "6: a line runs on from the table above it without a blank "
                "line between them"}));
}

TEST(DocCheckTest, FindsCommandsAndOptionsThatDoNotExist) {
  const struct {
    const char* text;
    std::vector<std::string> faults;
  } kCases[] = {
      {"decset show decoders.ebp a.rbt --format=csv --signal X", {}},
      {"decset show a b --to c", {"decset show takes no --to"}},
      {"decset: a.rbt: cannot open", {}},
      {"decset shows a b", {"decset has no command shows"}},
      {"set --settings", {}},
      {"show --settings", {"decset show takes no --settings"}},
      {"--bit-order", {}},
      {"--no-such", {"no program takes --no-such"}},
      {"talven decoders.ctl decdemo3.lca -odec.ebp -W", {}},
      {"quendar demo.rbt -x", {"quendar takes no -x"}},
      {"decset COMMAND --help", {}},
      {"cmake --build build --target decset talven", {}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CommandFaults(c.text), c.faults) << c.text;
  }
}

}  // namespace
