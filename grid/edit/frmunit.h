#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace widgets {
class ImageList;
class TreeView;
}

namespace lattix {

class cUnits;

// "单位名称管理…": adds and deletes organisation names. It works on the collection it is given, not on a copy,
// so every addition and deletion stands however the dialog is closed. The caller sets cUnits, runs the
// dialog and reads OK, True once a name was added or deleted.
class frmUnit : public QDialog
{
    Q_OBJECT

public:
    explicit frmUnit(QWidget *parent = nullptr);
    ~frmUnit() override;

    std::shared_ptr<lattix::cUnits> cUnits;
    bool OK = false;

    // Builds the tree afresh from cUnits and shows the dialog modally, centred on the screen.
    int exec() override;

    QLabel *Label1 = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdOK = nullptr;
    QLabel *Label2 = nullptr;
    widgets::TreeView *Tr = nullptr;

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdDelete_Click();

    std::shared_ptr<widgets::ImageList> ImageList1;
};

} // namespace lattix
