#pragma once

#include <map>

#include "ecs/generator/schema.h"

namespace dicehaven::schema {

// The generated sources by file name. The header only declares whatever builds or copies a component: with inline
// bodies every file that includes it would take a hundred times as long to compile.
std::map<std::string, std::string> Emit(const Schema& schema);

}  // namespace dicehaven::schema
