/*
 * Records each message box and settles its answer, taking the front of m_answers only for a
 * Yes/No/Cancel box.
 */
#include "platform/testing/ScriptedMessageHost.h"

#include "platform/testing/CallLog.h"

Answer ScriptedMessageHost::messageBox(const Message& message) {
    // Kept whole, because the log line carries only the text.
    m_messages.push_back(message);
    std::string line = callLine("messageBox", quoted(message.text));
    Answer answer = Answer::Ok;
    switch (message.buttons) {
    case Buttons::Ok:
        break;
    case Buttons::YesNoCancel:
        if (m_answers.empty()) {
            line += " (unscripted)";
            answer = Answer::Cancel;
            break;
        }
        answer = m_answers.front();
        m_answers.pop_front();
        break;
    }
    m_log.add(std::move(line));
    return answer;
}

void ScriptedMessageHost::beep() {
    m_log.add("beep");
}
