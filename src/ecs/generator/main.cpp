// ecs-generator OUTPUT_FOLDER SCHEMA_FILE...

#include <fstream>
#include <iostream>
#include <span>

#include "base/files.h"
#include "ecs/generator/emit.h"

namespace dicehaven::schema {
namespace {

void Generate(const std::string& folder, std::span<char*> schema_files) {
  Schema schema;
  // The order of the arguments counts: a cleanup line is accepted only if its component stands
  // before it, in the same file or an earlier one.
  for (const std::string path : schema_files) {
    const auto text = ReadFile(path);
    if (!text) throw Mistake("cannot read " + path);
    schema.Read(path, *text);
  }
  // Emit runs after all schemas are read, so a mistake in one leaves the whole output folder
  // untouched.
  for (const auto& [name, content] : Emit(schema)) {
    // A file that is left alone rebuilds nothing.
    const std::string path = folder + '/' + name;
    // A file that does not exist yet differs from any content and is written.
    if (ReadFile(path) != content && !(std::ofstream(path) << content)) throw Mistake("cannot write " + path);
  }
}

}  // namespace
}  // namespace dicehaven::schema

int main(int argc, char** argv) try {
  if (argc < 3) throw std::runtime_error("usage: ecs-generator OUTPUT_FOLDER SCHEMA_FILE...");
  dicehaven::schema::Generate(argv[1], {argv + 2, argv + argc});
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
