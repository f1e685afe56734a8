#pragma once

#include "charts/common/linedialog.h"

class QComboBox;

namespace slopix {

// The slope diagram's line dialog: the shared width, colour and vertex table (dates and percentages), with
// the spacing of the parallel lines, the tick length (tenths of a millimetre) and the work class on the
// first tab. Spacing and tick length are enabled by the class the line opened with.
class frmProperty : public charts::LineDialog
{
    Q_OBJECT
public:
    explicit frmProperty(QWidget *parent = nullptr);
    ~frmProperty() override;

    qint16 XieLvClass = 0;
    float ShortLenth = 0; // mm
    float LineDis = 0;    // mm

    QLineEdit *txtDis = nullptr;
    QLineEdit *txtLenth = nullptr;
    widgets::UpDown *udDis = nullptr;
    widgets::UpDown *uDLenth = nullptr;
    QComboBox *cmbClass = nullptr;

protected:
    void loadLook(const charts::AllP &line) override;
    void readLook(const charts::AllP &line) override;
};

} // namespace slopix
