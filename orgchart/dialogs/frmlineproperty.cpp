/*
 * Edits a connector's width, arrowhead length and colour. exec loads the public fields into the
 * widgets and runs the dialog; cmdOK_Click writes them back and accepts. Until then changes stay
 * in the widgets, so after a cancel the fields are as the caller set them.
 */
#include "orgchart/dialogs/frmlineproperty.h"

#include "controls/settingsdialog/settingsdialog.h"
#include "orgchart/dialogs/dialogparts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {
const QString formName = u"frmLineProperty"_s;
// Tenths of a millimetre: the up-down pairs stop at 100000 mm.
constexpr int stepLimit = 1000000;
} // namespace

FrmLineProperty::FrmLineProperty(QWidget *parent) : QDialog(parent)
{
    dialogparts::makeFixedDialog(*this, u"线条属性"_s);
    setObjectName(formName);
    auto *layout = new QVBoxLayout(this);
    // The grid has no parent until addLayout puts it into the dialog's layout, which also gives
    // its labels their parent.
    auto *grid = new QGridLayout;
    dialogparts::addRow(*grid, 0, u"线宽(0.1mm)："_s, dialogparts::lengthField(this, u"txtWidth"_s, formName, stepLimit, txtWidth));
    dialogparts::addRow(*grid, 1, u"箭头长度(0.1mm)："_s, dialogparts::lengthField(this, u"txtSize"_s, formName, stepLimit, txtSize));
    auto *pick = new QPushButton(u"选取颜色…"_s, this);
    pick->setObjectName(u"cmdColor"_s);
    lblColor = dialogparts::swatch(this, u"lblColor"_s, pick);
    dialogparts::addRow(*grid, 2, u"线条颜色："_s, lblColor, pick);
    layout->addLayout(grid);
    QPushButton *ok = nullptr;
    layout->addWidget(dialogparts::okCancel(*this, OK, &ok));
    connect(ok, &QPushButton::clicked, this, &FrmLineProperty::cmdOK_Click);
    // Cancelling the picker keeps the colour the swatch had.
    connect(pick, &QPushButton::clicked, this, [this] { settingsdialog::pickColor(CommonDialog1, *lblColor); });
}

int FrmLineProperty::exec()
{
    Form_Load();
    return QDialog::exec();
}

void FrmLineProperty::Form_Load()
{
    // Needed on each run, since closing by Esc or the title bar sets no flag.
    OK = false;
    CommonDialog1 = {};
    // The fields are in millimetres and the boxes in tenths, so a LineWidth of 0.5 stands as 5.
    txtWidth->setText(settingsdialog::lengthText(LineWidth));
    txtSize->setText(settingsdialog::lengthText(ArrowSize));
    settingsdialog::setSwatchColor(*lblColor, LineColor);
}

void FrmLineProperty::cmdOK_Click()
{
    OK = true;
    LineWidth = settingsdialog::readLength(txtWidth->text(), LineWidth, 0.1f);
    ArrowSize = settingsdialog::readLength(txtSize->text(), ArrowSize, 0.0f);
    // The swatch is the only place that holds the picked colour while the dialog is open.
    LineColor = settingsdialog::swatchColor(*lblColor);
    accept();
}

} // namespace scrivo
