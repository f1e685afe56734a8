#pragma once

#include "charts/common/frmbackproperty.h"
#include "charts/common/plainlinechart.h"
#include "tests/charts/changes.h"
#include "tests/support/dialogscript.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace chartstest {

// SetBackProperty of a chart of lines without work class over 2025/1 to 2026/12: the dialog shows its
// caption and the left title column as the legend width; a wider column and a period a year longer are
// applied (each of the fonts' six attributes, written back in place, raises Change, then the command), and a
// line keeps its dates across the longer period.
inline void expectSettingsApplied(charts::PlainLineChart &c, const QString &caption)
{
    using testsupport::DialogScript;
    c.setBeginYear(2025);
    c.setBeginMonth(1);
    c.setEndYear(2026);
    c.setEndMonth(12);
    c.setGongQi(24);
    auto line = c.AllPs->Add(99);
    line->cPs->Add(c.ConvertDateToX(QDate(2025, 7, 1)), 400);
    line->cPs->Add(c.ConvertDateToX(QDate(2026, 3, 1)), 400);
    const float width = c.LeftTitleWidth();
    DialogScript script;
    script.then(DialogScript::as<charts::frmBackProperty>([caption, width](charts::frmBackProperty &form) {
        EXPECT_EQ(form.windowTitle(), caption);
        EXPECT_EQ(form.txtTuLiWidth->text(), QString::number(width * 10));
        form.txtTuLiWidth->setText(QString::number(width * 10 + 100));
        form.cboEndYear->setEditText(QStringLiteral("2027"));
        form.cmdOK_Click();
    }));
    EXPECT_EQ(changeEventsDuring(c, [&] { c.SetBackProperty(); }), 3 * 6 + 1);
    EXPECT_EQ(c.LeftTitleWidth(), width + 10);
    EXPECT_EQ(c.GongQi(), 36);
    EXPECT_EQ(c.ConvertXToDate(line->cPs->Item(1)->X), QDate(2025, 7, 1));
    EXPECT_EQ(c.ConvertXToDate(line->cPs->Item(2)->X), QDate(2026, 3, 1));

    script.then(DialogScript::as<charts::frmBackProperty>(
        [](charts::frmBackProperty &form) { form.cmdCancel_Click(); }));
    EXPECT_EQ(changeEventsDuring(c, [&] { c.SetBackProperty(); }), 0);
    EXPECT_EQ(c.LeftTitleWidth(), width + 10);
}

} // namespace chartstest
