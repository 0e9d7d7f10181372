#include "ecs/generator/emit.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "base/text.h"

namespace dicehaven::schema {
namespace {

using namespace fmt::literals;

// Accessors are spread over this many files, to be compiled side by side.
constexpr int kAccessorFiles = 4;

// In the patterns, {C} is the context, {X} the component, {x} its getter and {i} its index.

constexpr std::string_view kEntityFlag = R"(
  bool is{X}() const {{ return Holds({i}); }}
  void is{X}(bool raised) {{ SetFlag({i}, raised); }}
)";
constexpr std::string_view kEntityData = R"(
  bool has{X}() const {{ return Holds({i}); }}
  {X}Component& {x}() const {{ return *static_cast<{X}Component*>(Values({i})); }}
  void Add{X}({parameters});
  void Replace{X}({parameters});
  void Remove{X}() {{ Drop({i}); }}
)";
constexpr std::string_view kEntityDataBodies = R"(
void {C}Entity::Add{X}({parameters}) {{ Put({i}, IfPresent::Fail, {X}Component{{{arguments}}}); }}
void {C}Entity::Replace{X}({parameters}) {{ Put({i}, IfPresent::Replace, {X}Component{{{arguments}}}); }}
)";
constexpr std::string_view kEntityHolder = R"(
  bool has{X}() const {{ return Holds({i}); }}
  const ecs::ListenerList& {x}() const {{ return Listeners({i}); }}
  void Remove{X}() {{ Drop({i}); }}
)";
constexpr std::string_view kEntityRegistration = R"(
  void Add{X}(I{X}* listener) {{ Register({i}, *listener, listener); }}
  void Remove{X}(I{X}* listener, bool remove_when_empty = true) {{ Unregister({i}, listener, remove_when_empty); }}
)";
constexpr std::string_view kContextFlag = R"(
  {C}EntityRef {x}Entity() const {{ return static_cast<{C}Entity*>(SingleHolder({i})); }}
  bool is{X}() const {{ return SingleHolder({i}); }}
  void is{X}(bool raised) {{ SetUniqueFlag({i}, raised); }}
)";
constexpr std::string_view kContextData = R"(
  {C}EntityRef {x}Entity() const {{ return static_cast<{C}Entity*>(SingleHolder({i})); }}
  bool has{X}() const {{ return SingleHolder({i}); }}
  {X}Component& {x}() const {{ return static_cast<{C}Entity&>(RequiredHolder({i})).{x}(); }}
  {C}Entity& Set{X}({parameters});
  void Replace{X}({parameters});
  void Remove{X}() {{ RequiredHolder({i}).Destroy(); }}
)";
constexpr std::string_view kContextDataBodies = R"(
{C}Entity& {C}Context::Set{X}({parameters}) {{
  RequireNoHolder({i});
  {C}Entity& entity = CreateEntity();
  entity.Add{X}({arguments});
  return entity;
}}
void {C}Context::Replace{X}({parameters}) {{ HolderOrNew({i}).Replace{X}({arguments}); }}
)";
constexpr std::string_view kListener = R"(
class I{stem}Listener : public virtual ecs::Listener {{
 public:
  static constexpr int kHolder = {holder};
  virtual void On{operation}({C}Entity& entity{parameters}) = 0;

 protected:
  I{stem}Listener() {{ Implements({C}ComponentsLookup::kContextId, kHolder, this); }}
  ~I{stem}Listener() = default;
}};
)";
constexpr std::string_view kEventRow = R"(
    {{"{stem}EventSystem", {i}, {holder}, {any}, ecs::Change::{change},
     [](void* listener, ecs::Entity& entity, [[maybe_unused]] void* values) {{
       static_cast<I{stem}Listener*>(listener)->On{operation}(static_cast<{C}Entity&>(entity){arguments});
     }}}},)";
constexpr std::string_view kContextHeader = R"(
struct {C}ComponentsLookup {{
  static constexpr int kContextId = {id};
  static constexpr int TotalComponents = {count};
  static const char* const componentNames[TotalComponents];
{indices}}};
static_assert({C}ComponentsLookup::TotalComponents <= ecs::kMostComponents);

