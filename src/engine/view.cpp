/*
 * Joins C++ views to QML items and drives them through their life. QML elements queue themselves
 * in Views as they load; once their items are in a window, CreateNew constructs and creates the
 * views in batches, and StartNew starts them and then binds the waiting handlers. From then on
 * Update, Broadcast and NotifySightChanges call the views, and DestroyAll takes them down. A
 * handler's signal finds its view by name, up the item tree and then among the services.
 */
#include <fmt/core.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <algorithm>

#include "base/guard.h"
#include "base/per_run.h"
#include "engine/internal/scene_access.h"
#include "engine/internal/stage.h"
#include "engine/internal/view_elements.h"

namespace dicehaven {
namespace {

// A local static exists from its first use, so views can register from the static initialisers of
// any source file, whichever runs first.
std::map<std::string, std::unique_ptr<View> (*)()>& ViewMakers() {
  static std::map<std::string, std::unique_ptr<View> (*)()> makers;
  return makers;
}

QQuickItem* NearestItem(QObject* object) {
  while (object && !object->isQuickItemType()) object = object->parent();
  return static_cast<QQuickItem*>(object);
}

// Takes out the elements whose items are on the stage; those of a scene that is still loading stay.
template <class Element>
std::vector<QPointer<Element>> TakeStaged(std::vector<QPointer<Element>>& elements) {
  std::vector<QPointer<Element>> staged;
  // Destroyed elements are dropped without being returned: from [A staged, null, B loading] the
  // call returns [A] and leaves [B].
  std::erase_if(elements, [&](const QPointer<Element>& element) {
    const bool ready = element && element->item() && element->item()->window();
    if (ready) staged.push_back(element);
    return ready || !element;
  });
  return staged;
}

std::optional<QVariant> ReadProperty(const QObject& object, const char* name) {
  if (object.metaObject()->indexOfProperty(name) < 0) return std::nullopt;
  return QQmlProperty::read(&object, name);
}

}  // namespace

bool RegisterView(const char* type, std::unique_ptr<View> (*make)()) { return ViewMakers().emplace(type, make).second; }

// Takes no argument, so it works only while Views::Construct runs the maker. It finishes before a
// derived view's members are initialised, which lets their `Field` initialisers read the scene.
View::View() : element_(Views::Get().UnderConstruction()), node_(SceneAccess::Wrap(element_.item())) {}
View::~View() = default;

void View::SetUpdating(bool updating) { Views::Get().SetUpdating(element_, updating); }
void View::BecomeService() { Views::Get().AddService(element_); }

void View::Expose(std::string name, std::function<void()> handler) {
  Expose(std::move(name), [handler = std::move(handler)](const SceneValue&) { handler(); });
}

void View::Expose(std::string name, std::function<void(const SceneValue&)> handler) {
  element_.handlers[std::move(name)] = std::move(handler);
}

void View::ReadField(const char* name, const std::function<void(const SceneValue&)>& read) const {
  const auto field = element_.FindField(name);
  if (!field) throw SceneError(fmt::format("{}: the scene has no field \"{}\"", element_.name, name));
  try {
    read(SceneAccess::Value(*field));
  } catch (const SceneError& mismatch) {
    throw SceneError(fmt::format("{}: field \"{}\": {}", element_.name, name, mismatch.what()));
  }
}

void ViewElement::classBegin() { Views::Get().Add(*this); }
QQuickItem* ViewElement::item() const { return complete ? NearestItem(parent()) : nullptr; }

std::optional<QVariant> ViewElement::FindField(const char* field) const {
  if (auto value = ReadProperty(*this, field)) return value;
  const QQmlContext* own = qmlContext(this);
  // Ids are searched outwards only through contexts of the same QML file, so an id in the file
  // that uses this one is not found.
  for (const QQmlContext* scope = own; scope && scope->baseUrl() == own->baseUrl(); scope = scope->parentContext()) {
    if (QObject* object = scope->objectForName(field)) return QVariant::fromValue(object);
  }
  return ReadProperty(*item(), field);
}

void HandlerElement::componentComplete() {
  bound_ = name_.isEmpty();
  if (!bound_) Views::Get().Add(*this);
}

QQuickItem* HandlerElement::item() const { return NearestItem(parent()); }

void HandlerElement::Bind() {
  // Set first, or the replay below would put the arguments back into `early_`.
  bound_ = true;
  // Called for its exception alone: a name that nothing exposes fails here and not at the first
  // signal.
  if (!name_.isEmpty()) Receiver(name_.toStdString());
  for (const QVariant& argument : std::exchange(early_, {})) send(argument);
}

void HandlerElement::send(const QVariant& argument) {
  if (name_.isEmpty()) return;
  if (!bound_) return early_.push_back(argument);
  const std::string name = name_.toStdString();
  // The callback holds its own copies of name and value, and looks the receiver up again on
  // delivery, since views may have come or gone after the signal.
  Stage::Get().Post(this, name, [this, name, value = SceneAccess::Value(argument)] {
    // An item that an earlier callback of this frame has destroyed has left its views behind.
    if (item()->window()) Receiver(name).handlers.at(name)(value);
  });
}

// The nearest view wins: if a panel and the page round it both expose "OnCloseClicked", a button
// in the panel reaches the panel's. Services are asked only when neither the item nor an ancestor
// has the name.
ViewElement& HandlerElement::Receiver(const std::string& name) const {
  for (const QQuickItem* holder = item(); holder; holder = holder->parentItem()) {
    for (ViewElement* element : Views::On(*holder)) {
      if (element->handlers.contains(name)) return *element;
    }
  }
  for (const auto& service : Views::Get().services()) {
    if (service && service->handlers.contains(name)) return *service;
  }
  const QString file = qmlContext(item()) ? qmlContext(item())->baseUrl().fileName() : QString();
  throw SceneError(fmt::format("{}: no view exposes the handler \"{}\"", file.toStdString(), name));
}

Views& Views::Get() { return PerRun<Views>(); }

std::vector<ViewElement*> Views::On(const QQuickItem& item) {
  std::vector<ViewElement*> elements;
  for (QObject* child : item.children()) {
    if (child->isQuickItemType()) continue;
    if (auto* element = qobject_cast<ViewElement*>(child); element && element->view) elements.push_back(element);
  }
  return elements;
}

ViewElement& Views::UnderConstruction() const {
  if (!under_construction_) throw std::logic_error("a view is made by its scene, not by code");
  return *under_construction_;
}

void Views::Construct(ViewElement& element) {
  element.name = element.type.toStdString();
  const auto maker = ViewMakers().find(element.name);
  if (maker == ViewMakers().end()) throw SceneError(fmt::format("no view is registered as \"{}\"", element.name));
  under_construction_ = &element;
  element.view = maker->second();
  under_construction_ = nullptr;
}

void Views::CreateNew() {
  const Elements batch = TakeStaged(unmade_);
  if (batch.empty()) return;
  std::erase(all_, nullptr);
  // The whole batch is constructed before any Create runs, so a Create can reach the other views
  // and services of its scene.
  for (const auto& element : batch) Construct(*element);
  for (auto* list : {&all_, &unstarted_}) list->insert(list->end(), batch.begin(), batch.end());

  for (const auto& element : batch) Guarded(element->name, [&] { element->view->Create(); });
  for (const auto& element : batch) {
    QObject::connect(element->item(), &QQuickItem::visibleChanged, element,
                     [element] { Get().sight_changed_.push_back(element); });
    NotifySight(*element);
  }
}

void Views::StartNew() {
  // A Start may instantiate a prefab, whose views are created on the spot but land in
  // `unstarted_`. The exchange leaves that list free to grow during a pass, and the loop goes on
  // until none is left.
  for (CreateNew(); !unstarted_.empty(); CreateNew()) {
    for (const auto& element : std::exchange(unstarted_, {})) {
      if (!element) continue;
      Guarded(element->name, [&] { element->view->Start(); });
      element->started = true;
    }
  }
  // Last, so that handlers exposed in Create or in Start can be found.
  for (const auto& handler : TakeStaged(unbound_)) handler->Bind();
}

void Views::NotifySight(ViewElement& element) {
  const bool shown = element.item()->isVisible();
  // Compares with the state last reported, so an item hidden and shown again before the queue is
  // read causes no call.
  if (std::exchange(element.enabled, shown) == shown) return;
  Guarded(element.name, [&] { shown ? element.view->OnEnable() : element.view->OnDisable(); });
}

void Views::NotifySightChanges() {
  while (!sight_changed_.empty()) {
    for (const auto& element : std::exchange(sight_changed_, {})) {
      if (element && element->view) NotifySight(*element);
    }
  }
}

void Views::SetUpdating(ViewElement& element, bool updating) {
  element.updating = updating;
  // Switching off only clears the flag, and the entry leaves at the next Update. Off and on again
  // before that finds the old entry and adds no second.
  if (updating && std::ranges::find(updating_, &element, &QPointer<ViewElement>::data) == updating_.end()) {
    updating_.emplace_back(&element);
  }
}

void Views::Update() {
  std::erase_if(updating_, [](const auto& element) { return !element || !element->updating; });
  // By index, because a step may add to the list.
  for (size_t i = 0; i < updating_.size(); ++i) {
    ViewElement* element = updating_[i];
    if (element && element->started && element->enabled && element->updating) {
      Guarded(element->name, [&] { element->view->Update(); });
    }
  }
}

void Views::Broadcast(const std::function<void(View&)>& call) {
  // Walks a copy, because a call that instantiates a prefab changes `all_`.
  for (const auto& element : Elements(all_)) {
    if (element && element->started) Guarded(element->name, [&] { call(*element->view); });
  }
}

void Views::DestroyAll() {
  // Last made, first destroyed. An entry is removed only after its view's destructor has run.
  for (; !all_.empty(); all_.pop_back()) {
    if (all_.back()) all_.back()->view.reset();
  }
}

}  // namespace dicehaven
