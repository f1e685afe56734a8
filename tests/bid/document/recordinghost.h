#pragma once

#include "bid/document/documenthost.h"

#include "platform/vb/error.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>

// A main window for a document window under test: it records what the window asks of the bands, tools and
// popups, and answers the save from a script.
class RecordingHost : public biddocument::DocumentHost
{
public:
    void registerChildMenu(QWidget &window, const QString &bandName) override
    {
        registered = &window;
        childMenu = bandName;
    }
    void setBandVisible(const QString &bandName, bool visible) override
    {
        bandVisible[bandName] = visible;
        calls << (visible ? QStringLiteral("show ") : QStringLiteral("hide ")) + bandName;
    }
    void setBandPosition(const QString &bandName, int left, int top) override
    {
        bandPosition[bandName] = {left, top};
    }
    void setToolText(const QString &toolName, const QString &text) override { toolText[toolName] = text; }
    void setToolEnabled(const QString &toolName, bool enabled) override { toolEnabled[toolName] = enabled; }
    void popupBand(const QString &bandName) override { popups << bandName; }
    void setCanBeUnloaded(bool value) override
    {
        canBeUnloaded = value;
        canBeUnloadedCalls << value;
    }
    bool FileSaveProc(const QString &path, biddocument::frmChild &) override
    {
        savedPaths << path;
        if (!save)
            throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound);
        return save();
    }
    void forgetOpenDocument(const QString &path) override { forgotten << path; }
    void UpdateBars() override { ++updateBarsCalls; }
    void setBandShown(const QString &bandName, bool shown) override { bandShown[bandName] = shown; }
    void recalcLayout() override { calls << QStringLiteral("layout"); }
    QString basePath(const QString &fileName) override
    {
        basePathsAsked << fileName;
        return basetFolder + QLatin1Char('/') + fileName;
    }

    QWidget *registered = nullptr;
    QString childMenu;
    std::map<QString, bool> bandVisible;
    std::map<QString, std::pair<int, int>> bandPosition;
    std::map<QString, QString> toolText;
    std::map<QString, bool> toolEnabled;
    QStringList calls;
    QStringList popups;
    bool canBeUnloaded = true;
    QList<bool> canBeUnloadedCalls;
    // The save's result; none raises 438, as before the save command is built.
    std::function<bool()> save;
    QStringList savedPaths;
    QStringList forgotten;
    int updateBarsCalls = 0;
    std::map<QString, bool> bandShown;
    // Where base files are found; the build's Baset folder when the test has one.
    QString basetFolder;
    QStringList basePathsAsked;
};