class {C}Entity;
using {C}EntityRef = ecs::EntityRef<{C}Entity>;

struct {C}Matcher : ecs::MatcherBuilders<{C}Entity> {{
{matchers}}};
{listeners}
class {C}Entity final : public ecs::Entity {{
 public:{entity}
 private:
  friend class ecs::ContextOf<{C}Entity>;
  using Entity::Entity;
}};

class {C}Context final : public ecs::ContextOf<{C}Entity> {{
 public:
  {C}Context();
{context}}};
)";
constexpr std::string_view kTables = R"(
const char* const {C}ComponentsLookup::componentNames[] = {{
{names}}};

{C}Context::{C}Context() : ContextOf({{{C}ComponentsLookup::kContextId, "{C}", {C}ComponentsLookup::componentNames}}) {{}}

constexpr ecs::Event k{C}Events[] = {{{events}
}};
constexpr ecs::CleanupRule k{C}Cleanup[] = {{
{cleanup}}};

{C}EventSystems::{C}EventSystems(Contexts& contexts) : EventSystems(contexts.Of<{C}Entity>(), k{C}Events) {{}}
{C}CleanupSystems::{C}CleanupSystems(Contexts& contexts) : CleanupSystems(contexts.Of<{C}Entity>(), k{C}Cleanup) {{}}
)";

std::string LowerFirst(const std::string& name) { return ToLower(name.substr(0, 1)) + name.substr(1); }

std::string ForEach(const auto& list, const auto& write, std::string_view separator = "") {
  std::vector<std::string> pieces;
  for (const auto& element : list) pieces.push_back(write(element));
  return Join(pieces, separator);
}

// Numbers, enumerations, pointers, positions and colours reach a listener by value, the rest by reference.
bool PassesByValue(const std::string& type) {
  if (type.ends_with('*') || !Contains(type, "::")) return true;
  if (Contains(type, "std::")) return false;
  for (const char* record : {"QnDateTime", "QnTimeSpan", "Sprite", "LocalizedText", "PropertyTable", "Callback",
                             "IntPair", "Message", "Parameter", "Result", "Request"}) {
    if (type.ends_with(record)) return false;
  }
  return true;
}

class ContextWriter {
 public:
  ContextWriter(Context context, int id) : context_(std::move(context)), id_(id) {}

  std::string Header() const {
    const auto for_each_component = [&](std::string_view pattern) {
      return ForEach(context_.lookup, [&](const Component& component) { return Fill(pattern, component); });
    };
    return fmt::format(
        fmt::runtime(kContextHeader), "C"_a = context_.name, "id"_a = id_, "count"_a = context_.lookup.size(),
        "indices"_a = for_each_component("  static constexpr int {X} = {i};\n"),
        "matchers"_a = for_each_component("  static constexpr ecs::Component<{C}Entity> {X}{{{i}}};\n"),
        "listeners"_a = ForEach(context_.events, [&](const Event& event) { return Fill(kListener, event); }),
        "entity"_a = ForEach(context_.lookup, std::bind_front(&ContextWriter::EntityMembers, this)),
        "context"_a = ForEach(context_.lookup, std::bind_front(&ContextWriter::ContextMembers, this)));
  }

  std::string Tables() const {
    return fmt::format(
        fmt::runtime(kTables), "C"_a = context_.name,
        "names"_a =
            ForEach(context_.lookup, [&](const Component& component) { return Fill("    \"{X}\",\n", component); }),
        "events"_a = ForEach(context_.events, [&](const Event& event) { return Fill(kEventRow, event); }),
        "cleanup"_a = ForEach(context_.cleanup, [&](const Cleanup& rule) {
          return fmt::format("    {{{}, {}, \"{}{}{}System\"}},\n", context_.IndexOf(rule.component),
                             rule.destroys_entity, rule.destroys_entity ? "Destroy" : "Remove", rule.component,
                             context_.name);
        }));
  }

