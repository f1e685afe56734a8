#pragma once

#include "grid/store/fixeddialog.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace widgets {
class TreeView;
}

namespace lattix {

class CellPasswords;

// "签名管理器": registers signers in the registry its opener hands it (CellPasswords). Each accepted signer
// is added under the verifier of its password, listed in the tree and announced; the dialog stays open for
// the next one until "关闭窗口(&L)" or the close box. OK is True once a signer has been added in this
// showing. It never removes or renames a signer.
class frmSign : public FixedDialog
{
    Q_OBJECT

public:
    explicit frmSign(QWidget *parent = nullptr);

    std::shared_ptr<lattix::CellPasswords> CellPasswords;
    bool OK = false;

    QLineEdit *txtName = nullptr;
    QLineEdit *txtPassWord = nullptr;
    QLineEdit *txtConfirm = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdOK = nullptr;
    widgets::TreeView *Tr = nullptr;

private:
    // OK False, the tree built afresh from the registry.
    void Form_Load() override;
    void cmdOK_Click();
    bool CheckSignerName();
    bool CheckConfirm();
    void addNode(const QString &signerKey, const QString &name);
};

} // namespace lattix
