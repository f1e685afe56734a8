#pragma once

#include "platform/ui/service.h"

namespace ui {

// The real service: QMessageBox, the override cursor, QCoreApplication::processEvents.
class QtService : public Service
{
public:
    Answer showMessage(const MessageBox &box) override;
    void setBusy(bool busy) override;
    bool isBusy() const override { return m_busyDepth > 0; }
    void processEvents() override;

private:
    int m_busyDepth = 0;
};

} // namespace ui