  std::string Accessors(int file) const {
    return ForEach(context_.lookup, [&](const Component& component) {
      if (component.fields.empty() || context_.IndexOf(component.name) % kAccessorFiles != file) return std::string();
      return Fill(kEntityDataBodies, component) + (component.unique ? Fill(kContextDataBodies, component) : "");
    });
  }

 private:
  std::string EntityMembers(const Component& component) const {
    if (!component.is_holder) return Fill(component.IsFlag() ? kEntityFlag : kEntityData, component);
    const bool has_event = std::ranges::any_of(
        context_.events, [&](const Event& event) { return event.stem + "Listener" == component.name; });
    return Fill(kEntityHolder, component) + (has_event ? Fill(kEntityRegistration, component) : "");
  }

  std::string ContextMembers(const Component& component) const {
    return component.unique ? Fill(component.IsFlag() ? kContextFlag : kContextData, component) : "";
  }

  std::string Fill(std::string_view pattern, const Component& component) const {
    return fmt::format(
        fmt::runtime(pattern), "C"_a = context_.name, "X"_a = component.name, "x"_a = LowerFirst(component.name),
        "i"_a = context_.IndexOf(component.name),
        "parameters"_a = ForEach(
            component.fields, [](const Field& field) { return field.type + " new_" + field.name; }, ", "),
        "arguments"_a = ForEach(
            component.fields, [](const Field& field) { return "std::move(new_" + field.name + ")"; }, ", "));
  }

  std::string Fill(std::string_view pattern, const Event& event) const {
    const std::vector<Field> fields = event.mark.removed ? std::vector<Field>() : event.component->fields;
    const auto parameter = [](const Field& field) {
      return PassesByValue(field.type) ? fmt::format(", {} {}", field.type, field.name)
                                       : fmt::format(", const {}& {}", field.type, field.name);
    };
    const auto argument = [&](const Field& field) {
      return fmt::format(", static_cast<{}Component*>(values)->{}", event.component->name, field.name);
    };
    return fmt::format(fmt::runtime(pattern), "C"_a = context_.name, "stem"_a = event.stem,
                       "operation"_a = event.operation, "i"_a = context_.IndexOf(event.component->name),
                       "holder"_a = context_.IndexOf(event.stem + "Listener"), "any"_a = event.mark.any,
                       "change"_a = event.mark.removed ? "Removed" : "Added",
                       "parameters"_a = ForEach(fields, parameter), "arguments"_a = ForEach(fields, argument));
  }

  Context context_;
  int id_;
};

std::string Record(const Component& component) {
  if (component.fields.empty()) return {};
  const auto member = [](const Field& field) { return fmt::format("  {} {};\n", field.type, field.name); };
  return fmt::format("struct {}Component {{\n{}}};\n", component.name, ForEach(component.fields, member));
}

std::string File(std::string_view includes, const std::string& body) {
  return fmt::format("// Generated from the component schema. Do not edit.\n{}\nnamespace dicehaven {{\n{}\n}}\n",
                     includes, body);
}

}  // namespace

std::map<std::string, std::string> Emit(const Schema& schema) {
  const ContextWriter core(schema.ContextNamed("Core"), 0);
  const ContextWriter game(schema.ContextNamed("Game"), 1);
  constexpr std::string_view kSourceIncludes = "#include \"ecs/ecs.h\"\n";

  // By name, so that moving a line of the schema rebuilds nothing.
  std::vector<Component> components = schema.Components();
  std::ranges::sort(components, {}, &Component::name);

  std::map<std::string, std::string> files;
  files["model.h"] = File("#pragma once\n#include \"ecs/field_types.h\"\n#include \"ecs/framework/context.h\"\n",
                          ForEach(components, Record) + core.Header() + game.Header());
  files["tables.cpp"] = File(kSourceIncludes, core.Tables() + game.Tables());
  for (int file = 0; file < kAccessorFiles; ++file) {
    files[fmt::format("accessors_{}.cpp", file)] = File(kSourceIncludes, core.Accessors(file) + game.Accessors(file));
  }
  return files;
}

}  // namespace dicehaven::schema
