/*
 * Parses the component schema and works out, for one context at a time, the component order,
 * events and cleanup order that the emitter writes out. Read goes through a file line by line, and
 * ReadLine takes each as a context line, a cleanup or a component, adding to lists that grow from
 * file to file. ContextNamed is meant for when everything is read: it adds a listener holder for
 * each event and sorts, and a component's index is its place in that order. Text that the parser
 * refuses is thrown as a Mistake.
 */
#include "ecs/generator/schema.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven::schema {
namespace {

// The cast is needed because isalnum is undefined for a negative char other than EOF.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string RequireName(std::string_view text) {
  // Emptiness is tested first, as front() needs a character.
  if (text.empty() || !std::ranges::all_of(text, IsNameCharacter) || std::isdigit(text.front())) {
    throw Mistake(fmt::format("\"{}\" is not a name", text));
  }
  return std::string(text);
}

// The game's own types are qualified, because a field may be named like its type.
std::string Qualified(std::string_view word) {
  static const std::map<std::string_view, std::string> kWords = {{"bool", "bool"},
                                                                 {"int", "int"},
                                                                 {"float", "float"},
                                                                 {"void", "void"},
                                                                 {"const", "const"},
                                                                 {"string", "std::string"},
                                                                 {"list", "std::vector"},
                                                                 {"map", "std::map"},
                                                                 {"optional", "std::optional"},
                                                                 {"shared", "std::shared_ptr"},
                                                                 {"function", "std::function"}};
  if (const auto known = kWords.find(word); known != kWords.end()) return known->second;
  // The game's types start with a capital, so a misspelt "sting" or a number inside a type is
  // refused here and not left for the compiler of the generated code.
  if (!std::isupper(word.front())) throw Mistake(fmt::format("\"{}\" is not a type", word));
  return fmt::format("::dicehaven::{}", word);
}

Field ReadField(std::string_view text) {
  // The last space parts type and name, as the type may hold spaces itself: "map<int, string>
  // names" gives the type std::map<int, std::string> and the name names.
  const size_t space = text.rfind(' ');
  if (space == text.npos) throw Mistake(fmt::format("the field \"{}\" needs a type and a name", text));
  Field field{.name = RequireName(text.substr(space + 1))};
  for (std::string_view type = Trim(text.substr(0, space)); !type.empty();) {
    const size_t length = std::ranges::find_if_not(type, IsNameCharacter) - type.begin();
    // A run of name characters is translated as one word. Anything else, such as a bracket or a
    // star, is copied one character at a time, so every round consumes something and the loop
    // ends.
    field.type += length > 0 ? Qualified(type.substr(0, length)) : std::string(1, type.front());
    type.remove_prefix(std::max<size_t>(length, 1));
  }
  return field;
}

// Commas inside a type's own brackets part nothing.
std::vector<Field> ReadFields(std::string_view text) {
  std::vector<Field> fields;
  size_t start = 0;
  // Runs one step past the end, so that the last field is closed without a comma behind it. An
  // empty list therefore still reads one empty field and is refused; a component without fields
  // has no brackets at all.
  for (size_t i = 0, depth = 0; i <= text.size(); ++i) {
    if (i < text.size() && (text[i] != ',' || depth > 0)) {
      depth += (text[i] == '<') - (text[i] == '>');
      continue;
    }
    Field field = ReadField(Trim(text.substr(start, i - start)));
    if (std::ranges::count(fields, field.name, &Field::name)) throw Mistake("two fields are named " + field.name);
    fields.push_back(std::move(field));
    start = i + 1;
  }
  return fields;
}

// "any", "self-removed", "self@-1".
EventMark ReadEventMark(const std::string& word) {
  const auto parts = Split(word, "@");
  const std::string& kind = parts.front();
  // Without an "@" the priority is 0, so "self@-1" comes before a plain "any".
  const auto priority = parts.size() == 1 ? 0 : ParseInt(parts[1]);
  const bool known = kind == "any" || kind == "self" || kind == "any-removed" || kind == "self-removed";
  if (!known || !priority || parts.size() > 2) throw Mistake(fmt::format("\"{}\" is not a mark", word));
  return {.any = kind.starts_with("any"), .removed = kind.ends_with("removed"), .priority = *priority};
}

// "destroy@12", "remove@3": what the cleanup does, and its place in the frame's cleanup of the context.
std::pair<bool, int> ReadCleanupMark(std::string_view word) {
  const size_t at = word.find('@');
  const std::string_view kind = word.substr(0, at);
  // The missing "@" must be caught first: npos + 1 wraps to 0, and the whole word would be parsed
  // as the number.
  const auto place = at == word.npos ? std::nullopt : ParseInt(word.substr(at + 1));
  if ((kind != "destroy" && kind != "remove") || !place || *place < 1) {
    throw Mistake(
        fmt::format("\"{}\" is not a cleanup: write destroy@N or remove@N, N its place in the cleanup", word));
  }
  return {kind == "destroy", *place};
}

void ReadMark(const std::string& word, Component& component) {
  if (word == "unique") {
    component.unique = true;
  } else if (word.starts_with("after:")) {
    component.after = RequireName(word.substr(word.find(':') + 1));
  } else {
    const EventMark mark = ReadEventMark(word);
    // Priority is left out of the comparison: "any" and "any@2" would both produce a listener of
    // the same name.
    const auto same = [&](EventMark other) { return other.any == mark.any && other.removed == mark.removed; };
    if (std::ranges::any_of(component.events, same)) throw Mistake(fmt::format("\"{}\" stands twice", word));
    component.events.push_back(mark);
  }
}

