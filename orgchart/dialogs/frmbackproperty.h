#pragma once

#include "controls/settingsdialog/pageframe.h"

#include <QDialog>

namespace gdi {
class StdFont;
}

namespace scrivo {

// "组织机构框图设置": the page settings of the organisation chart in two tabs, lengths in tenths of a
// millimetre. The caller hands over its three font objects (changed in place on OK) and the values, runs the
// dialog and reads the fields back when OK is True.
class FrmBackProperty : public QDialog,
                        public settingsdialog::PageFrameValues,
                        public settingsdialog::PageFrameBoxes
{
    Q_OBJECT
public:
    explicit FrmBackProperty(QWidget *parent = nullptr);

    // MainHeight holds the main area and the note together.
    qint32 TipTextColor = 0;
    gdi::StdFont *TipFont = nullptr;

    int exec() override;

    QWidget *Frame1[2] = {};

private:
    void Form_Load();
    void cmdOK_Click();

    int m_tab = 1;
};

} // namespace scrivo
