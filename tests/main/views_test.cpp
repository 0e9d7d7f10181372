#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "base/files.h"
#include "engine/view.h"

namespace dicehaven {
namespace views_test {

// The types of view that the module's scenes name, as in `View { type: "LogViewer" }`. The scenes are those its qmldir
// lists: a file that another build staged in the folder is none of them.
std::set<std::string> ViewTypesOfTheScenes() {
  const std::regex named(R"re((^|[{\s])type:\s*"(\w+)")re");
  const std::regex listed(R"re((^|\s)(\w+\.qml)$)re");
  const std::filesystem::path folder = DataPath("qml/Dicehaven");
  std::ifstream qmldir(folder / "qmldir");
  std::set<std::string> types;
  for (std::string entry; std::getline(qmldir, entry);) {
    std::smatch scene;
    if (!std::regex_search(entry, scene, listed)) continue;
    std::ifstream file(folder / scene[2].str());
    for (std::string line; std::getline(file, line);) {
      for (std::sregex_iterator match(line.begin(), line.end(), named), end; match != end; ++match) {
        types.insert((*match)[2]);
      }
    }
  }
  return types;
}

std::unique_ptr<View> MakeNothing() { return nullptr; }

// Every floor is a target of its own, and a view that only a scene names must still reach the program: a second
// registration of its name is refused only if the first is linked in.
TEST(Views, EveryViewThatASceneNamesIsLinkedIntoTheGame) {
  const std::set<std::string> types = ViewTypesOfTheScenes();
  ASSERT_GT(types.size(), 100u);
  for (const std::string& type : types) EXPECT_FALSE(RegisterView(type.c_str(), MakeNothing)) << type;
}

}  // namespace views_test
}  // namespace dicehaven
