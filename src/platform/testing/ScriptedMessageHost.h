#pragma once

#include "platform/MessageHost.h"

#include <deque>
#include <vector>

class CallLog;

/// Message boxes that answer what the test queued, in the order they are asked. A
/// Yes/No/Cancel box with no answer queued answers Cancel and is logged with
/// " (unscripted)" appended; an OK box never takes a queued answer: it can only answer Ok.
class ScriptedMessageHost final : public MessageHost {
  public:
    explicit ScriptedMessageHost(CallLog& log) : m_log(log) {}

    /// The answer of the next Yes/No/Cancel box.
    void queueAnswer(Answer answer) { m_answers.push_back(answer); }
    /// Every message box shown, in order.
    [[nodiscard]] const std::vector<Message>& shownMessages() const { return m_messages; }

    /// "messageBox \"text\"" (the whole message is in shownMessages).
    Answer messageBox(const Message& message) override;
    /// "beep".
    void beep() override;

  private:
    CallLog& m_log;
    std::vector<Message> m_messages;
    std::deque<Answer> m_answers;
};
