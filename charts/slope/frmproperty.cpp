/*
 * Adds the slope line's own rows to the shared line dialog and carries their values in and out.
 * The constructor builds the controls, loadLook fills them from a line, and readLook leaves the
 * entries in LineDis, ShortLenth and XieLvClass without touching the line. Both take the shared
 * line type and reach the slope fields through slopeLine.
 */
#include "charts/slope/frmproperty.h"

#include "charts/slope/slopelines.h"
#include "charts/slope/xielvclass.h"
#include "controls/settingsdialog/settingsdialog.h"
#include "platform/widgets/updown.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace slopix {

namespace {

// The slope line behind the dialog's line; one of another chart shows as a line of class 0 without lengths.
const slopix::AllP &slopeLine(const charts::AllP &line)
{
    // Static because a reference to it is returned and must outlive the call.
    static const slopix::AllP none;
    const auto *slope = qobject_cast<const slopix::AllP *>(&line);
    return slope ? *slope : none;
}

} // namespace

frmProperty::frmProperty(QWidget *parent) : LineDialog(VertexTable::DatesAndPercents, parent)
{
    addLengthRow(1, u"多线间距(0.1mm)："_s, txtDis, udDis, u"txtDis_Change"_s);
    addLengthRow(2, u"短线长度(0.1mm)："_s, txtLenth, uDLenth, u"txtLenth_Change"_s);
    cmbClass = new QComboBox(Frame1[0]);
    // Items are added in class order, so an item's index is its class number; loadLook and
    // readLook both depend on that.
    for (int workClass = 0; workClass < workClassCount; ++workClass)
        cmbClass->addItem(QString::number(workClass) + u"-"_s + legendText(workClass));
    look().addWidget(new QLabel(u"斜率类型："_s, Frame1[0]), 3, 0);
    look().addWidget(cmbClass, 3, 1, 1, 2);
    addColourRow(4);
}

frmProperty::~frmProperty() = default;

void frmProperty::loadLook(const charts::AllP &shared)
{
    const slopix::AllP &line = slopeLine(shared);
    cmbClass->setCurrentIndex(line.XieLvClass);
    {
        // Setting the texts would otherwise signal a change, as if the user had typed them.
        const QSignalBlocker quietDis(txtDis), quietLenth(txtLenth);
        txtDis->setText(settingsdialog::lengthText(line.DisMM));
        txtLenth->setText(settingsdialog::lengthText(line.LenthMM));
    }
    // Spacing applies to every class but XieLvZhunBei, tick length only to the three classes drawn
    // with ticks.
    const bool spaced = line.XieLvClass != XieLvZhunBei;
    const bool ticked = line.XieLvClass == XieLvFangHu || line.XieLvClass == XieLvQiaoLiangXiaBu
        || line.XieLvClass == XieLvQiaoLiangShangBu;
    txtDis->setEnabled(spaced);
    udDis->setEnabled(spaced);
    txtLenth->setEnabled(ticked);
    uDLenth->setEnabled(ticked);
}

void frmProperty::readLook(const charts::AllP &shared)
{
    const slopix::AllP &line = slopeLine(shared);
    LineDis = charts::lengthOrCurrent(txtDis->text(), line.DisMM);
    ShortLenth = charts::lengthOrCurrent(txtLenth->text(), line.LenthMM);
    XieLvClass = qint16(cmbClass->currentIndex());
}

} // namespace slopix
