/*
 * Shows the chat and turns the player's input into entities and flags on the core context. A new
 * line gets its view from ChatService; once that view hears the text from its entity, it asks the
 * same service for the bubble. Bubbles and scrolling run as routines whose handles are kept, so
 * that a newer one can stop the older.
 */
#include "social/ingamechat/chat_service.h"

#include <algorithm>

#include "app/analytics/analytics_service.h"
#include "base/numbers.h"
#include "base/text.h"
#include "kit/language/language_service.h"

namespace dicehaven {
namespace {

constexpr float kMostFrameWidth = 800;
constexpr float kBubbleSeconds = 4;
// Time for the list to have laid out its new line.
constexpr float kChatScrollSeconds = 0.3f;

// How long a text is as the frames measure it: in UTF-16 units.
size_t Utf16Units(std::string_view text) {
  const std::u32string code_points = DecodeUtf8(text);
  // A code point above U+FFFF takes two units, so two letters and one such emoji count as 4.
  return code_points.size() + std::ranges::count_if(code_points, [](char32_t c) { return c > 0xFFFF; });
}

// With a base of 100, 10 per unit and a limit of 800, 50 units give 600, while 120 give 800
// instead of 1300.
float WidthFor(std::string_view text, float base, float per_character, float most) {
  return std::min(most, base + per_character * static_cast<float>(Utf16Units(text)));
}

}  // namespace

REGISTER_VIEW(IngameChatView);
REGISTER_VIEW(ChatService);
REGISTER_VIEW(IngameChatPanelMonoHandler);
REGISTER_VIEW(IngameChatNotificationView);

void IngameChatView::OnIngameChatMessage(CoreEntity&, const std::string& text, IngameChatMessageType type) {
  ChatService::instance->ShowBubbles(type == IngameChatMessageType::Sent, text);
  LanguageService::SetPlayersText(text_, text);
  const float width = WidthFor(text, default_frame_width_, frame_width_per_character_, kMostFrameWidth);
  frame_.Set("width", width);
}

// Taking the message off the entity is what removes the line from the list.
void IngameChatView::OnIngameChatMessageRemoved(CoreEntity&) { node().Destroy(); }

void ChatService::Create() {
  Expose("OnIngameChatSendClicked", &ChatService::OnSendClicked);
  Expose("OnMuteIngameChatClicked", [] {
    const bool muted = !Core().isSelfIngameChatMute();
    Core().isSelfIngameChatMute(muted);
    // The event carries the state after the click.
    AnalyticsService::SendCustomEvent(fmt::format("IngameChatMute_{}", BoolText(muted)));
  });
  Expose("OnReportChatClicked", [] { Core().CreateEntity().isOnReportPlayerForChatClicked(true); });
  Expose("ShowChatPanels", &ChatService::ShowChatPanels);
}

void ChatService::Start() {
  own_bubble_.parent.SetActive(false);
  opponent_bubble_.parent.SetActive(false);
  ShowChatPanels(0);
}

void ChatService::OnSendClicked() {
  const std::string text = input_.GetText();
  if (text.empty()) return;
  Core().CreateEntity().AddOnSendIngameChatMessageClicked(text);
  input_.SetText("");
}

IngameChatView& ChatService::InstantiateIngameChatView(IngameChatMessageType type) {
  const Prefab& line = type == IngameChatMessageType::Sent ? sent_line_ : received_line_;
  IngameChatView* view = line.Instantiate(lines_).GetView<IngameChatView>();
  if (!view) throw SceneError("a chat line's template carries no IngameChatView");
  // Lines that arrive within the delay share one scroll, timed from the last of them.
  scrolling_.Stop();
  scrolling_ = StartRoutine(ScrollToNewest());
  return *view;
}

Routine ChatService::ScrollToNewest() {
  co_await Seconds(kChatScrollSeconds);
  line_list_.ScrollToEnd();
}

void ChatService::ShowBubbles(bool is_mine, std::string text) {
  Bubble& bubble = is_mine ? own_bubble_ : opponent_bubble_;
  // Without this the older routine would hide the bubble early: a line that follows 3 seconds
  // after another would vanish after 1.
  bubble.showing.Stop();
  bubble.showing = StartRoutine(Show(bubble, std::move(text)));
}

// The text is copied into the coroutine's frame, but the bubble is held by reference and must
// outlive the routine.
Routine ChatService::Show(Bubble& bubble, std::string text) {
  bubble.parent.SetActive(true);
  LanguageService::SetPlayersText(bubble.text, text);
  const float width = WidthFor(text, bubble_base_width_, bubble_width_per_character_, bubble_max_width_);
  bubble.parent.Set("width", width);
  co_await Seconds(kBubbleSeconds);
  bubble.parent.SetActive(false);
}

void ChatService::ShowChatPanels(int panel) {
  tabs_.Set("currentIndex", panel);
  // An index that no panel has hides them all.
  for (size_t i = 0; i < panels_.size(); ++i) panels_[i].SetActive(static_cast<int>(i) == panel);
}

void IngameChatPanelMonoHandler::Create() {
  input_.OnChanged([this](const std::string&) { SetRightPersianMessageIntoFakeText(); });
}

// While this flag is up new lines are not counted as unread, and raising it clears the count.
void IngameChatPanelMonoHandler::OnEnable() { Core().isOnIngameChatPanel(true); }
void IngameChatPanelMonoHandler::OnDisable() { Core().isOnIngameChatPanel(false); }

void IngameChatPanelMonoHandler::SetRightPersianMessageIntoFakeText() {
  LanguageService::SetPlayersText(fake_text_, input_.GetText());
}

void IngameChatNotificationView::Start() {
  Core().Listen(*this);
  mark_.SetActive(false);
}

void IngameChatNotificationView::OnAnyGotNewIngameChatMessage(CoreEntity&, int count) {
  mark_.SetActive(true);
  LanguageService::SetAllLanguagesString(count_, std::to_string(count));
}

void IngameChatNotificationView::OnAnyGotNewIngameChatMessageRemoved(CoreEntity&) { mark_.SetActive(false); }

}  // namespace dicehaven
