#pragma once

#include "charts/common/linedialog.h"

class QComboBox;

namespace charts {

// The line dialog of the lines without work class (management curve, bar chart): the shared width, colour and
// vertex table, with the line's pen style shown in a list the user cannot change ("线型样式："). LineStyle
// returns the list's index, so always the line's own style.
class PlainLineDialog : public LineDialog
{
    Q_OBJECT
public:
    explicit PlainLineDialog(VertexTable table, QWidget *parent = nullptr);
    ~PlainLineDialog() override;

    qint32 LineStyle = 0;

    QComboBox *cmbClass = nullptr;

protected:
    void loadLook(const charts::AllP &line) override;
    void readLook(const charts::AllP &line) override;
};

} // namespace charts
