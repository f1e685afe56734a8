/*
 * Fills the look area of the shared line dialog with a pen style list and a colour row. loadLook
 * puts the line's style into the list and readLook takes it back as LineStyle.
 */
#include "charts/common/plainlinedialog.h"

#include "charts/common/linemodel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace charts {

PlainLineDialog::PlainLineDialog(VertexTable table, QWidget *parent) : LineDialog(table, parent)
{
    cmbClass = new QComboBox(Frame1[0]);
    // Index = the pen style's value; three blanks stand on each side of the em dash.
    cmbClass->addItems({u"0   \u2014   实线"_s, u"1------- 虚线"_s, u"2....... 点线"_s, u"3_._._._ 点画线"_s,
                        u"4_.._.._ 双点画线"_s});
    // With the list disabled the user cannot alter the index that loadLook set, so readLook can
    // ignore its line argument.
    cmbClass->setEnabled(false);
    look().addWidget(new QLabel(u"线型样式："_s, Frame1[0]), 1, 0);
    look().addWidget(cmbClass, 1, 1, 1, 2);
    addColourRow(2);
}

PlainLineDialog::~PlainLineDialog() = default;

void PlainLineDialog::loadLook(const charts::AllP &line)
{
    cmbClass->setCurrentIndex(line.nPenStyle);
}

void PlainLineDialog::readLook(const charts::AllP &)
{
    LineStyle = cmbClass->currentIndex();
}

} // namespace charts
