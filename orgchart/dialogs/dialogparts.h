#pragma once

#include <QString>

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Building blocks the object and settings dialogs of the organisation chart share.
namespace scrivo::dialogparts {

// A number box in tenths of a millimetre, checked on every change under the form's name and the box's
// change handler ("txtWidth_Change"), with its up-down pair stepping from 0 to maximum at its right. Returns
// the two together; box is the number box.
QWidget *lengthField(QWidget *parent, const QString &name, const QString &formName, int maximum, QLineEdit *&box);
// A row of the grid: the label, the field, and what stands beside it.
void addRow(QGridLayout &grid, int row, const QString &label, QWidget *field, QWidget *beside = nullptr);
// A colour swatch: a small framed label whose back colour is the colour; a click on it clicks the button.
QLabel *swatch(QWidget *parent, const QString &name, QPushButton *button);
// "取消" and, right of it, "确定", under a sunken line; they end the dialog with its OK False or True.
QWidget *okCancel(QDialog &form, bool &ok, QPushButton **cmdOK = nullptr, QPushButton **cmdCancel = nullptr);
// A fixed dialog without minimise and maximise boxes, not in the task bar.
void makeFixedDialog(QDialog &form, const QString &caption);

} // namespace scrivo::dialogparts
