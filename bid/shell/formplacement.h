#pragma once

class QWidget;

// A main window's placement kept in the ini file (IniFilePath), in the section named after the window's
// form name (its objectName, "frmMain"): "WindowState" (0 normal, 1 minimised, 2 maximised), "Top", "Left",
// "Width" and "Height" in twips (15 a screen pixel). Top and Left are the window frame's place on the screen,
// Width and Height its inner size, so what one run saves the next restores exactly. Every step stands on its
// own: one that fails is skipped and the next one is made.
namespace bidshell {

// Writes all five, whatever the state: a minimised or maximised window writes what it reports in that state.
void SaveFormPlacement(QWidget &Form);

// The stored state, maximised by default. Only a stored state 0 restores the size (a width or height of 0,
// or none stored, keeps the designed one) and then the place, centred on the screen when none is stored. As a
// window manager would, the size is bounded by the area the screens offer and the place keeps the window's
// top edge and a part of it on that area.
void LoadFormPlacement(QWidget &Form);

} // namespace bidshell
