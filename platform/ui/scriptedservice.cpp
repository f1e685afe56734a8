/*
 * Takes the place of the service in force for its own lifetime, records the calls and answers at
 * once without opening a window. Scripted answers are used up in order; once they run out,
 * defaultAnswer() chooses.
 */
#include "platform/ui/scriptedservice.h"

namespace ui {

namespace {
Answer defaultAnswer(const MessageBox &box)
{
    // The columns follow the numeric values of Buttons, 0 to 5. Shorter sets repeat their last
    // button: OkCancel with default button 3 gives Cancel.
    static const Answer first[] = {Answer::Ok, Answer::Ok, Answer::Abort, Answer::Yes, Answer::Yes, Answer::Retry};
    static const Answer second[] = {Answer::Ok, Answer::Cancel, Answer::Retry, Answer::No, Answer::No, Answer::Cancel};
    static const Answer third[] = {Answer::Ok, Answer::Cancel, Answer::Ignore, Answer::Cancel, Answer::No, Answer::Cancel};
    const int index = int(box.buttons);
    switch (box.defaultButton) {
    case 2:
        return second[index];
    case 3:
        return third[index];
    default:
        return first[index];
    }
}
} // namespace

// The previous service is read before this one is installed; nested instances must be destroyed in
// reverse order.
ScriptedService::ScriptedService() : m_previous(&service()) { setService(this); }

ScriptedService::~ScriptedService() { setService(m_previous); }

Answer ScriptedService::showMessage(const MessageBox &box)
{
    m_boxes.append(box);
    if (m_answers.empty())
        return defaultAnswer(box);
    const Answer next = m_answers.front();
    m_answers.pop_front();
    return next;
}

void ScriptedService::setBusy(bool busy)
{
    ++m_busyCalls;
    if (busy)
        ++m_busyDepth;
    else if (m_busyDepth > 0)
        --m_busyDepth;
}

} // namespace ui
