#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The component schema, as read from its files. docs/entity-model.md describes the format.
namespace dicehaven::schema {

// "file:line: reason".
struct Mistake : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Field {
  // As C++, fully qualified.
  std::string type;
  std::string name;
};

struct EventMark {
  bool any = false;
  bool removed = false;
  int priority = 0;
};

struct Cleanup {
  std::string context;
  std::string component;
  bool destroys_entity;
  // Lower runs first. The schema's files may be read in any order, so the cleanup's order is written out.
  int place;
};

struct Component {
  std::string name;
  std::vector<std::string> contexts;
  std::vector<Field> fields;
  bool unique = false;
  std::vector<EventMark> events;
  // The component it follows in the lookup, where that is not its alphabetical place.
  std::string after;
  bool is_holder = false;

  bool IsFlag() const { return fields.empty() && !is_holder; }
};

struct Event {
  const Component* component;
  EventMark mark;
  // "AnyBetRemoved", and the same with the context's name in front for a component of both contexts.
  std::string operation;
  std::string stem;
};

// All that is generated for one context, each list in its running order.
struct Context {
  std::string name;
  std::vector<Component> lookup;
  std::vector<Event> events;
  std::vector<Cleanup> cleanup;

  int IndexOf(std::string_view component) const;
};

class Schema {
 public:
  void Read(std::string_view file_name, std::string_view text);

  const std::vector<Component>& Components() const { return components_; }
  // Refers to this schema's components.
  Context ContextNamed(const std::string& name) const;

 private:
  void ReadLine(std::string_view line, std::vector<std::string>& contexts);
  void AddCleanup(Cleanup cleanup);

  std::vector<Component> components_;
  std::vector<Cleanup> cleanup_;
};

}  // namespace dicehaven::schema
