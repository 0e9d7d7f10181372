#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <map>

#include "engine/view.h"

class QQuickItem;

namespace dicehaven {

// QML's `View`: owns the C++ view it names, and knows how far through its steps that view is.
class ViewElement : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString type MEMBER type REQUIRED)

 public:
  QQuickItem* item() const;
  // Nothing when neither the element, its file nor its item has that name.
  std::optional<QVariant> FindField(const char* name) const;

  QString type;
  std::string name;
  std::unique_ptr<View> view;
  std::map<std::string, std::function<void(const SceneValue&)>, std::less<>> handlers;
  bool complete = false;
  bool started = false;
  bool enabled = false;
  bool updating = false;

 private:
  void classBegin() override;
  void componentComplete() override { complete = true; }
};

// QML's `Handler`: a call to something a view exposes.
class HandlerElement : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString name MEMBER name_)
  Q_PROPERTY(QVariant argument MEMBER argument_)

 public:
  Q_INVOKABLE void send() { send(argument_); }
  Q_INVOKABLE void send(const QVariant& argument);

  // The nearest item it stands in.
  QQuickItem* item() const;
  // Once its scene has started: checks the name and passes on what was sent before.
  void Bind();

 private:
  void classBegin() override {}
  void componentComplete() override;
  ViewElement& Receiver(const std::string& name) const;

  QString name_;
  QVariant argument_;
  bool bound_ = false;
  QVariantList early_;
};

// All views of the run, taken through their steps.
class Views {
 public:
  static Views& Get();

  void Add(ViewElement& element) { unmade_.emplace_back(&element); }
  void Add(HandlerElement& handler) { unbound_.emplace_back(&handler); }
  void AddService(ViewElement& element) { services_.emplace_back(&element); }
  void SetUpdating(ViewElement& element, bool updating);
  ViewElement& UnderConstruction() const;

  // These two throw a SceneError for a view that does not fit its scene.
  void CreateNew();
  void StartNew();
  void NotifySightChanges();
  void Update();
  void Broadcast(const std::function<void(View&)>& call);
  void DestroyAll();

  static std::vector<ViewElement*> On(const QQuickItem& item);
  const std::vector<QPointer<ViewElement>>& services() const { return services_; }

 private:
  using Elements = std::vector<QPointer<ViewElement>>;

  void Construct(ViewElement& element);
  static void NotifySight(ViewElement& element);

  Elements unmade_, unstarted_, sight_changed_, updating_, services_, all_;
  std::vector<QPointer<HandlerElement>> unbound_;
  ViewElement* under_construction_ = nullptr;
};

}  // namespace dicehaven
