#include "engine/qml_cache.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <set>

namespace dicehaven {
namespace {

namespace fs = std::filesystem;

class QmlCache : public testing::Test {
 protected:
  ~QmlCache() override { fs::remove_all(root_); }

  // A folder of compiled QML, last used `hours_ago`.
  void Folder(const std::string& name, int hours_ago) {
    fs::create_directories(root_ / name);
    Write(root_ / name / "a.qmlc");
    fs::last_write_time(root_ / name, fs::file_time_type::clock::now() - std::chrono::hours(hours_ago));
  }

  static void Write(const fs::path& file, const std::string& text = "compiled") { std::ofstream(file) << text; }

  std::set<std::string> Left() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_)) names.insert(entry.path().filename());
    return names;
  }

  const fs::path root_ = [] {
    std::string folder = fs::temp_directory_path() / "qml-cache-test-XXXXXX";
    return fs::path(mkdtemp(folder.data())) / "qmlcache";
  }();
};

TEST_F(QmlCache, EachFormOfTheQmlHasAFolderAndTheFormsUsedLongestAgoGo) {
  fs::create_directories(root_);
  // What Qt wrote before there were folders, all forms mixed in one.
  Write(root_ / "0123abcd.qmlc");
  Write(root_ / "4567ef01.jsc");
  for (int i = 1; i <= 5; ++i) Folder("old" + std::to_string(i), i);

  EXPECT_EQ(OpenQmlCache(root_, "new", 3), root_ / "new");
  EXPECT_TRUE(fs::is_directory(root_ / "new"));
  EXPECT_EQ(Left(), (std::set<std::string>{"new", "old1", "old2"}));

  // Going back to a form keeps its compiled files, and makes it the newest.
  EXPECT_EQ(OpenQmlCache(root_, "old2", 2), root_ / "old2");
  EXPECT_TRUE(fs::exists(root_ / "old2" / "a.qmlc"));
  EXPECT_EQ(Left(), (std::set<std::string>{"old2", "new"}));

  // Without a cache folder at all, one is made.
  fs::remove_all(root_);
  EXPECT_EQ(OpenQmlCache(root_, "new"), root_ / "new");
  EXPECT_TRUE(fs::is_directory(root_ / "new"));
}

TEST_F(QmlCache, ADigestIsOneWordOrNone) {
  fs::create_directories(root_);
  const fs::path file = root_ / "digest";
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"5e1f0a2b9c\n", "5e1f0a2b9c"}, {"  abc123  ", "abc123"}, {"", std::nullopt},
      {"\n", std::nullopt},           {"../x", std::nullopt},   {"two words", std::nullopt},
  };
  for (const auto& [text, digest] : cases) {
    Write(file, text);
    EXPECT_EQ(QmlDigest(file), digest) << "'" << text << "'";
  }
  EXPECT_EQ(QmlDigest(root_ / "missing"), std::nullopt);
}

}  // namespace
}  // namespace dicehaven