Component ReadComponent(std::string_view line) {
  // A holder takes no fields or marks, and its name gets the suffix here: "holder Score" defines
  // ScoreListener.
  if (line.starts_with("holder ")) return {.name = RequireName(Trim(line.substr(7))) + "Listener", .is_holder = true};

  // The name ends at the first bracket or space. The bracket must follow it directly; after a
  // space it would be read as a mark and refused.
  Component component{.name = RequireName(line.substr(0, line.find_first_of("( ")))};
  line.remove_prefix(component.name.size());
  if (line.starts_with('(')) {
    const size_t close = line.rfind(')');
    if (close == line.npos) throw Mistake("the list of fields is not closed");
    component.fields = ReadFields(line.substr(1, close - 1));
    line.remove_prefix(close + 1);
  }
  for (const std::string& word : SplitSkippingEmpty(line, " ")) ReadMark(word, component);
  return component;
}

// The key that orders the lookup, in capitals so that case does not matter. Rolling with
// "after:Dice" gets DICECOMPONENTROLLINGCOMPONENT, which sorts behind DICECOMPONENT but ahead of
// DICETRAYCOMPONENT. The name in "after:" is only a prefix here: it is not checked to exist, and
// its own "after:" is not followed.
std::string LookupKey(const Component& component) {
  const std::string own = ToUpper(component.name + "Component");
  return component.after.empty() ? own : ToUpper(component.after + "Component") + own;
}

}  // namespace

int Context::IndexOf(std::string_view component) const {
  // A name that is not in the lookup gives the lookup's size, one past the last valid index.
  return static_cast<int>(std::ranges::find(lookup, component, &Component::name) - lookup.begin());
}

void Schema::Read(std::string_view file_name, std::string_view text) {
  // Local to the call, so each file must open with its own context line.
  std::vector<std::string> contexts;
  for (int number = 1; const std::string& line : Split(text, "\n")) {
    try {
      ReadLine(Trim(std::string_view(line).substr(0, line.find('#'))), contexts);
    } catch (const Mistake& mistake) {
      throw Mistake(fmt::format("{}:{}: {}", file_name, number, mistake.what()));
    }
    ++number;
  }
}

void Schema::ReadLine(std::string_view line, std::vector<std::string>& contexts) {
  if (line.empty()) return;
  if (line.starts_with("context ")) {
    // Replaces the contexts of the line before; they hold until the next such line.
    contexts = SplitSkippingEmpty(line.substr(line.find(' ')), " ");
    for (const std::string& name : contexts) {
      if (name != "Core" && name != "Game") throw Mistake("there is no context " + name);
    }
    return;
  }
  if (contexts.empty()) throw Mistake("a line \"context …\" must come first");
  // Only the start of the word is tested, so that "destroy" without a place gets the message about
  // cleanups and is not taken for a component.
  if (line.starts_with("destroy") || line.starts_with("remove")) {
    const size_t space = line.find(' ');
    const auto [destroys, place] = ReadCleanupMark(line.substr(0, space));
    const std::string name = RequireName(space == line.npos ? "" : Trim(line.substr(space)));
    // Under "context Core Game" the rule is entered for both, and the component must belong to
    // each.
    for (const std::string& context : contexts) AddCleanup({context, name, destroys, place});
    return;
  }
  Component component = ReadComponent(line);
  if (std::ranges::count(components_, component.name, &Component::name))
    throw Mistake(component.name + " is defined twice");
  component.contexts = contexts;
  components_.push_back(std::move(component));
}

void Schema::AddCleanup(Cleanup cleanup) {
  const auto component = std::ranges::find(components_, cleanup.component, &Component::name);
  if (component == components_.end() || std::ranges::count(component->contexts, cleanup.context) == 0) {
    throw Mistake(fmt::format("{} has no component {}", cleanup.context, cleanup.component));
  }
  // Places are taken per context: Core and Game may both have a place 3.
  const auto same_place = [&](const Cleanup& other) {
    return other.context == cleanup.context && other.place == cleanup.place;
  };
  if (const auto taken = std::ranges::find_if(cleanup_, same_place); taken != cleanup_.end()) {
    throw Mistake(fmt::format("place {} of the {} cleanup is {}'s", cleanup.place, cleanup.context, taken->component));
  }
  cleanup_.push_back(std::move(cleanup));
}

Context Schema::ContextNamed(const std::string& name) const {
  Context context{.name = name};
  for (const Component& component : components_) {
    if (std::ranges::count(component.contexts, name) == 0) continue;
    context.lookup.push_back(component);
    for (const EventMark mark : component.events) {
      const std::string operation = (mark.any ? "Any" : "") + component.name + (mark.removed ? "Removed" : "");
      // A component of both contexts has the context put in front, as the generated listeners
      // share one namespace: GameAnyDiceRemoved beside CoreAnyDiceRemoved.
      const std::string stem = (component.contexts.size() > 1 ? name : "") + operation;
      // Points into the schema's own list and not into the lookup, which still grows and is sorted
      // below. The schema must therefore outlive the context and read nothing more while it is in
      // use.
      context.events.push_back({&component, mark, operation, stem});
      context.lookup.push_back({.name = stem + "Listener", .is_holder = true});
    }
  }
  // Must come after the last holder is added, since the indices are positions in this order.
  std::ranges::sort(context.lookup, {}, LookupKey);
  std::ranges::copy_if(cleanup_, std::back_inserter(context.cleanup),
                       [&](const Cleanup& rule) { return rule.context == name; });
  std::ranges::sort(context.cleanup, {}, &Cleanup::place);
  // By priority, lowest first, then by component. Events equal in both keep the order of their
  // marks in the schema, which is why the sort is stable.
  std::ranges::stable_sort(context.events, {}, [](const Event& event) {
    return std::pair(event.mark.priority, ToUpper(event.component->name));
  });
  return context;
}

}  // namespace dicehaven::schema
