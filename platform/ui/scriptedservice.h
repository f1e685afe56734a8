#pragma once

#include "platform/ui/service.h"

#include <QList>

#include <deque>

namespace ui {

// A service for tests: records every box and answers from a script. Without a scripted answer a box is
// answered with its default button. Installs itself for its lifetime.
class ScriptedService : public Service
{
public:
    ScriptedService();
    ~ScriptedService() override;
    ScriptedService(const ScriptedService &) = delete;
    ScriptedService &operator=(const ScriptedService &) = delete;

    // Answers for the next boxes, in order.
    void answer(Answer next) { m_answers.push_back(next); }

    Answer showMessage(const MessageBox &box) override;
    void setBusy(bool busy) override;
    bool isBusy() const override { return m_busyDepth > 0; }
    void processEvents() override { ++m_processEventsCalls; }

    const QList<MessageBox> &boxes() const { return m_boxes; }
    void clearBoxes() { m_boxes.clear(); }
    int busyDepth() const { return m_busyDepth; }
    int busyCalls() const { return m_busyCalls; }
    int processEventsCalls() const { return m_processEventsCalls; }

private:
    Service *m_previous = nullptr;
    QList<MessageBox> m_boxes;
    std::deque<Answer> m_answers;
    int m_busyDepth = 0;
    int m_busyCalls = 0;
    int m_processEventsCalls = 0;
};

} // namespace ui
