/*
 * Stands in for the main window that a document window talks to, so that tests can see its
 * requests and decide the answers. Requests are kept in two ways: maps hold the last value by
 * name, and calls keeps the order of those that write to it. Save, exit and library windows are
 * supplied by the test; without them the host raises an error.
 */
#pragma once

#include "bid/document/documenthost.h"
#include "bid/libraries/librarywindows.h"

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
    void popupBand(const QString &bandName) override
    {
        popups << bandName;
        calls << QStringLiteral("popup ") + bandName;
    }
    void setToolEnabled(const QString &toolName, bool enabled) override
    {
        toolEnabled[toolName] = enabled;
        calls << (enabled ? QStringLiteral("enable ") : QStringLiteral("disable ")) + toolName;
    }
    // Goes to calls alone, so a tool's present check mark has to be worked out from the last line
    // naming it.
    void setToolChecked(const QString &toolName, bool checked) override
    {
        calls << (checked ? QStringLiteral("check ") : QStringLiteral("uncheck ")) + toolName;
    }
    // Counted before the throw, so exits includes requests that raised the error.
    void ExitProgram() override
    {
        ++exits;
        if (!exit)
            throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound);
        exit();
    }
    void setCanBeUnloaded(bool value) override
    {
        canBeUnloaded = value;
        canBeUnloadedCalls << value;
    }
    // The path is noted before the answer is looked up, so a save that raises still shows in
    // savedPaths. The window passed in is not used.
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
    // Returns the test's own object, which has to outlive the document window's use of it.
    bidlibraries::LibraryWindows &libraryWindows() override
    {
        if (!libraries)
            throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound);
        return *libraries;
    }
    void underCommandLock(const std::function<void()> &work) override
    {
        calls << QStringLiteral("lock");
        // The destructor writes unlock when the scope is left, so calls reads lock, the work's own
        // lines, unlock even if the work throws.
        struct Unlock
        {
            QStringList &calls;
            ~Unlock() { calls << QStringLiteral("unlock"); }
        } unlock{calls};
        work();
    }
    // Joins folder and name without checking that the file exists; with basetFolder unset the
    // result is a slash and the name.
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
    // Keeps the whole sequence, so a value set and then set back is still seen.
    QList<bool> canBeUnloadedCalls;
    // The save's result; none raises 438, as before the save command is built.
    std::function<bool()> save;
    QStringList savedPaths;
    QStringList forgotten;
    int updateBarsCalls = 0;
    // The orderly exit; none raises 438, as before the exit is built.
    std::function<void()> exit;
    int exits = 0;
    std::map<QString, bool> bandShown;
    // The library windows; none raises 438.
    bidlibraries::LibraryWindows *libraries = nullptr;
    // Where base files are found; the build's Baset folder when the test has one.
    QString basetFolder;
    QStringList basePathsAsked;
};
